#include "vobaplugin/GeliehenerService.h"

#include "support/ZaehlendeErweiterung.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class TestService : public Service {};
class AndererService : public Service {};

using TestErweiterung = voba::test::ZaehlendeErweiterung<VobaFTDatenServiceErweiterung>;

}  // namespace

TEST(GeliehenerService, BorrowsOnceAndGivesBackOnceToTheLender) {
    TestService service;
    TestErweiterung erweiterung(&service);
    {
        GeliehenerService<TestService> const geliehen(&erweiterung);
        EXPECT_EQ(geliehen.get(), &service);
        EXPECT_EQ(erweiterung.geliehen, 1);
        EXPECT_TRUE(erweiterung.zurueckGegeben.empty());
    }
    EXPECT_EQ(erweiterung.geliehen, 1);
    ASSERT_EQ(erweiterung.zurueckGegeben.size(), 1U);
    EXPECT_EQ(erweiterung.zurueckGegeben[0], &service);
}

TEST(GeliehenerService, NullServiceIsGivenBackToo) {
    TestErweiterung erweiterung(nullptr);
    { GeliehenerService<TestService> const geliehen(&erweiterung); EXPECT_EQ(geliehen.get(), nullptr); }
    ASSERT_EQ(erweiterung.zurueckGegeben.size(), 1U);
    EXPECT_EQ(erweiterung.zurueckGegeben[0], nullptr);
}

TEST(GeliehenerService, ServiceOfAnotherTypeReadsAsNullButIsGivenBack) {
    AndererService service;
    TestErweiterung erweiterung(&service);
    { GeliehenerService<TestService> const geliehen(&erweiterung); EXPECT_EQ(geliehen.get(), nullptr); }
    ASSERT_EQ(erweiterung.zurueckGegeben.size(), 1U);
    EXPECT_EQ(erweiterung.zurueckGegeben[0], &service);
}

TEST(GeliehenerService, ServiceIsGivenBackWhenTheBorrowerThrows) {
    TestService service;
    TestErweiterung erweiterung(&service);
    EXPECT_THROW(
        {
            GeliehenerService<TestService> const geliehen(&erweiterung);
            throw std::runtime_error("plug-in failed");
        },
        std::runtime_error);
    ASSERT_EQ(erweiterung.zurueckGegeben.size(), 1U);
    EXPECT_EQ(erweiterung.zurueckGegeben[0], &service);
}

TEST(GeliehenerService, WithoutExtensionNothingIsBorrowed) {
    GeliehenerService<TestService> const geliehen(nullptr);
    EXPECT_EQ(geliehen.get(), nullptr);
}

TEST(GeliehenerService, GivingBackEarlyHappensOnceAndEndsTheLending) {
    TestService service;
    TestErweiterung erweiterung(&service);
    {
        GeliehenerService<TestService> geliehen(&erweiterung);
        geliehen.zurueckgeben();
        EXPECT_EQ(erweiterung.zurueckGegeben, std::vector<Service*>{&service});
        EXPECT_EQ(geliehen.get(), nullptr);
        geliehen.zurueckgeben();
    }
    EXPECT_EQ(erweiterung.zurueckGegeben, std::vector<Service*>{&service});
}
