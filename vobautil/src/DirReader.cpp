#include "vobautil/DirReader.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>

DirReader::DirReader(voba::VobaString const& verzeichnis, voba::VobaString const& muster) {
    std::string const wildcard = muster == "*.*" ? std::string("*") : std::string(muster);
    std::error_code error;
    std::filesystem::directory_iterator it(std::string(verzeichnis), error);
    if (error) return;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) break;
        std::error_code typFehler;
        if (!it->is_regular_file(typFehler)) continue;
        std::string const name = it->path().filename().string();
        if (fnmatch(wildcard.c_str(), name.c_str(), 0) == 0) dateien.emplace_back(name);
    }
    std::sort(dateien.begin(), dateien.end());
}
