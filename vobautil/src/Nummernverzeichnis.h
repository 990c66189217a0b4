// The numbers of the sections and keys of a loaded properties file, found by
// the hash of their names in one open table that a load fills without an
// allocation per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vobautil::detail {

// The number of a section or a key of a loaded file: a loaded file's text
// is short enough that its pieces and numbers fit 32 bits.
using Nummer = std::uint32_t;
constexpr Nummer keine = UINT32_MAX;

// Numbers (of sections or of keys) by the hash of their name, in one open
// table; the caller tells which number bears the name it looks for.
class Nummernverzeichnis {
public:
    // Empties the table, sized for `erwartet` numbers; the memory of a far
    // larger table goes back.
    void leere(std::size_t erwartet) {
        std::size_t groesse = 16;
        while (groesse / 4 * 3 <= erwartet) groesse *= 2;
        if (plaetze.capacity() > 4 * groesse) std::vector<Platz>().swap(plaetze);
        plaetze.assign(groesse, Platz{0, keine});
        belegt = 0;
    }

    // Makes room for one more number, so that entering it allocates nothing.
    void machePlatz() {
        if (belegt + 1 > plaetze.size() / 4 * 3) wachse();
    }

    // The number that `traegtName` accepts among those of the hash, or
    // `neu`, entered under the hash, when there is none.
    template <class TraegtName>
    std::pair<Nummer, bool> findeOderTrageEin(std::uint32_t hash, Nummer neu, TraegtName traegtName) {
        machePlatz();
        std::size_t const maske = plaetze.size() - 1;
        for (std::size_t stelle = hash & maske;; stelle = (stelle + 1) & maske) {
            Platz& platz = plaetze[stelle];
            if (platz.nummer == keine) {
                platz = Platz{hash, neu};
                ++belegt;
                return {neu, true};
            }
            if (platz.hash == hash && traegtName(platz.nummer)) return {platz.nummer, false};
        }
    }

    // Starts fetching the place where the search for the hash begins.
    void vormerken(std::uint32_t hash) const { __builtin_prefetch(plaetze.data() + (hash & (plaetze.size() - 1))); }

    template <class TraegtName>
    Nummer finde(std::uint32_t hash, TraegtName traegtName) const {
        std::size_t const maske = plaetze.size() - 1;
        for (std::size_t stelle = hash & maske;; stelle = (stelle + 1) & maske) {
            Platz const& platz = plaetze[stelle];
            if (platz.nummer == keine) return keine;
            if (platz.hash == hash && traegtName(platz.nummer)) return platz.nummer;
        }
    }

private:
    struct Platz {
        std::uint32_t hash;
        Nummer nummer;
    };

    void wachse() {
        std::vector<Platz> alt = std::move(plaetze);
        plaetze.assign(alt.size() * 2, Platz{0, keine});
        std::size_t const maske = plaetze.size() - 1;
        for (Platz const& platz : alt) {
            if (platz.nummer == keine) continue;
            std::size_t stelle = platz.hash & maske;
            while (plaetze[stelle].nummer != keine) stelle = (stelle + 1) & maske;
            plaetze[stelle] = platz;
        }
    }

    std::vector<Platz> plaetze;
    std::size_t belegt = 0;
};

}  // namespace vobautil::detail
