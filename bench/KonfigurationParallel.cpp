// Processes that set distinct keys of one "vk.ini" at the same time, as
// several programs of one user do: how many sets answer -1, how long the
// longest single set took, and whether every setting that was answered as
// saved reads back. Run it while the machine is busy to see the lock's wait
// under contention.
//
//     voba_konfiguration_parallel [processes [sets per process]]   (8 150)
#include "legacy/Konfiguration.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Ergebnis {
    int abgelehnt = 0;
    int ueberEineSekunde = 0;
    std::chrono::steady_clock::duration laengster{};
};

std::string schluessel(int prozess, int nummer) { return "K" + std::to_string(prozess) + "_" + std::to_string(nummer); }

Ergebnis setzeAlle(int prozess, int saetze) {
    Ergebnis ergebnis;
    for (int nummer = 0; nummer < saetze; ++nummer) {
        std::string const key = schluessel(prozess, nummer);
        auto const anfang = std::chrono::steady_clock::now();
        int const antwort = SetKonfiguration("PARALLEL", key.c_str(), key.c_str(), 1);
        auto const dauer = std::chrono::steady_clock::now() - anfang;
        if (antwort != static_cast<int>(key.size())) ++ergebnis.abgelehnt;
        if (dauer > std::chrono::seconds(1)) ++ergebnis.ueberEineSekunde;
        ergebnis.laengster = std::max(ergebnis.laengster, dauer);
    }
    return ergebnis;
}

bool liesGanz(int fd, char* puffer, std::size_t anzahl) {
    while (anzahl > 0) {
        ssize_t const stueck = ::read(fd, puffer, anzahl);
        if (stueck < 0 && errno == EINTR) continue;
        if (stueck <= 0) return false;
        puffer += stueck;
        anzahl -= static_cast<std::size_t>(stueck);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int const prozesse = argc > 1 ? std::atoi(argv[1]) : 8;
    int const saetze = argc > 2 ? std::atoi(argv[2]) : 150;
    std::string muster = (std::filesystem::temp_directory_path() / "voba-parallel-XXXXXX").string();
    if (prozesse <= 0 || saetze <= 0 || ::mkdtemp(muster.data()) == nullptr) return 2;
    ::setenv("VOBA_HOME", muster.c_str(), 1);

    // The children start together once the parent closes the write end of `start`.
    int start[2];
    int berichte[2];
    if (::pipe(start) != 0 || ::pipe(berichte) != 0) return 2;
    auto const anfang = std::chrono::steady_clock::now();
    std::vector<pid_t> kinder;
    for (int prozess = 0; prozess < prozesse; ++prozess) {
        pid_t const kind = ::fork();
        if (kind == 0) {
            ::close(start[1]);
            char zeichen = 0;
            while (::read(start[0], &zeichen, 1) < 0 && errno == EINTR) {
            }
            Ergebnis const ergebnis = setzeAlle(prozess, saetze);
            bool const berichtet = ::write(berichte[1], &ergebnis, sizeof ergebnis) == sizeof ergebnis;
            ::_exit(berichtet ? 0 : 1);
        }
        if (kind < 0) return 2;
        kinder.push_back(kind);
    }
    ::close(start[0]);
    ::close(start[1]);
    ::close(berichte[1]);

    Ergebnis summe;
    for (int prozess = 0; prozess < prozesse; ++prozess) {
        Ergebnis ergebnis;
        if (!liesGanz(berichte[0], reinterpret_cast<char*>(&ergebnis), sizeof ergebnis)) return 2;
        summe.abgelehnt += ergebnis.abgelehnt;
        summe.ueberEineSekunde += ergebnis.ueberEineSekunde;
        summe.laengster = std::max(summe.laengster, ergebnis.laengster);
    }
    for (pid_t const kind : kinder) ::waitpid(kind, nullptr, 0);
    auto const gesamt = std::chrono::steady_clock::now() - anfang;

    int verloren = 0;
    for (int prozess = 0; prozess < prozesse; ++prozess) {
        for (int nummer = 0; nummer < saetze; ++nummer) {
            std::string const key = schluessel(prozess, nummer);
            char puffer[32] = {};
            GetKonfiguration("PARALLEL", key.c_str(), "", puffer, sizeof puffer, 1);
            if (key != puffer) ++verloren;
        }
    }
    std::error_code fehler;
    std::filesystem::remove_all(muster, fehler);

    using Sekunden = std::chrono::duration<double>;
    std::printf("%d x %d sets: %d answered -1, %d took over 1 s, longest %.3f s, %d not read back, all in %.3f s\n",
                prozesse, saetze, summe.abgelehnt, summe.ueberEineSekunde,
                std::chrono::duration_cast<Sekunden>(summe.laengster).count(), verloren,
                std::chrono::duration_cast<Sekunden>(gesamt).count());
    return summe.abgelehnt == 0 && verloren == 0 ? 0 : 1;
}
