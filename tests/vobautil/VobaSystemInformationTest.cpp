#include "vobautil/VobaSystemInformation.h"

#include <gtest/gtest.h>

TEST(VobaSystemInformation, GathersTheFactsOfThisMachine) {
    VobaSystemInformation const info;
    ASSERT_EQ(info.getStatus(), 1);
    EXPECT_EQ(info.getOsType(), VobaSystemInformation::OS_LINUX);
    EXPECT_EQ(info.getOsTypeAsString(), "Linux");
    EXPECT_FALSE(info.getProductName().empty());
    EXPECT_FALSE(info.getKernelVersion().empty());
    EXPECT_FALSE(info.getArchitecture().empty());
    EXPECT_TRUE(info.getServicePack().empty());
    EXPECT_GE(info.getNumberOfProcessors(), 1);
    EXPECT_GT(info.getTotalPhysicalMemory(), 0);
    EXPECT_LE(info.getFreePhysicalMemory(), info.getTotalPhysicalMemory());
    EXPECT_LE(info.getFreePageFile(), info.getTotalPageFile());
}
