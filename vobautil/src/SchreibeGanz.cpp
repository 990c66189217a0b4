#include "SchreibeGanz.h"

#include <cerrno>

#include <unistd.h>

namespace vobautil::detail {

bool schreibeGanz(int deskriptor, char const* bytes, std::size_t laenge) {
    while (laenge > 0) {
        ssize_t const geschrieben = ::write(deskriptor, bytes, laenge);
        if (geschrieben < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += geschrieben;
        laenge -= static_cast<std::size_t>(geschrieben);
    }
    return true;
}

}  // namespace vobautil::detail
