#include "vobautil/PrivateDatei.h"

#include "SchreibeGanz.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PrivateDatei::PrivateDatei(voba::VobaString const& pfad) {
    // Not blocking: a named pipe put in the file's place would otherwise hold
    // the call until someone reads it.
    int const fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (fd < 0) return;
    struct stat status {};
    // Emptied only once it is known to be the caller's own regular file.
    int const flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return;
    }
    deskriptor = fd;
}

PrivateDatei::~PrivateDatei() {
    if (deskriptor >= 0) ::close(deskriptor);
}

bool PrivateDatei::istOffen() const { return deskriptor >= 0; }

bool PrivateDatei::schreibe(char const* bytes, std::size_t laenge) {
    return deskriptor >= 0 && vobautil::detail::schreibeGanz(deskriptor, bytes, laenge);
}
