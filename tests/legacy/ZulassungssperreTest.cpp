#include "legacy/Zulassungssperre.h"
#include "support/TempHome.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

using voba::test::TempHome;

namespace {

constexpr char const* freigabecode = "Kx7!pQ2zW9";

class Zulassungssperre : public ::testing::Test {
protected:
    void setzeOpen(std::string const& wert) const { home.schreibe("tdf.dii", "[DUMP]\r\nOPEN=" + wert + "\r\n"); }
    void setzeCode(std::string const& wert) const {
        home.schreibe("vk.ini", "[ZULASSUNG]\r\nFreigabecode=" + wert + "\r\n");
    }

    TempHome const home;
};

struct Fall {
    int erstes;
    int hersteller;
    char const* datenart;
    char const* testMerker;
    int antwort;
};

// nullptr as test marker: NeuaufnahmenGesperrt, which takes none.
Fall const ohneOverride[] = {
    {2801, 0, "10", nullptr, 0},   {2701, 0, "20", nullptr, 1},   {2701, 0, "10", nullptr, 0},
    {2701, 0, "50", nullptr, 1},   {2801, 0, "50", nullptr, 0},   {1201, 0, "10", nullptr, 1},
    {9198, 0, "77", nullptr, 0},   {9198, 0, "58", nullptr, 1},   {150, 0, "10", nullptr, 1},
    {2801, 0, "bilanz", nullptr, 1}, {2801, 0, "0", nullptr, 1},  {-2801, 0, "10", nullptr, 1},
    {2801, 0, " 10", nullptr, 0},  {2801, 0, "10abc", nullptr, 0}, {2801, 0, "-10", nullptr, 1},
    {2801, 0, "99999999999", nullptr, 1}, {5601, 0, "20", nullptr, 0}, {2601, 0, "21", nullptr, 1},
};

Fall const lockedLandOhneOverride[] = {
    {28, 0, "21", "", 0},          {26, 0, "21", "", 1},          {2601, 0, "21", "", 1},
    {27, 0, "20", "", 0},          {99, 0, "10", "", 1},          {100, 0, "10", "", 1},
    {2801, 0, "50", "", 0},        {-28, 0, "10", "", 1},         {0, 58206, "30", "700000004", 0},
    {0, 58206, "37", "000000000", 1}, {0, 58206, "30", "", 1},     {0, 58206, "33", nullptr, 1},
    {0, 4711, "30", "700000004", 1}, {0, 58206, "38", "700000004", 1}, {5, 0, "64", "", 0},
    {5, 0, "54", "", 0},           {5, 0, "77", "", 0},           {28, 0, "65", "", 1},
    {28, 0, "53", "", 1},          {28, 0, "x", "", 1},           {28, 0, nullptr, "", 1},
};

}  // namespace

TEST_F(Zulassungssperre, NeuaufnahmenFollowTheTableOfLandAndKind) {
    for (Fall const& fall : ohneOverride) {
        EXPECT_EQ(NeuaufnahmenGesperrt(fall.erstes, fall.hersteller, fall.datenart), fall.antwort)
            << fall.erstes << " " << fall.datenart;
    }
    EXPECT_EQ(NeuaufnahmenGesperrt(2801, 0, nullptr), 1);
}

TEST_F(Zulassungssperre, VendorIdNeverChangesNeuaufnahmen) {
    for (int hersteller : {0, 58206, -1, 99999}) {
        EXPECT_EQ(NeuaufnahmenGesperrt(2801, hersteller, "10"), 0);
        EXPECT_EQ(NeuaufnahmenGesperrt(2701, hersteller, "20"), 1);
    }
}

TEST_F(Zulassungssperre, LockedLandFollowsItsOwnTable) {
    for (Fall const& fall : lockedLandOhneOverride) {
        EXPECT_EQ(lockedLand(fall.erstes, fall.hersteller, fall.datenart, fall.testMerker), fall.antwort)
            << fall.erstes << " " << fall.hersteller << " " << (fall.datenart ? fall.datenart : "null");
    }
}

TEST_F(Zulassungssperre, OverrideMatchingTheInstallationsCodeOpensEverything) {
    setzeCode(freigabecode);
    for (char const* open : {freigabecode, "Kx7!pQ2z", "Kx7!pQ2z-anders"}) {
        setzeOpen(open);
        EXPECT_EQ(NeuaufnahmenGesperrt(0, 0, "0"), 0) << open;
        EXPECT_EQ(NeuaufnahmenGesperrt(2701, 0, "20"), 0) << open;
        EXPECT_EQ(NeuaufnahmenGesperrt(2801, 0, nullptr), 0) << open;
        EXPECT_EQ(lockedLand(0, 0, "0", ""), 0) << open;
        EXPECT_EQ(lockedLand(0, 0, "30", nullptr), 0) << open;
    }
}

