#include "voba/common/VobaString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using voba::VobaString;

TEST(VobaString, EveryEmptyValueOwnsRoomForFourCharacters) {
    struct Fall {
        char const* name;
        std::function<VobaString()> mache;
    };
    std::vector<Fall> const faelle = {
        {"default", [] { return VobaString(); }},
        {"empty C text", [] { return VobaString(""); }},
        {"empty standard string", [] { return VobaString(std::string()); }},
        {"copy of empty", [] {
             VobaString const leer;
             return VobaString(leer);
         }},
        {"assigned empty C text", [] {
             VobaString text("abc");
             text = "";
             return text;
         }},
        {"assigned empty VobaString", [] {
             VobaString text("abc");
             VobaString const leer;
             text = leer;
             return text;
         }},
        {"assigned empty standard string", [] {
             VobaString text("abc");
             text = std::string();
             return text;
         }},
        {"empty C text + empty VobaString", [] { return "" + VobaString(); }},
        {"empty VobaString + empty C text", [] { return VobaString() + ""; }},
        {"empty VobaString + empty VobaString", [] { return VobaString() + VobaString(); }},
    };
    for (auto const& fall : faelle) {
        VobaString const wert = fall.mache();
        EXPECT_EQ(wert.size(), 0u) << fall.name;
        EXPECT_GE(wert.capacity(), 4u) << fall.name;
    }
}

TEST(VobaString, NonEmptyValueKeepsTheStandardCapacity) {
    VobaString const text("ab");
    std::string const standard("ab");
    EXPECT_EQ(text.size(), 2u);
    EXPECT_EQ(text.capacity(), standard.capacity());
}

TEST(VobaString, ConcatenationJoinsLeftThenRight) {
    VobaString const links("Steuer");
    EXPECT_EQ(links + "fall", "Steuerfall");
    EXPECT_EQ("Ein" + links, "EinSteuer");
    EXPECT_EQ(links + VobaString("nummer"), "Steuernummer");
    EXPECT_EQ(links + std::to_string(10), "Steuer10");
    EXPECT_EQ(std::to_string(10) + links, "10Steuer");
    std::string const standard("satz");
    EXPECT_EQ(links + standard, "Steuersatz");
    EXPECT_EQ(standard + links, "satzSteuer");
}

TEST(VobaString, CopiesAreIndependent) {
    VobaString original("abc");
    VobaString const kopie(original);
    original += "d";
    EXPECT_EQ(kopie, "abc");
    EXPECT_EQ(original, "abcd");
}
