#include "vobautil/VobaVersion.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

TEST(VobaVersion, ReadsFourPartsFromText) {
    struct Fall {
        char const* text;
        char const* ergebnis;
    };
    Fall const faelle[] = {
        {"1.2.3.4", "1.2.3.4"}, {"2009.1.0.17", "2009.1.0.17"}, {"1.2", "1.2.0.0"}, {"", "0.0.0.0"},
        {"a.b.c.d", "0.0.0.0"}, {"1.-2.3.4", "1.0.3.4"},       {"1.2.3.4.5", "1.2.3.0"},
    };
    for (auto const& fall : faelle) EXPECT_EQ(VobaVersion(fall.text).toString(), fall.ergebnis) << fall.text;
    EXPECT_EQ(VobaVersion().toString(), "0.0.0.0");
}

TEST(VobaVersion, PartsAndOrder) {
    VobaVersion const v("1.2.3.4");
    EXPECT_EQ(v.getTeil(0), 1);
    EXPECT_EQ(v.getTeil(3), 4);
    EXPECT_EQ(v.getTeil(4), 0);
    EXPECT_EQ(v.getTeil(-1), 0);
    EXPECT_LT(VobaVersion("1.2.3.4"), VobaVersion("1.2.3.10"));
    EXPECT_LT(VobaVersion("1.9.9.9"), VobaVersion("2.0.0.0"));
    EXPECT_EQ(VobaVersion(v), v);
}

TEST(VobaVersion, ProductVersionIsANewObjectForTheCaller) {
    std::unique_ptr<VobaVersion> const erste(VobaVersion::getProduktVersion());
    std::unique_ptr<VobaVersion> const zweite(VobaVersion::getProduktVersion());
    ASSERT_NE(erste, nullptr);
    EXPECT_NE(erste.get(), zweite.get());
    EXPECT_EQ(*erste, *zweite);
    EXPECT_NE(erste->toString(), "0.0.0.0");
    EXPECT_EQ(VobaVersion(erste->toString()), *erste);
}

TEST(VobaVersion, SharedLibraryVersionComesFromTheFileItsLinksLeadTo) {
    voba::test::TempHome const home;
    home.schreibe("libkomponente.so.2.3.1", "x");
    std::filesystem::create_symlink("libkomponente.so.2.3.1", home.path() / "libkomponente.so");
    home.schreibe("ohne.so", "x");

    voba::VobaString produkt("nicht vorhanden");
    voba::VobaString datei("nicht vorhanden");
    EXPECT_TRUE(getSharedLibVersionInfo("libkomponente.so", produkt, datei));
    EXPECT_EQ(produkt, "2.3.1.0");
    EXPECT_EQ(datei, "2.3.1.0");

    voba::VobaString p2("nicht vorhanden");
    voba::VobaString d2("nicht vorhanden");
    EXPECT_FALSE(getSharedLibVersionInfo("ohne.so", p2, d2));
    EXPECT_FALSE(getSharedLibVersionInfo("fehlt.so", p2, d2));
    EXPECT_FALSE(getSharedLibVersionInfo((home.path() / "fehlt.so.1").string(), p2, d2));
    EXPECT_EQ(p2, "nicht vorhanden");
    EXPECT_EQ(d2, "nicht vorhanden");
}