TEST_F(Zulassungssperre, OverrideIsOffWithoutAMatchingCodeOfEightCharacters) {
    struct Stand {
        char const* code;  // nullptr: vk.ini lacks the setting
        char const* open;
    };
    Stand const staende[] = {
        {freigabecode, "Kx7!pQ2"},  {freigabecode, "release"}, {freigabecode, "kx7!pQ2zW9"},
        {freigabecode, ""},         {nullptr, "0x73518027"},   {nullptr, ""},
        {"", ""},                   {"Kx7!pQ2", "Kx7!pQ2"},   {"Kx7!pQ2", "Kx7!pQ2zW9"},
    };
    for (Stand const& stand : staende) {
        if (stand.code != nullptr) {
            setzeCode(stand.code);
        } else {
            home.schreibe("vk.ini", "[PRINT]\r\nCOPIES=2\r\n");
        }
        setzeOpen(stand.open);
        EXPECT_EQ(NeuaufnahmenGesperrt(2701, 0, "20"), 1) << stand.open;
        EXPECT_EQ(lockedLand(0, 0, "0", ""), 1) << stand.open;
    }
    std::filesystem::remove(home.path() / "tdf.dii");
    EXPECT_EQ(NeuaufnahmenGesperrt(2701, 0, "20"), 1);
}

TEST_F(Zulassungssperre, OverrideTakesEffectWithTheNextCall) {
    setzeCode(freigabecode);
    setzeOpen("release");
    EXPECT_EQ(NeuaufnahmenGesperrt(1201, 0, "10"), 1);
    setzeOpen(freigabecode);
    EXPECT_EQ(NeuaufnahmenGesperrt(1201, 0, "10"), 0);
    setzeOpen("release");
    EXPECT_EQ(lockedLand(12, 0, "10", ""), 1);
}

TEST_F(Zulassungssperre, NeitherCodeReachesTheLog) {
    setzeCode(freigabecode);
    setzeOpen(freigabecode);
    LogCapture const vobabasis("vobabasis");
    LogCapture const vobautil("vobautil");
    EXPECT_EQ(NeuaufnahmenGesperrt(2701, 0, "20"), 0);
    EXPECT_EQ(lockedLand(0, 0, "0", ""), 0);
    EXPECT_FALSE(vobabasis.getZeilen().empty());
    for (LogCapture const* capture : {&vobabasis, &vobautil}) {
        for (LogZeile const& zeile : capture->getZeilen()) {
            EXPECT_EQ(zeile.text.find("Kx7!"), std::string::npos) << zeile.text;
        }
    }
}

namespace {

constexpr std::array<int, 22> offeneLaender = {10, 11, 21, 22, 23, 24, 26, 27, 28, 30, 31,
                                               32, 40, 41, 51, 52, 53, 54, 55, 56, 91, 92};

bool istOffen(int land) { return std::find(offeneLaender.begin(), offeneLaender.end(), land) != offeneLaender.end(); }

}  // namespace

TEST_F(Zulassungssperre, EveryLandNumberAndKindOfBothTables) {
    for (int land = -1; land <= 100; ++land) {
        bool const offen = istOffen(land);
        for (int art = 0; art <= 99; ++art) {
            std::string const datenart = std::to_string(art);
            int neu = 1;
            if (art == 10) neu = offen ? 0 : 1;
            if (art == 20 || art == 50) neu = offen && land != 27 ? 0 : 1;
            if (art == 77) neu = 0;
            EXPECT_EQ(NeuaufnahmenGesperrt(land * 100 + 1, 0, datenart.c_str()), neu) << land << " " << art;

            int locked = 1;
            if (art == 10 || art == 20 || art == 50) locked = offen ? 0 : 1;
            if (art == 21) locked = offen && land != 26 ? 0 : 1;
            if ((art >= 54 && art <= 64) || art == 77) locked = 0;
            int const landArgument = land > 0 ? land * 100 + 1 : land;
            EXPECT_EQ(lockedLand(land, 0, datenart.c_str(), "700000004"), locked) << land << " " << art;
            EXPECT_EQ(lockedLand(landArgument, 0, datenart.c_str(), ""), locked) << landArgument << " " << art;
            if (art >= 30 && art <= 37) {
                EXPECT_EQ(lockedLand(land, 58206, datenart.c_str(), "700000004"), 0) << land << " " << art;
            }
        }
    }
}
