#include "voba/data/Ablage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

using voba::data::ABLAGE_BLOCK;
using voba::data::Ablage;

TEST(Ablage, HandsOutAlignedRoomThatNeverOverlapsAcrossBlocks) {
    Ablage ablage;
    struct Stueck {
        std::uintptr_t anfang;
        std::size_t groesse;
    };
    std::vector<Stueck> stuecke;
    std::size_t const groessen[] = {1, 56, 3, 368, 8, ABLAGE_BLOCK, 24, 1000};
    std::size_t const ausrichtungen[] = {1, 8, 2, 8, 4, 16, 8, 16};
    for (int runde = 0; runde < 20; ++runde) {
        for (std::size_t i = 0; i < std::size(groessen); ++i) {
            auto const anfang = reinterpret_cast<std::uintptr_t>(ablage.belege(groessen[i], ausrichtungen[i]));
            EXPECT_EQ(anfang % ausrichtungen[i], 0U) << groessen[i];
            stuecke.push_back({anfang, groessen[i]});
        }
    }
    for (std::size_t a = 0; a < stuecke.size(); ++a) {
        for (std::size_t b = a + 1; b < stuecke.size(); ++b) {
            bool const getrennt = stuecke[a].anfang + stuecke[a].groesse <= stuecke[b].anfang ||
                                  stuecke[b].anfang + stuecke[b].groesse <= stuecke[a].anfang;
            ASSERT_TRUE(getrennt) << a << " and " << b;
        }
    }
}

TEST(Ablage, ABlockGivenBackIsTakenAgainOnTheSameThreadOnly) {
    // Taken first, so that the supply has room for the block given back.
    std::byte* const platz = voba::data::nimmBlock();
    std::byte* const block = voba::data::nimmBlock();
    voba::data::gibBlock(block);
    std::byte* anderer = nullptr;
    std::thread([&anderer] {
        anderer = voba::data::nimmBlock();
        voba::data::gibBlock(anderer);
    }).join();
    EXPECT_NE(anderer, block);
    std::byte* const wieder = voba::data::nimmBlock();
    EXPECT_EQ(wieder, block);
    voba::data::gibBlock(wieder);
    voba::data::gibBlock(platz);
}
