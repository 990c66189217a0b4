// log4cxx writes a file or the console in the character set of the C locale
// unless its configuration names an encoding: in a program that leaves the
// locale at "C" or "C.UTF-8" every character beyond ASCII becomes '?'. The
// texts log4cxx holds are UTF-8, and so the appenders write them.
#pragma once

namespace vobautil::detail {

// Gives every appender of the configured loggers (and the appenders those
// hold, as an asynchronous appender does) that writes characters and names
// no encoding of its own the encoding UTF-8. The process's locale stays as
// it is.
void schreibeUtf8();

}  // namespace vobautil::detail
