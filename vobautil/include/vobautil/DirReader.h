// The files of a directory whose names match a wildcard ('*' any run of
// characters, '?' one character). "*.*" matches every name, with or without
// a dot. Sub-directories are not listed.
#pragma once

#include "voba/common/VobaString.h"

#include <vector>

class DirReader {
public:
    // Lists the directory now; a directory that cannot be read lists nothing.
    DirReader(voba::VobaString const& verzeichnis, voba::VobaString const& muster);

    // The bare names, without the directory, in byte order.
    std::vector<voba::VobaString> const& getFiles() const { return dateien; }

private:
    std::vector<voba::VobaString> dateien;
};
