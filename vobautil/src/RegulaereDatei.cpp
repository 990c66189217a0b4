#include "vobautil/RegulaereDatei.h"

#include "SchreibeGanz.h"
#include "TraegtNamen.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

RegulaereDatei::RegulaereDatei(char const* pfad, int flags, mode_t rechte) {
    int const fd = ::open(pfad, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, rechte);
    if (fd < 0) return;
    struct stat status {};
    // Reads and writes block again once the file is known to be regular.
    int const modus = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || modus < 0 ||
        ::fcntl(fd, F_SETFL, modus & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return;
    }
    deskriptor = fd;
}

RegulaereDatei::~RegulaereDatei() { schliesse(); }

void RegulaereDatei::schliesse() {
    if (deskriptor >= 0) ::close(deskriptor);
    deskriptor = -1;
}

bool RegulaereDatei::istOffen() const { return deskriptor >= 0; }

bool RegulaereDatei::gehoertAufrufer() const {
    struct stat status {};
    return deskriptor >= 0 && ::fstat(deskriptor, &status) == 0 && status.st_uid == ::geteuid();
}

bool RegulaereDatei::sperreExklusiv(std::chrono::milliseconds hoechstens) {
    if (deskriptor < 0) return false;
    auto const frist = std::chrono::steady_clock::now() + hoechstens;
    // Short pauses at first, so that a lock held for one save is taken soon after.
    auto pause = std::chrono::milliseconds(1);
    while (::flock(deskriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return false;
        auto const jetzt = std::chrono::steady_clock::now();
        if (jetzt >= frist) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, frist - jetzt));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return true;
}

bool RegulaereDatei::traegtNamen(char const* pfad) const {
    return deskriptor >= 0 && vobautil::detail::traegtNamen(deskriptor, pfad);
}

bool RegulaereDatei::entziehAnderenDenZugriff() {
    struct stat status {};
    if (deskriptor < 0 || ::fstat(deskriptor, &status) != 0) return false;
    if ((status.st_mode & S_IRWXO) == 0) return true;
    return ::fchmod(deskriptor, status.st_mode & 07777 & ~S_IRWXO) == 0;
}

long long RegulaereDatei::laenge() const {
    struct stat status {};
    if (deskriptor < 0 || ::fstat(deskriptor, &status) != 0) return -1;
    return static_cast<long long>(status.st_size);
}

bool RegulaereDatei::leere() { return deskriptor >= 0 && ::ftruncate(deskriptor, 0) == 0; }

bool RegulaereDatei::schreibe(char const* bytes, std::size_t anzahl) {
    return deskriptor >= 0 && vobautil::detail::schreibeGanz(deskriptor, bytes, anzahl);
}

long long RegulaereDatei::lese(char* puffer, std::size_t anzahl) {
    if (deskriptor < 0) return -1;
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        ssize_t const stueck = ::read(deskriptor, puffer + gelesen, anzahl - gelesen);
        if (stueck < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (stueck == 0) break;
        gelesen += static_cast<std::size_t>(stueck);
    }
    return static_cast<long long>(gelesen);
}
