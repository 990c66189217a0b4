#include "TraegtNamen.h"

#include <sys/stat.h>

namespace vobautil::detail {

bool traegtNamen(int deskriptor, char const* pfad) {
    struct stat offen {};
    struct stat benannt {};
    return ::fstat(deskriptor, &offen) == 0 && ::lstat(pfad, &benannt) == 0 && offen.st_dev == benannt.st_dev &&
           offen.st_ino == benannt.st_ino;
}

}  // namespace vobautil::detail
