#include "vobautil/RegulaereDatei.h"

#include "SchreibeGanz.h"
#include "TraegtNamen.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

enum class Sperrversuch { gesperrt, belegt, fehlgeschlagen };

Sperrversuch versucheSperre(int deskriptor) {
    while (::flock(deskriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Sperrversuch::belegt : Sperrversuch::fehlgeschlagen;
    }
    return Sperrversuch::gesperrt;
}

// A try for a lock races with every other: the process that has just
// released it and calls again at once, and each waiter that the release
// woke. The fastest would win each time, and a slower one could wait for
// ever. So after each release the waiters try in turn, the one that has
// lost the most races first: a waiter defers its try by `hoechsterAufschub`,
// halved for each race it has lost. A process that has waited lately takes
// the place of a newcomer: it defers its first try by as much.
constexpr std::chrono::microseconds hoechsterAufschub{1000};
constexpr std::chrono::milliseconds kuerzlich{200};

std::chrono::microseconds aufschubNach(int verloreneRennen) {
    return verloreneRennen < 10 ? hoechsterAufschub / (1 << verloreneRennen) : std::chrono::microseconds(0);
}

// When this process last got a lock that it had found held; 0: never.
std::atomic<std::chrono::steady_clock::rep> letztesWarteEnde{0};

void merkeWarteEnde() { letztesWarteEnde = std::chrono::steady_clock::now().time_since_epoch().count(); }

bool hatKuerzlichGewartet() {
    std::chrono::steady_clock::rep const ende = letztesWarteEnde;
    auto const her = std::chrono::steady_clock::now().time_since_epoch() - std::chrono::steady_clock::duration(ende);
    return ende != 0 && her < kuerzlich;
}

// The process's inotify instance, made at its first wait for a held lock and
// kept: closing an instance that has watched a file waits until the kernel
// has freed the watch, some milliseconds, which would prolong each set that
// waited. A child makes one of its own rather than share its parent's
// events, and leaves the inherited copy alone: its number may name another
// file by now. -1 while the kernel gives none (the user's limit of
// instances is reached).
int prozessInstanz() {
    static int instanz = -1;
    static pid_t prozess = 0;
    pid_t const aufrufer = ::getpid();
    if (prozess != aufrufer) {
        instanz = -1;
        prozess = aufrufer;
    }
    if (instanz < 0) instanz = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    return instanz;
}

std::mutex instanzInGebrauch;

// Wakes a waiter for a file's lock when a process closes the file, which
// releases the flock(2) lock that it held through it, and after a pause at
// the latest. Without a watch (no inotify instance, no /proc, the instance
// in use by another thread) and for closes that inotify does not see (made
// on another NFS client) only the pause ends a wait.
class SchliessWache {
public:
    explicit SchliessWache(int deskriptor) : gebrauch(instanzInGebrauch, std::try_to_lock) {
        if (!gebrauch.owns_lock()) return;
        instanz = prozessInstanz();
        if (instanz < 0) return;
        std::string const pfad = "/proc/self/fd/" + std::to_string(deskriptor);
        beobachtung = ::inotify_add_watch(instanz, pfad.c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
        // Events of an earlier wait would end the first pause early.
        if (beobachtung >= 0) verwirfEreignisse();
    }
    SchliessWache(SchliessWache const&) = delete;
    SchliessWache& operator=(SchliessWache const&) = delete;
    ~SchliessWache() {
        if (beobachtung >= 0) ::inotify_rm_watch(instanz, beobachtung);
    }

    // Waits for a close of the file, at most `hoechstens`; true on a close.
    bool warte(std::chrono::steady_clock::duration hoechstens) {
        auto const sekunden = std::chrono::duration_cast<std::chrono::seconds>(hoechstens);
        timespec const dauer{static_cast<time_t>(sekunden.count()),
                             static_cast<long>(std::chrono::nanoseconds(hoechstens - sekunden).count())};
        if (beobachtung < 0) {
            ::nanosleep(&dauer, nullptr);
            return false;
        }
        pollfd bereit{instanz, POLLIN, 0};
        if (::ppoll(&bereit, 1, &dauer, nullptr) <= 0) return false;
        verwirfEreignisse();
        return true;
    }

private:
    void verwirfEreignisse() {
        alignas(inotify_event) char ereignisse[4096];
        while (::read(instanz, ereignisse, sizeof ereignisse) > 0) {
        }
    }

    std::unique_lock<std::mutex> gebrauch;
    int instanz = -1;
    int beobachtung = -1;
};

}  // namespace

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
    if (deskriptor >= 0) {
        // Released before the close, the lock is free for a waiter that the close wakes.
        ::flock(deskriptor, LOCK_UN);
        ::close(deskriptor);
    }
    deskriptor = -1;
}

bool RegulaereDatei::istOffen() const { return deskriptor >= 0; }

bool RegulaereDatei::gehoertAufrufer() const {
    struct stat status {};
    return deskriptor >= 0 && ::fstat(deskriptor, &status) == 0 && status.st_uid == ::geteuid();
}

bool RegulaereDatei::sperreExklusiv(std::chrono::milliseconds hoechstens) {
    if (deskriptor < 0) return false;
    bool const laesstVortritt = hoechstens > std::chrono::milliseconds(0) && hatKuerzlichGewartet();
    if (!laesstVortritt) {
        Sperrversuch const versuch = versucheSperre(deskriptor);
        if (versuch != Sperrversuch::belegt || hoechstens <= std::chrono::milliseconds(0)) {
            return versuch == Sperrversuch::gesperrt;
        }
    }
    auto const frist = std::chrono::steady_clock::now() + hoechstens;
    // A release before the watch begins is seen by the next try.
    SchliessWache wache(deskriptor);
    if (laesstVortritt) std::this_thread::sleep_for(aufschubNach(0));
    // The pauses matter only where no close is seen.
    auto pause = std::chrono::milliseconds(1);
    int verloreneRennen = 0;
    bool belegtGefunden = !laesstVortritt;
    Sperrversuch versuch;
    while ((versuch = versucheSperre(deskriptor)) == Sperrversuch::belegt) {
        belegtGefunden = true;
        auto const jetzt = std::chrono::steady_clock::now();
        if (jetzt >= frist) return false;
        if (wache.warte(std::min<std::chrono::steady_clock::duration>(pause, frist - jetzt))) {
            std::this_thread::sleep_for(aufschubNach(verloreneRennen++));
        }
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    if (versuch == Sperrversuch::gesperrt && belegtGefunden) merkeWarteEnde();
    return versuch == Sperrversuch::gesperrt;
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
