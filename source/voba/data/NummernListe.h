// The entries of one level of the field node tree, or of the form marks, by
// their number (a USB number, form running number or row index). An entry is
// made on the first request for its number and lives as long as the list; it
// never moves, so references to it stay valid. The first entry lives in the
// list itself; the others, in blocks that double in size, and the means to
// find them are made with the second entry, so that a list of one entry stays
// small. They are found through a table by number while the numbers lie close
// together, and through a sorted list once a number lies far beyond the
// count, so the memory grows with the entries, not with the numbers. A list
// cannot be copied or moved.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class NummernListe {
public:
    NummernListe() = default;
    NummernListe(NummernListe const&) = delete;
    NummernListe& operator=(NummernListe const&) = delete;

    std::size_t size() const { return anzahl; }
    bool empty() const { return anzahl == 0; }

    T* finde(std::uint32_t nummer) { return const_cast<T*>(std::as_const(*this).finde(nummer)); }
    // A list of one entry is answered first, as most lists hold one.
    T const* finde(std::uint32_t nummer) const {
        if (art == Art::Einzeln) return anzahl == 1 && nummer == einzelnNummer ? &erstes : nullptr;
        if (art == Art::Tafel) {
            auto const& tafel = weitere->tafel;
            return nummer < tafel.size() && tafel[nummer] != 0 ? &platz(tafel[nummer] - 1) : nullptr;
        }
        auto const it = untereGrenze(nummer);
        return it != weitere->liste.end() && it->first == nummer ? &platz(it->second) : nullptr;
    }

    // The entry of the number, made when there is none; the first entry of
    // a list is made here, small enough to be inlined into the puts.
    T& anlegen(std::uint32_t nummer) {
        if (anzahl == 0) {
            anzahl = 1;
            einzelnNummer = nummer;
            return erstes;
        }
        if (T* const da = finde(nummer)) return *da;
        std::uint32_t const position = anzahl;
        T& neu = neuerPlatz();
        eintragen(nummer, position);
        return neu;
    }

    // The entry with the smallest number at or above `nummer`, which then
    // holds that number; null when there is none. A list of one entry is
    // answered here, small enough to be inlined into the walks.
    T const* ab(std::uint32_t& nummer) const {
        if (art != Art::Einzeln) return abMehreren(nummer);
        if (anzahl == 0 || einzelnNummer < nummer) return nullptr;
        nummer = einzelnNummer;
        return &erstes;
    }

    // The entry with the largest number at or below `nummer`, which then
    // holds that number; null when there is none.
    T const* bis(std::uint32_t& nummer) const {
        switch (art) {
            case Art::Einzeln:
                if (anzahl == 0 || einzelnNummer > nummer) return nullptr;
                nummer = einzelnNummer;
                return &erstes;
            case Art::Tafel: {
                auto const& tafel = weitere->tafel;
                for (std::size_t i = std::min<std::size_t>(nummer, tafel.size() - 1) + 1; i-- > 0;) {
                    if (tafel[i] != 0) {
                        nummer = static_cast<std::uint32_t>(i);
                        return &platz(tafel[i] - 1);
                    }
                }
                return nullptr;
            }
            case Art::Liste: {
                auto const& liste = weitere->liste;
                auto const it = std::upper_bound(liste.begin(), liste.end(), nummer,
                                                 [](std::uint32_t n, Paar const& eintrag) { return n < eintrag.first; });
                if (it == liste.begin()) return nullptr;
                nummer = std::prev(it)->first;
                return &platz(std::prev(it)->second);
            }
        }
        return nullptr;
    }

    // The highest number with an entry; 0 when there is none.
    std::uint32_t hoechsteNummer() const {
        std::uint32_t nummer = UINT32_MAX;
        return bis(nummer) != nullptr ? nummer : 0;
    }

    // Calls `f(nummer, entry)` for every entry, by ascending number.
    template <class F>
    void fuerJeden(F&& f) const {
        std::uint32_t nummer = 0;
        for (T const* eintrag = ab(nummer); eintrag != nullptr; eintrag = ab(++nummer)) {
            f(nummer, *eintrag);
            if (nummer == UINT32_MAX) break;
        }
    }

