// The two tax cases the check result tests work on, made through the case
// factory and released when the test ends: case D, a declaration with the
// Telenummer A7K, OrdnungsNummerArt O and the first SteuerId text 123, and
// case R, a registration-type return whose SteuerId texts are empty, 456 and
// empty. Both are of kind 50, period 2009, unless a test says otherwise.
#pragma once

#include "voba/common/FeldSchluessel.h"
#include "voba/data/SteuerFallId.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "voba/data/VobaSteuerFallBase.h"
#include "voba/data/VobaSteuerFallFactory.h"

#include <gtest/gtest.h>

namespace voba::test {

class TestFall {
public:
    TestFall(voba::data::VobaSteuerfallType art, SteuerId const& steuerId,
             Veranlagungszeitraum const& zeitraum = Veranlagungszeitraum(2009, "YYYY"))
        : fall(voba::data::VobaSteuerFallFactory::getFactory()->createSteuerFall(art, steuerId, Unterfallart(50),
                                                                                 zeitraum)) {
        EXPECT_NE(fall, nullptr);
    }
    TestFall(TestFall const&) = delete;
    TestFall& operator=(TestFall const&) = delete;
    ~TestFall() { voba::data::VobaSteuerFallFactory::getFactory()->releaseSteuerFall(fall); }

    voba::data::VobaSteuerFallBase& operator*() const { return *fall; }
    voba::data::VobaSteuerFallBase* operator->() const { return fall; }
    voba::data::VobaErklSteuerFall& erklaerung() const { return dynamic_cast<voba::data::VobaErklSteuerFall&>(*fall); }

    // Stores a text value; the test fails when the case refuses it.
    void setze(std::uint32_t usb, char const* feldkennung, std::uint32_t lfdNrVordruck, std::uint32_t mzi,
               char const* wert = "1") const {
        EXPECT_TRUE(fall->put(FeldSchluessel(usb, feldkennung, lfdNrVordruck, mzi), wert, true));
    }

private:
    voba::data::VobaSteuerFallBase* fall;
};

inline SteuerId const steuerIdD{"123", "", ""};
inline SteuerId const steuerIdR{"", "456", ""};

// Case D: Telenummer A7K, OrdnungsNummerArt O.
class FallD : public TestFall {
public:
    FallD() : TestFall(voba::data::STEUERFALL_ERKLAERUNG, steuerIdD) {
        erklaerung().setTelenummer("A7K");
        erklaerung().setOrdnungsNummerArt("O");
    }
};

class FallR : public TestFall {
public:
    FallR() : TestFall(voba::data::STEUERFALL_ANMELDUNG, steuerIdR) {}
};

}  // namespace voba::test
