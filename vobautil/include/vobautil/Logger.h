// Named loggers backed by Apache log4cxx. `Logger::getInstance` hands out one
// logger per category; the loggers belong to the utility library and are never
// deleted by their callers. Texts are ISO-8859-15 and reach the log unchanged.
//
// Configuration: the log4cxx configuration file named by the environment
// variable VOBA_LOG_CONFIG, else "log4cxx.properties" or "log4cxx.xml" in the
// home directory (getSystemPropertyVobaHome). Files and the console receive
// the texts as UTF-8, whatever the process's locale: every appender of the
// configuration that names no encoding of its own writes UTF-8. Without a
// file, log4cxx's configuration stays the application's: the root logger is
// left alone, the top category of each category handed out ("voba" of
// "voba.common.X") gets the level WARN unless it has a level already, and
// the library's warnings and errors go to standard error only while no
// appender of the application receives them, so that each line is written
// once, before and after the application configures log4cxx.
#pragma once

#include "voba/common/VobaString.h"

#include <memory>

enum class LogLevel { Debug, Info, Warn, Error, Off };

namespace log4cxx {

class Logger;

class Log4cxx {
public:
    explicit Log4cxx(voba::VobaString const& category);
    Log4cxx(Log4cxx const&) = delete;
    Log4cxx& operator=(Log4cxx const&) = delete;
    ~Log4cxx();

    voba::VobaString const& getCategory() const;

    bool isDebugEnabled() const;
    bool isInfoEnabled() const;
    bool isWarnEnabled() const;
    bool isErrorEnabled() const;

    void debug(voba::VobaString const& text);
    void info(voba::VobaString const& text);
    void warn(voba::VobaString const& text);
    void error(voba::VobaString const& text);

    // One debug line each at the start or end of a method, constructor or destructor.
    void beginMethod(voba::VobaString const& name);
    void endMethod(voba::VobaString const& name);
    void beginConstruct(voba::VobaString const& name);
    void endConstruct(voba::VobaString const& name);
    void beginDestruct(voba::VobaString const& name);
    void endDestruct(voba::VobaString const& name);

    // One line of the user's log, written at info level: `text`, followed by
    // ": " and `text2` when `text2` is not empty. Level and number are the
    // caller's classification of the line; they do not appear in it. The
    // second form takes null texts as empty ones.
    void vobaLog(voba::VobaString const& text, short level, voba::VobaString const& text2, int nummer);
    void vobaLog(char const* text, short level, char const* text2, int nummer);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    // log4cxx's logger of the category, held here as well so that a level
    // test reaches its kept threshold without going through `impl`.
    std::shared_ptr<Logger> kern;
};

}  // namespace log4cxx

class Logger {
public:
    // The logger of a category, made on first request; null only when the
    // logging system cannot be set up.
    static log4cxx::Log4cxx* getInstance(voba::VobaString const& category);

    // Sets the threshold of a category and of the categories below it that
    // have none of their own.
    static void setLevel(voba::VobaString const& category, LogLevel level);
};