private:
    enum class Art : std::uint8_t { Einzeln, Tafel, Liste };
    using Paar = std::pair<std::uint32_t, std::uint32_t>;

    // `ab` for a table or a list; apart, so that the walks that inline `ab`
    // stay small.
    [[gnu::noinline]] T const* abMehreren(std::uint32_t& nummer) const {
        if (art == Art::Tafel) {
            auto const& tafel = weitere->tafel;
            for (std::size_t i = nummer; i < tafel.size(); ++i) {
                if (tafel[i] != 0) {
                    nummer = static_cast<std::uint32_t>(i);
                    return &platz(tafel[i] - 1);
                }
            }
            return nullptr;
        }
        auto const it = untereGrenze(nummer);
        if (it == weitere->liste.end()) return nullptr;
        nummer = it->first;
        return &platz(it->second);
    }

    // The table may hold this many entries per entry of the list, and this many more.
    static constexpr std::size_t DICHTE = 4;
    static constexpr std::size_t RESERVE = 32;

    static bool dicht(std::size_t hoechste, std::size_t eintraege) { return hoechste < DICHTE * eintraege + RESERVE; }

    typename std::vector<Paar>::const_iterator untereGrenze(std::uint32_t nummer) const {
        auto const& liste = weitere->liste;
        return std::lower_bound(liste.begin(), liste.end(), nummer,
                                [](Paar const& eintrag, std::uint32_t n) { return eintrag.first < n; });
    }

    // Position 0 is the first entry; position p above it lies in block
    // k = log2(p), which holds the 2^k positions from 2^k on.
    T const& platz(std::uint32_t position) const {
        if (position == 0) return erstes;
        unsigned const block = static_cast<unsigned>(std::bit_width(position)) - 1;
        return weitere->bloecke[block][position - (std::uint32_t{1} << block)];
    }

    T& neuerPlatz() {
        std::uint32_t const position = anzahl;
        if (position == 1) weitere = std::make_unique<Weitere>();
        if (position != 0 && std::has_single_bit(position)) {
            weitere->bloecke.push_back(std::make_unique<T[]>(position));
        }
        ++anzahl;
        return const_cast<T&>(platz(position));
    }

    // Files the entry made at `position` under its number; `anzahl` counts it already.
    void eintragen(std::uint32_t nummer, std::uint32_t position) {
        switch (art) {
            case Art::Einzeln:
                if (anzahl == 1) {
                    einzelnNummer = nummer;
                    return;
                }
                if (dicht(std::max(nummer, einzelnNummer), anzahl)) {
                    art = Art::Tafel;
                    auto& tafel = weitere->tafel;
                    tafel.resize(std::size_t{std::max(nummer, einzelnNummer)} + 1, 0);
                    tafel[einzelnNummer] = 1;
                    tafel[nummer] = position + 1;
                } else {
                    art = Art::Liste;
                    weitere->liste = {{einzelnNummer, 0}};
                    einfuegen(nummer, position);
                }
                return;
            case Art::Tafel: {
                auto& tafel = weitere->tafel;
                if (nummer < tafel.size()) {
                    tafel[nummer] = position + 1;
                } else if (dicht(nummer, anzahl)) {
                    tafel.resize(std::size_t{nummer} + 1, 0);
                    tafel[nummer] = position + 1;
                } else {
                    zurListe();
                    einfuegen(nummer, position);
                }
                return;
            }
            case Art::Liste:
                einfuegen(nummer, position);
                // Back to the table once the numbers lie close enough again,
                // at half the density that left it.
                if (weitere->liste.back().first < DICHTE / 2 * anzahl + RESERVE) zurTafel();
                return;
        }
    }

    void einfuegen(std::uint32_t nummer, std::uint32_t position) {
        auto& liste = weitere->liste;
        if (liste.empty() || liste.back().first < nummer) {
            liste.emplace_back(nummer, position);
        } else {
            liste.insert(untereGrenze(nummer), Paar{nummer, position});
        }
    }

    void zurListe() {
        auto& liste = weitere->liste;
        auto& tafel = weitere->tafel;
        liste.clear();
        liste.reserve(anzahl);
        for (std::size_t i = 0; i < tafel.size(); ++i) {
            if (tafel[i] != 0) liste.emplace_back(static_cast<std::uint32_t>(i), tafel[i] - 1);
        }
        std::vector<std::uint32_t>().swap(tafel);
        art = Art::Liste;
    }

    void zurTafel() {
        auto& liste = weitere->liste;
        auto& tafel = weitere->tafel;
        tafel.assign(std::size_t{liste.back().first} + 1, 0);
        for (Paar const& eintrag : liste) tafel[eintrag.first] = eintrag.second + 1;
        std::vector<Paar>().swap(liste);
        art = Art::Tafel;
    }

    // The room of the entries after the first and the ways to find them.
    struct Weitere {
        std::vector<std::unique_ptr<T[]>> bloecke;
        // Table mode: entry n is the position of number n plus 1, 0 where there is none.
        std::vector<std::uint32_t> tafel;
        // List mode: (number, position), by ascending number.
        std::vector<Paar> liste;
    };

    T erstes{};
    // Made with the second entry.
    std::unique_ptr<Weitere> weitere;
    std::uint32_t anzahl = 0;
    std::uint32_t einzelnNummer = 0;
    Art art = Art::Einzeln;
};
