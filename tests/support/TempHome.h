// A fresh home directory for one test: VOBA_HOME names it while the object
// lives; the directory and its files are removed afterwards.
#pragma once

#include "support/Umgebungsvariable.h"

#include <filesystem>
#include <string>

namespace voba::test {

class TempHome {
public:
    TempHome();
    TempHome(TempHome const&) = delete;
    TempHome& operator=(TempHome const&) = delete;
    ~TempHome();

    std::filesystem::path const& path() const { return verzeichnis; }
    // Writes a file of the given bytes into the directory.
    void schreibe(std::string const& name, std::string const& inhalt) const;
    std::string lese(std::string const& name) const;

private:
    std::filesystem::path verzeichnis;
    Umgebungsvariable home{"VOBA_HOME"};
};

}  // namespace voba::test
