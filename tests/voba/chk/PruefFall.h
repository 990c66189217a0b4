// A tax case of the case factory for one test, released when the object
// goes. A declaration comes with a header that the formal check accepts
// (no order-number kind, an accepted test marker, a full data supplier, a
// numeric vendor and a copyright); a registration-type case with none.
#pragma once

#include "voba/data/VobaErklSteuerFall.h"
#include "voba/data/VobaSteuerFallFactory.h"

#include <gtest/gtest.h>

namespace voba::test {

// The yearly period of a year.
inline Veranlagungszeitraum jahr(std::int32_t j) { return Veranlagungszeitraum(j, "YYYY"); }

// The header that the formal check accepts.
inline void setzeGutenKopf(voba::data::VobaSteuerFallBase& fall) {
    fall.setTestmerker("700000004");
    fall.setHersteller("74931");
    fall.setCopyright("(c) Beispiel");
    fall.setDatenLieferant(DatenLieferant("Beispiel GmbH", "Hauptstr. 1", "10115", "Berlin"));
    fall.setFinanzamt(2181);
}

class PruefFall {
public:
    PruefFall(Unterfallart const& art, std::int32_t jahr, char const* steuerId = "2181508150",
             voba::data::VobaSteuerfallType typ = voba::data::STEUERFALL_ERKLAERUNG)
        : fall(voba::data::VobaSteuerFallFactory::getFactory()->createSteuerFall(
              typ, SteuerFallId{SteuerId{steuerId, "", ""}, art, voba::test::jahr(jahr)})) {
        EXPECT_NE(fall, nullptr);
        setzeGutenKopf(*fall);
    }
    PruefFall(PruefFall const&) = delete;
    PruefFall& operator=(PruefFall const&) = delete;
    ~PruefFall() { voba::data::VobaSteuerFallFactory::getFactory()->releaseSteuerFall(fall); }

    voba::data::VobaSteuerFallBase& operator*() const { return *fall; }
    voba::data::VobaSteuerFallBase* operator->() const { return fall; }
    voba::data::VobaErklSteuerFall& erklaerung() const { return dynamic_cast<voba::data::VobaErklSteuerFall&>(*fall); }

private:
    voba::data::VobaSteuerFallBase* fall;
};

}  // namespace voba::test
