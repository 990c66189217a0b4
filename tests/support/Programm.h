// Runs a test program of the build in a process of its own, for behaviour
// that only a fresh process shows (what happens while libraries load).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace voba::test {

// Runs the program (the first argument) with the other arguments and the
// environment of this process, its standard output and standard error going
// to two files, and started in `arbeitsVerzeichnis` unless that is empty;
// its exit code, or -1 when it could not be run or did not exit.
int fuehreAus(std::vector<std::string> argumente, std::string const& ausgabe, std::string const& fehlerAusgabe,
              std::filesystem::path const& arbeitsVerzeichnis = {});

}  // namespace voba::test
