// Writes all bytes to an open file descriptor, again after an interrupted
// write; false on the first write that fails.
#pragma once

#include <cstddef>

namespace vobautil::detail {

bool schreibeGanz(int deskriptor, char const* bytes, std::size_t laenge);

}  // namespace vobautil::detail
