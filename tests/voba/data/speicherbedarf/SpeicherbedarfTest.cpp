// The heap bytes that the in-memory store holds for its values, counted
// through the global allocation functions of this test program: a stored
// value costs about the same at any accepted key numbers.
#include "voba/data/FeldInfoAttrappe.h"
#include "voba/data/SpeicherFixture.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<std::int64_t> belegteBytes{0};

void* belege(std::size_t groesse) {
    void* const p = std::malloc(groesse == 0 ? 1 : groesse);
    if (p == nullptr) throw std::bad_alloc();
    belegteBytes += static_cast<std::int64_t>(malloc_usable_size(p));
    return p;
}

void gibFrei(void* p) noexcept {
    if (p == nullptr) return;
    belegteBytes -= static_cast<std::int64_t>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t groesse) { return belege(groesse); }
void* operator new[](std::size_t groesse) { return belege(groesse); }
void* operator new(std::size_t groesse, std::nothrow_t const&) noexcept {
    try {
        return belege(groesse);
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
}
void* operator new[](std::size_t groesse, std::nothrow_t const&) noexcept {
    try {
        return belege(groesse);
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { gibFrei(p); }
void operator delete[](void* p) noexcept { gibFrei(p); }
void operator delete(void* p, std::size_t) noexcept { gibFrei(p); }
void operator delete[](void* p, std::size_t) noexcept { gibFrei(p); }
void operator delete(void* p, std::nothrow_t const&) noexcept { gibFrei(p); }
void operator delete[](void* p, std::nothrow_t const&) noexcept { gibFrei(p); }

namespace {

using voba::VobaString;

constexpr std::uint32_t MAX = SteuerFallFeldWerteMem::MAX_NUMMER;
constexpr int FELDER = 200;
// What a stored value may cost, with its field node, at any key numbers.
constexpr std::int64_t HOECHSTENS_PRO_WERT = 1024;

class Speicherbedarf : public voba::test::SpeicherTest {
protected:
    Speicherbedarf() {
        for (int feld = 0; feld < FELDER; ++feld) info.feldInfo.felder[kennung(feld)] = {'X', "ESt1A", false};
    }

    static VobaString kennung(int feld) { return "F" + std::to_string(feld); }
};

struct Fall {
    char const* name;
    std::uint32_t usb, lfNr, zeile;
};

}  // namespace

TEST_F(Speicherbedarf, AValueUnderAFieldOfItsOwnCostsAtMostAKilobyteAtAnyKeyNumbers) {
    Fall const faelle[] = {
        {"smallest keys", 0, 1, 1},   {"highest USB", MAX, 1, 1},        {"highest instance", 0, MAX, 1},
        {"highest row", 0, 1, MAX},   {"highest numbers", MAX, MAX, MAX}, {"a USB field's numbers", 7, 3, 500},
    };
    for (Fall const& fall : faelle) {
        auto neu = std::make_unique<voba::test::OffenerSpeicher>(voba::test::ustIdentitaet());
        std::int64_t const vorher = belegteBytes;
        for (int feld = 0; feld < FELDER; ++feld) {
            FeldSchluessel const schluessel(fall.usb, kennung(feld), fall.lfNr, fall.zeile);
            ASSERT_TRUE(neu->put(schluessel, VobaString("wert"), false));
        }
        std::int64_t const proWert = (belegteBytes - vorher) / FELDER;
        EXPECT_LE(proWert, HOECHSTENS_PRO_WERT) << fall.name;
        EXPECT_TRUE(neu->existiertVordruck(fall.usb, VordruckId("ESt1A"), fall.lfNr)) << fall.name;
    }
}

TEST_F(Speicherbedarf, ValuesFarApartInOneFieldCostAboutWhatTheyHold) {
    // Every 4096th USB, instance and row of one field: 16^3 values.
    constexpr std::uint32_t SCHRITT = 4096;
    auto neu = std::make_unique<voba::test::OffenerSpeicher>(voba::test::ustIdentitaet());
    std::int64_t const vorher = belegteBytes;
    int anzahl = 0;
    for (std::uint32_t usb = SCHRITT - 1; usb <= MAX; usb += SCHRITT) {
        for (std::uint32_t lfNr = SCHRITT - 1; lfNr <= MAX; lfNr += SCHRITT) {
            for (std::uint32_t zeile = SCHRITT - 1; zeile <= MAX; zeile += SCHRITT) {
                ASSERT_TRUE(neu->put(FeldSchluessel(usb, kennung(0), lfNr, zeile), VobaString("wert"), false));
                ++anzahl;
            }
        }
    }
    EXPECT_LE((belegteBytes - vorher) / anzahl, HOECHSTENS_PRO_WERT);
    EXPECT_EQ(neu->getAnzahlVordrucke(VordruckId("ESt1A")), 16U * 16U);
    EXPECT_EQ(neu->getMaxLfNrVordruck(VordruckId("ESt1A")), MAX);
}
