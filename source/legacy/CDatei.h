// A file of the C runtime opened for reading, closed when its holder goes.
#pragma once

#include <cstdio>
#include <memory>

namespace vobabasis {

struct CDateiSchliessen {
    void operator()(std::FILE* datei) const { std::fclose(datei); }
};

using CDatei = std::unique_ptr<std::FILE, CDateiSchliessen>;

// The file opened with the C runtime's mode; empty when it cannot be opened.
inline CDatei oeffneCDatei(char const* pfad, char const* modus) { return CDatei(std::fopen(pfad, modus)); }

}  // namespace vobabasis
