#include "vobautil/VobaDate.h"

#include <gtest/gtest.h>

TEST(VobaDate, DefaultIsNotSet) {
    VobaDate const datum;
    EXPECT_FALSE(datum.isGesetzt());
    EXPECT_EQ(datum.toString(), "");
    EXPECT_EQ(datum, VobaDate());
}

TEST(VobaDate, OnlyDaysOfTheCalendarAndValidTimesAreSet) {
    struct Fall {
        int j, m, t, h, mi, s;
        bool gesetzt;
        char const* text;
    };
    Fall const faelle[] = {
        {2008, 2, 29, 0, 0, 0, true, "29.02.2008 00:00:00"},
        {2009, 2, 29, 0, 0, 0, false, ""},
        {2009, 12, 31, 23, 59, 59, true, "31.12.2009 23:59:59"},
        {2009, 4, 31, 0, 0, 0, false, ""},
        {2009, 13, 1, 0, 0, 0, false, ""},
        {2009, 0, 1, 0, 0, 0, false, ""},
        {2009, 1, 0, 0, 0, 0, false, ""},
        {2009, 1, 1, 24, 0, 0, false, ""},
        {2009, 1, 1, 0, 60, 0, false, ""},
        {2009, 1, 1, 0, 0, -1, false, ""},
        {100000, 1, 1, 0, 0, 0, false, ""},
    };
    for (auto const& f : faelle) {
        VobaDate const datum(f.j, f.m, f.t, f.h, f.mi, f.s);
        EXPECT_EQ(datum.isGesetzt(), f.gesetzt) << f.j << "-" << f.m << "-" << f.t;
        EXPECT_EQ(datum.toString(), f.text) << f.j << "-" << f.m << "-" << f.t;
    }
}

TEST(VobaDate, CopiesAreEqualAndEarlierDatesOrderFirst) {
    VobaDate const frueh(2009, 3, 15, 10, 0, 0);
    VobaDate const spaet(2009, 3, 15, 10, 0, 1);
    VobaDate kopie(frueh);
    EXPECT_EQ(kopie, frueh);
    EXPECT_LT(frueh, spaet);
    EXPECT_FALSE(spaet < frueh);
    EXPECT_LT(VobaDate(), frueh);
    kopie = spaet;
    EXPECT_EQ(kopie.getSekunde(), 1);
    EXPECT_EQ(kopie.getJahr(), 2009);
    EXPECT_EQ(kopie.getMonat(), 3);
    EXPECT_EQ(kopie.getTag(), 15);
    EXPECT_EQ(kopie.getStunde(), 10);
    EXPECT_EQ(kopie.getMinute(), 0);
}

TEST(VobaDate, NowIsSet) {
    VobaDate const jetzt = VobaDate::jetzt();
    EXPECT_TRUE(jetzt.isGesetzt());
    EXPECT_GE(jetzt.getJahr(), 2024);
}
