#include "voba/print/DruckVorlagenInformation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using voba::VobaString;
using voba::print::DruckVorlagenInformation;

TEST(DruckVorlagenInformation, RelativeFileNameGivesAnAbsoluteDirectoryAndTheBareName) {
    DruckVorlagenInformation const info(Unterfallart(10), Veranlagungszeitraum(2009, "YYYY"), VobaVersion("1.2"),
                                        VobaVersion("3.4"), "printxml/2009_10.xml");
    std::filesystem::path const erwartet = std::filesystem::current_path() / "printxml";
    EXPECT_EQ(std::filesystem::path(std::string(info.getPath())).lexically_normal(), erwartet.lexically_normal());
    EXPECT_TRUE(std::filesystem::path(std::string(info.getPath())).is_absolute());
    EXPECT_EQ(info.getDateiname(), "2009_10.xml");
    EXPECT_EQ(info.getProduktVersion().toString(), "1.2.0.0");
    EXPECT_EQ(info.getDateiVersion().toString(), "3.4.0.0");
    EXPECT_EQ(info.getUnterfallart().getName(), "10");
    EXPECT_EQ(info.getVeranlagungszeitraum().getJahr(), 2009);
}

TEST(DruckVorlagenInformation, CopyOutlivesItsSourceAndAnUndefinedPeriodStaysUndefined) {
    Veranlagungszeitraum const undefiniert;
    ASSERT_TRUE(undefiniert.isUndefiniert());
    auto quelle = std::make_unique<DruckVorlagenInformation>(Unterfallart("bilanz"), undefiniert, VobaVersion("1"),
                                                             VobaVersion("2"), "/vorlagen/xx_bilanz.xml");
    DruckVorlagenInformation const kopie(*quelle);
    quelle.reset();
    EXPECT_EQ(kopie.getPath(), "/vorlagen");
    EXPECT_EQ(kopie.getDateiname(), "xx_bilanz.xml");
    EXPECT_EQ(kopie.getUnterfallart().getName(), "bilanz");
    EXPECT_TRUE(kopie.getVeranlagungszeitraum().isUndefiniert());
}
