#include "LiesRegulaereDatei.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vobautil::detail {

namespace {

// Closes the descriptor however the read ends.
class OffeneDatei {
public:
    explicit OffeneDatei(int deskriptor) : deskriptor(deskriptor) {}
    OffeneDatei(OffeneDatei const&) = delete;
    OffeneDatei& operator=(OffeneDatei const&) = delete;
    ~OffeneDatei() {
        if (deskriptor >= 0) ::close(deskriptor);
    }

    int const deskriptor;
};

// The length of the open file, or -1 for anything but a regular file of at
// most `groessteLaenge` bytes.
long long laengeFallsLesbar(OffeneDatei const& datei, std::size_t groessteLaenge) {
    struct stat status {};
    if (datei.deskriptor < 0 || ::fstat(datei.deskriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > groessteLaenge) {
        return -1;
    }
    return static_cast<long long>(status.st_size);
}

// An open that never waits, so that a named pipe in the file's place is
// refused at once.
int oeffneZumLesen(std::filesystem::path const& pfad) {
    return ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

}  // namespace

bool istLesbareRegulaereDatei(std::filesystem::path const& pfad, std::size_t groessteLaenge) {
    OffeneDatei const datei(oeffneZumLesen(pfad));
    return laengeFallsLesbar(datei, groessteLaenge) >= 0;
}

std::optional<std::string> liesRegulaereDatei(std::filesystem::path const& pfad, std::size_t groessteLaenge) {
    OffeneDatei const datei(oeffneZumLesen(pfad));
    long long const laenge = laengeFallsLesbar(datei, groessteLaenge);
    if (laenge < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(laenge) + 1, '\0');
    std::size_t gelesen = 0;
    while (true) {
        if (gelesen == bytes.size()) {
            // The file grows while it is read.
            if (gelesen > groessteLaenge) return std::nullopt;
            bytes.resize(std::min(bytes.size() * 2, groessteLaenge + 1));
        }
        ssize_t const anzahl = ::read(datei.deskriptor, bytes.data() + gelesen, bytes.size() - gelesen);
        if (anzahl < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        // Only a read of nothing is the end: one read may return less than
        // asked, and less than the file holds.
        if (anzahl == 0) break;
        gelesen += static_cast<std::size_t>(anzahl);
    }
    bytes.resize(gelesen);
    return bytes;
}

}  // namespace vobautil::detail
