// Reads a properties file whole: only a regular file, only up to a length
// known before anything is allocated for it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vobautil::detail {

// The bytes of a regular file of at most `groessteLaenge` bytes, read with
// one open (which never waits, so a named pipe in the file's place is
// refused at once), one status and reads until one returns nothing;
// nothing for anything else, for a longer file (before anything is
// allocated for it, or once it has grown past the length while it was
// read) or on a read error. Throws std::bad_alloc when the bytes do not fit
// into memory.
std::optional<std::string> liesRegulaereDatei(std::filesystem::path const& pfad, std::size_t groessteLaenge);
// Whether liesRegulaereDatei would take the file for its kind and length,
// read neither.
bool istLesbareRegulaereDatei(std::filesystem::path const& pfad, std::size_t groessteLaenge);

}  // namespace vobautil::detail
