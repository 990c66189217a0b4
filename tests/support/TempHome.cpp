#include "support/TempHome.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace voba::test {

TempHome::TempHome() {
    std::string muster = (std::filesystem::temp_directory_path() / "voba-test-XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    verzeichnis = muster;
    home.setze(verzeichnis.string());
}

TempHome::~TempHome() {
    std::error_code error;
    std::filesystem::remove_all(verzeichnis, error);
}

void TempHome::schreibe(std::string const& name, std::string const& inhalt) const {
    std::ofstream out(verzeichnis / name, std::ios::binary);
    out << inhalt;
}

std::string TempHome::lese(std::string const& name) const {
    std::ifstream in(verzeichnis / name, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << in.rdbuf();
    return inhalt.str();
}

}  // namespace voba::test
