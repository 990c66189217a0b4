// A declaration whose value iterator yields values the test lists, in the
// test's order and with any numbers, duplicates included: the field phase
// of the formal check sees what no store would hand it (rows and forms 0,
// a key met twice). Header and identity are those of a real declaration.
#pragma once

#include "voba/data/erkl/VobaErklSteuerfallMem.h"

#include <utility>
#include <vector>

namespace voba::test {

class SkriptIterator : public SteuerFallFeldWerteIterator {
public:
    struct Wert {
        FeldSchluessel schluessel;
        voba::VobaString text;
    };

    void beginne(std::vector<Wert> neu) {
        werte = std::move(neu);
        position = 0;
        setZustand(werte.empty() ? ENDE : GUELTIG);
    }

    void next() override {
        if (position < werte.size()) ++position;
        setZustand(position < werte.size() ? GUELTIG : ENDE);
    }
    voba::VobaString getFeldName() const override { return aktuell().Feldkennung; }
    std::uint32_t getUSB() const override { return aktuell().usb; }
    std::uint32_t getLfNrVordruck() const override { return aktuell().lfdNrVordruck; }
    std::uint32_t getZeilenIndex() const override { return aktuell().mzi; }
    FeldSchluessel getFeldSchluessel() const override { return aktuell(); }
    voba::VobaString getWert() const override { return werte.at(position).text; }
    bool isNeuerFeldName() const override { return false; }
    bool isNeuerVordruck() const override { return false; }
    bool isNeuerUSB() const override { return false; }
    bool ignoriereKennzahl() const override { return false; }

private:
    FeldSchluessel const& aktuell() const { return werte.at(position).schluessel; }

    std::vector<Wert> werte;
    std::size_t position = 0;
};

class SkriptFall : public voba::data::erkl::impl::VobaErklSteuerfallMem {
public:
    using voba::data::erkl::impl::VobaErklSteuerfallMem::VobaErklSteuerfallMem;

    // The iterator starts anew on the values at each request.
    SteuerFallFeldWerteIterator* getFeldWerteIterator() const override {
        iterator.beginne(werte);
        return &iterator;
    }

    std::vector<SkriptIterator::Wert> werte;

private:
    mutable SkriptIterator iterator;
};

}  // namespace voba::test
