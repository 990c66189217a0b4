// A file written for its owner alone, for files in a shared directory such
// as the temporary one. Opening never follows a symbolic link nor waits on a
// named pipe, creates a missing file readable and writable by its owner
// only, refuses anything that is no regular file of the calling user, and
// empties the file. The object owns the open file and closes it when it goes.
#pragma once

#include "voba/common/VobaString.h"
#include "vobautil/RegulaereDatei.h"

#include <cstddef>

class PrivateDatei {
public:
    explicit PrivateDatei(voba::VobaString const& pfad);

    bool istOffen() const;
    // Appends all the bytes; false when the file is not open or a write fails.
    bool schreibe(char const* bytes, std::size_t laenge);

private:
    RegulaereDatei datei;
};
