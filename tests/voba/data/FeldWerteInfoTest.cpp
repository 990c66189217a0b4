#include "voba/data/FeldWerteInfo.h"

#include "FeldInfoAttrappe.h"
#include "voba/common/Unterfallarten.h"
#include "voba/service/VobaUfaVzDatenService.h"

#include <gtest/gtest.h>

#include <vector>

using voba::VobaString;
using voba::service::VobaUfaVzDatenService;

namespace {

constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

class FeldWerteInfoTest : public ::testing::Test {
protected:
    FeldWerteInfoTest() {
        feldInfo.felder = {{"F", {'N', "N", true}}, {"T", {'X', "ESt1A", false}}};
        anderes.felder = {{"F", {'X', nullptr, false}}};
    }

    std::vector<FeldWerteInfo::Position> lauf(FeldWerteInfo const& info) {
        std::vector<FeldWerteInfo::Position> positionen;
        FeldWerteInfo::Position p{-1, 0, 0};
        do {
            p = info.nextDaten(p.usb, p.lfNrVordruck, p.zeilenIndex);
            positionen.push_back(p);
        } while (p.usb >= 0);
        return positionen;
    }

    Veranlagungszeitraum const zeitraum{2009, "YYYY"};
    voba::test::FeldInfoAttrappe feldInfo;
    voba::test::FeldInfoAttrappe anderes;
    voba::test::ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung> erweiterung{&feldInfo};
    voba::test::ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung> andereErweiterung{&anderes};
    VobaUfaVzDatenService service{voba::unterfallarten::UST, zeitraum, &erweiterung};
    VobaUfaVzDatenService anderer{voba::unterfallarten::UST, zeitraum, &andereErweiterung};
};

}  // namespace

static std::ostream& operator<<(std::ostream& out, FeldWerteInfo::Position const& p) {
    return out << "(" << p.usb << ", " << p.lfNrVordruck << ", " << p.zeilenIndex << ")";
}

TEST_F(FeldWerteInfoTest, TheFieldInformationGivesFormatAndUsbFlag) {
    FeldWerteInfo const feld(&service, "F", zeitraum);
    EXPECT_EQ(feld.getFormat().getFormat(), 'N');
    EXPECT_TRUE(feld.isUsbFeld());
    FeldWerteInfo const ohne(nullptr, "F", zeitraum);
    EXPECT_EQ(ohne.getFormat().getFormat(), ' ');
    EXPECT_FALSE(ohne.isUsbFeld());
    FeldWerteInfo const unbekannt(&service, "fehlt", zeitraum);
    EXPECT_EQ(unbekannt.getFormat().getFormat(), ' ');
}

TEST_F(FeldWerteInfoTest, ChangingTheServiceAsksAgainAndKeepsWhatANullOrUnknowingServiceCannotSay) {
    FeldWerteInfo feld(&service, "F", zeitraum);
    feld.changeDatenService(nullptr);
    EXPECT_EQ(feld.getFormat().getFormat(), 'N');
    EXPECT_TRUE(feld.isUsbFeld());
    feld.changeDatenService(&anderer);
    EXPECT_EQ(feld.getFormat().getFormat(), 'X');
    EXPECT_TRUE(feld.isUsbFeld());
    FeldWerteInfo zweites(&service, "T", zeitraum);
    zweites.changeDatenService(&anderer);
    EXPECT_EQ(zweites.getFormat().getFormat(), ' ');
}

TEST_F(FeldWerteInfoTest, UsbEntriesGrowToTwiceAndOneUntilTheUsbFits) {
    struct Fall {
        std::uint32_t usb;
        std::size_t eintraege;
    };
    Fall const faelle[] = {{0, 1}, {1, 3}, {2, 3}, {5, 7}, {7, 15}};
    for (Fall const& fall : faelle) {
        FeldWerteInfo feld(&service, "T", zeitraum);
        EXPECT_EQ(feld.setWert(VobaString("a"), fall.usb, 1, 1, false), 1);
        EXPECT_EQ(feld.getUsbAnzahlEintraege(), fall.eintraege) << fall.usb;
    }
}

TEST_F(FeldWerteInfoTest, PutsAtFormOrRowZeroAndNumbersOfATextFieldAreRefused) {
    FeldWerteInfo feld(&service, "T", zeitraum);
    EXPECT_EQ(feld.setWert(VobaNumber(1), 0, 1, 1, false), 0);
    EXPECT_EQ(feld.getUsbAnzahlEintraege(), 0U);
    EXPECT_EQ(feld.setWert(VobaString("a"), 0, 0, 1, false), 0);
    EXPECT_EQ(feld.setWert(VobaString("a"), 0, 1, 0, false), 0);
    EXPECT_EQ(feld.nextDaten(-1, 0, 0), (FeldWerteInfo::Position{-1, 0, 0}));
    FeldWerteInfo ohne(nullptr, "T", zeitraum);
    EXPECT_EQ(ohne.setWert(VobaNumber(1), 0, 1, 1, false), 0);
    EXPECT_EQ(ohne.setWert(VobaString("1"), 0, 1, 1, false), 1);
}

TEST_F(FeldWerteInfoTest, TheWalkVisitsValuesByUsbFormAndRowAndSkipsEmptySlots) {
    FeldWerteInfo feld(&service, "F", zeitraum);
    feld.setWert(VobaString("a"), 2, 3, 1, false);
    feld.setWert(VobaString("b"), 0, 1, 2, false);
    feld.setWert(VobaString("c"), 0, 1, 5, false);
    feld.getFeldWerteDatenInfo(1, 1, 1, true);
    EXPECT_EQ(lauf(feld), (std::vector<FeldWerteInfo::Position>{{0, 1, 2}, {0, 1, 5}, {2, 3, 1}, {-1, 0, 0}}));
}

TEST_F(FeldWerteInfoTest, WildcardLookupsTakeTheFirstSlotOfTheLowestNumbers) {
    FeldWerteInfo feld(&service, "F", zeitraum);
    feld.setWert(VobaString("u1"), 1, 3, 1, false);
    feld.setWert(VobaString("u2"), 2, 1, 1, false);
    feld.setWert(VobaString("r2"), 0, 1, 2, false);
    struct Fall {
        std::uint32_t usb, lfNr, zeile;
        char const* wert;  // null: nothing found
    };
    Fall const faelle[] = {
        {ALLE, ALLE, ALLE, "u1"}, {ALLE, 1, 1, "u2"}, {0, ALLE, ALLE, nullptr}, {0, 1, 2, "r2"},
        {1, ALLE, 1, "u1"},       {5, 1, 1, nullptr}, {1, 0, 1, nullptr},       {1, 3, 0, nullptr},
    };
    for (Fall const& fall : faelle) {
        VobaString const* const wert = feld.getWert(fall.usb, fall.lfNr, fall.zeile);
        if (fall.wert == nullptr) {
            EXPECT_EQ(wert, nullptr) << fall.usb << "/" << fall.lfNr << "." << fall.zeile;
        } else {
            ASSERT_NE(wert, nullptr) << fall.usb << "/" << fall.lfNr << "." << fall.zeile;
            EXPECT_EQ(*wert, fall.wert);
        }
    }
    // On a USB field USB 0 asks for the USBs from 1 upward, so the value at USB 0 is not seen.
    EXPECT_FALSE(feld.existiertFeld(0, 1, 2));
    EXPECT_TRUE(feld.existiertFeld(0, 0, 0));
    feld.setWert(VobaString("u1r2"), 1, 1, 2, false);
    EXPECT_TRUE(feld.existiertFeld(0, 1, 2));
}
