// The tax case factory: filing, finding, counting, detaching and releasing
// cases, the allocators it owns, its user-log lines and warnings, and its
// deletion at unload.
#include "voba/common/Latin9.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/SteuerfallAllocator.h"
#include "voba/data/VobaSteuerfallMemBasis.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "voba/data/VobaSteuerFallFactory.h"
#include "voba/data/anmst/VobaAnmeldeSteuerFall.h"
#include "voba/data/erkl/VobaErklSteuerfallMem.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using voba::VobaString;
using voba::data::SteuerfallAllocator;
using voba::data::STEUERFALL_ANMELDUNG;
using voba::data::STEUERFALL_ERKLAERUNG;
using voba::data::TypedSteuerfallAllocator;
using voba::data::VobaErklSteuerFall;
using voba::data::VobaSteuerFallBase;
using voba::data::VobaSteuerFallFactory;
using voba::data::VobaSteuerfallType;
using voba::data::anmst::VobaAnmeldeSteuerFall;
using voba::data::erkl::impl::VobaErklSteuerfallMem;
using namespace voba::literals;

namespace {

constexpr char const* kategorie = "voba.data.VobaSteuerFallFactory";

SteuerFallId id(char const* teil1, Unterfallart const& art = voba::unterfallarten::EST, int jahr = 2024) {
    return SteuerFallId{SteuerId{teil1, "", ""}, art, Veranlagungszeitraum(jahr, "YYYY")};
}

VobaString zeile(VobaString const& text) { return "VobaSteuerFallFactory: " + text; }

// Counts the allocators of the test kinds as they are deleted.
struct ZaehlenderAllocator : SteuerfallAllocator {
    explicit ZaehlenderAllocator(int* geloescht) : geloescht(geloescht) {}
    ~ZaehlenderAllocator() override { ++*geloescht; }
    int* geloescht;
};

// Every test leaves the factory as it found it: no case listed.
class Factory : public ::testing::Test {
protected:
    void TearDown() override {
        while (VobaSteuerFallBase* const fall = factory->getLastSteuerFall()) factory->releaseSteuerFall(fall);
    }

    VobaSteuerFallBase* erzeuge(VobaSteuerfallType kind, SteuerFallId const& steuerFallId) {
        VobaSteuerFallBase* const fall = factory->createSteuerFall(kind, steuerFallId);
        EXPECT_NE(fall, nullptr);
        return fall;
    }

    VobaSteuerFallFactory* const factory = VobaSteuerFallFactory::getFactory();
};

}  // namespace

TEST_F(Factory, IsOneObjectMadeWhileTheLibraryLoaded) {
    EXPECT_EQ(VobaSteuerFallFactory::getVorhandeneFactory(), factory);
    EXPECT_EQ(VobaSteuerFallFactory::getFactory(), factory);
}

TEST_F(Factory, EmptyFactoryCountsNothingAndFindsNothing) {
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 0);
    EXPECT_EQ(factory->getLastSteuerFall(), nullptr);
    EXPECT_EQ(factory->getFirstSteuerFallFromVobaData(), nullptr);
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ERKLAERUNG, id("1")), nullptr);
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ANMELDUNG, id("1")), nullptr);
}

TEST_F(Factory, BothKindsAreRegisteredAtLoadAndMakeTheirCaseClass) {
    EXPECT_NE(factory->getAllocator(STEUERFALL_ERKLAERUNG), nullptr);
    EXPECT_NE(factory->getAllocator(STEUERFALL_ANMELDUNG), nullptr);
    VobaSteuerFallBase* const erklaerung = erzeuge(STEUERFALL_ERKLAERUNG, id("1"));
    EXPECT_EQ(erklaerung->getSteuerfallType(), STEUERFALL_ERKLAERUNG);
    EXPECT_NE(dynamic_cast<VobaErklSteuerFall*>(erklaerung), nullptr);
    VobaSteuerFallBase* const anmeldung = erzeuge(STEUERFALL_ANMELDUNG, id("1"));
    EXPECT_EQ(anmeldung->getSteuerfallType(), STEUERFALL_ANMELDUNG);
    EXPECT_NE(dynamic_cast<VobaAnmeldeSteuerFall*>(anmeldung), nullptr);
    EXPECT_EQ(factory->getLastSteuerFall(), anmeldung);
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 2);
}

TEST_F(Factory, CreateAndReleaseWriteTheirLinesToTheUserLog) {
    LogCapture const log(kategorie);
    VobaSteuerFallBase* const fall =
        erzeuge(STEUERFALL_ERKLAERUNG, SteuerFallId{SteuerId{"1", "", ""}, voba::unterfallarten::EST,
                                                    Veranlagungszeitraum("202403", "YYYYMM")});
    VobaString const uuid = fall->getUUID().getStringValue();
    factory->releaseSteuerFall(fall);
    EXPECT_EQ(log.getTexte(LogLevel::Info),
              std::vector<VobaString>({zeile("Erzeuge Steuerfall für ufa=10 vz=202403"_latin9),
                                       zeile("Steuerfall mit ID=" + uuid + " erzeugt!"),
                                       zeile("Steuerfall mit ID=" + uuid + " freigegeben!")}));
    EXPECT_TRUE(log.getTexte(LogLevel::Warn).empty());
}

TEST_F(Factory, UnknownKindGivesNullRecordsTheKindAndRefusesItsLaterAllocator) {
    LogCapture const log(kategorie);
    for (int const kind : {2, -1}) {
        EXPECT_EQ(factory->createSteuerFall(static_cast<VobaSteuerfallType>(kind), id("1")), nullptr);
        EXPECT_TRUE(log.enthaelt(zeile("Kein Allocator für Steuerfalltyp="_latin9 + std::to_string(kind) +
                                       " vorhanden")));
    }
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 0);

    int geloescht = 0;
    factory->registerSteuerfallAllocator(2, new ZaehlenderAllocator(&geloescht));
    EXPECT_EQ(factory->getAllocator(2), nullptr);
    EXPECT_EQ(geloescht, 1) << "the refused allocator is the factory's and deleted at once";
    EXPECT_EQ(log.getTexte(LogLevel::Warn),
              std::vector<VobaString>({"registerSteuerfallAllocator: Konnte Allocator für typ: 2 nicht registrieren. "
                                       "Eventuell ist schon ein Allocator registiert."_latin9}));
}

TEST_F(Factory, SecondAllocatorForAKindIsRefusedAndTheFirstStays) {
    SteuerfallAllocator* const geladen = factory->getAllocator(STEUERFALL_ERKLAERUNG);
    int geloescht = 0;
    LogCapture const log(kategorie);
    factory->registerSteuerfallAllocator(STEUERFALL_ERKLAERUNG, new ZaehlenderAllocator(&geloescht));
    EXPECT_EQ(factory->getAllocator(STEUERFALL_ERKLAERUNG), geladen);
    EXPECT_EQ(geloescht, 1);
    EXPECT_EQ(log.getTexte(LogLevel::Warn).size(), 1U);

    factory->registerSteuerfallAllocator(STEUERFALL_ANMELDUNG, geladen);
    EXPECT_NE(factory->getAllocator(STEUERFALL_ANMELDUNG), geladen);
    EXPECT_NE(erzeuge(STEUERFALL_ERKLAERUNG, id("1")), nullptr) << "a refused allocator filed elsewhere stays alive";
}

TEST_F(Factory, AllocatorThatMakesNothingGivesNullAndFilesNothing) {
    factory->registerSteuerfallAllocator(7, new SteuerfallAllocator());
    LogCapture const log(kategorie);
    EXPECT_EQ(factory->createSteuerFall(static_cast<VobaSteuerfallType>(7), id("1")), nullptr);
    EXPECT_TRUE(log.enthaelt(
        zeile("Steuerfall mit Typ=7 konnte nicht angelegt werden. Allocator für Typ nicht gefunden."_latin9)));
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 0);
}

TEST_F(Factory, CasesOfTheSameIdentityAreBothFiledAndTheFirstIsFound) {
    VobaSteuerFallBase* const erster = erzeuge(STEUERFALL_ERKLAERUNG, id("1"));
    VobaSteuerFallBase* const zweiter = erzeuge(STEUERFALL_ERKLAERUNG, id("1"));
    EXPECT_FALSE(erster->getUUID() == zweiter->getUUID());
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 2);
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ERKLAERUNG, id("1")), erster);
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ANMELDUNG, id("1")), nullptr);
    factory->releaseSteuerFall(erster);
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ERKLAERUNG, id("1")), zweiter);
}

TEST_F(Factory, LookUpComparesTeilOneTheKindByNumberOrNameAndThePeriodsNumbers) {
    Veranlagungszeitraum const jahr(2024, "YYYY");
    VobaSteuerFallBase* const fall = erzeuge(
        STEUERFALL_ERKLAERUNG, SteuerFallId{SteuerId{"Ab", "zwei", "drei"}, voba::unterfallarten::EST, jahr});
    VobaSteuerFallBase* const bilanz = erzeuge(STEUERFALL_ERKLAERUNG, id("Ab", voba::unterfallarten::BILANZ));
    Veranlagungszeitraum anderesDatum("20240101", "YYYYMMTT");
    Veranlagungszeitraum andererTag("20240102", "YYYYMMTT");
    struct Fall {
        char const* was;
        SteuerFallId gesucht;
        VobaSteuerFallBase* erwartet;
    } const faelle[] = {
        {"other teil2 and teil3", SteuerFallId{SteuerId{"Ab", "", "x"}, voba::unterfallarten::EST, jahr}, fall},
        {"teil1 in other case", SteuerFallId{SteuerId{"AB", "zwei", "drei"}, voba::unterfallarten::EST, jahr}, nullptr},
        {"teil1 with a blank", SteuerFallId{SteuerId{"Ab ", "", ""}, voba::unterfallarten::EST, jahr}, nullptr},
        {"kind from the text 10", SteuerFallId{SteuerId{"Ab", "", ""}, Unterfallart("10"), jahr}, fall},
        {"kind from the text 010: same number", SteuerFallId{SteuerId{"Ab", "", ""}, Unterfallart("010"), jahr}, fall},
        {"kind by name", SteuerFallId{SteuerId{"Ab", "", ""}, Unterfallart("BILANZ"), jahr}, bilanz},
        {"kind named ESt", SteuerFallId{SteuerId{"Ab", "", ""}, Unterfallart("ESt"), jahr}, nullptr},
        {"period of another kind and text", SteuerFallId{SteuerId{"Ab", "", ""}, voba::unterfallarten::EST,
                                                        Veranlagungszeitraum("2024", "YYYY")}, fall},
        {"undefined period", SteuerFallId{SteuerId{"Ab", "", ""}, voba::unterfallarten::EST,
                                          Veranlagungszeitraum(-5, "YYYY")}, nullptr},
        {"other year", SteuerFallId{SteuerId{"Ab", "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2023, "YYYY")},
         nullptr},
    };
    for (auto const& f : faelle) {
        EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ERKLAERUNG, f.gesucht), f.erwartet) << f.was;
    }
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ERKLAERUNG, SteuerId{"Ab", "", ""}, voba::unterfallarten::EST, jahr),
              fall);

    VobaSteuerFallBase* const tag = erzeuge(STEUERFALL_ERKLAERUNG, SteuerFallId{SteuerId{"T", "", ""},
                                                                                voba::unterfallarten::EST, anderesDatum});
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ERKLAERUNG, SteuerFallId{SteuerId{"T", "", ""},
                                                                         voba::unterfallarten::EST, anderesDatum}),
              tag);
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ERKLAERUNG, SteuerFallId{SteuerId{"T", "", ""},
                                                                         voba::unterfallarten::EST, andererTag}),
              nullptr);
}

TEST_F(Factory, IdentitiesWithEmptyOrUndefinedPartsAreFiledAndFoundLikeAnyOther) {
    SteuerFallId const leer{SteuerId{"", "", ""}, Unterfallart(""), Veranlagungszeitraum("20x4", "YYYY")};
    LogCapture const log(kategorie);
    VobaSteuerFallBase* const fall = erzeuge(STEUERFALL_ANMELDUNG, leer);
    EXPECT_TRUE(log.enthaelt(zeile("Erzeuge Steuerfall für ufa= vz=20x4"_latin9)));
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ANMELDUNG, leer), fall);
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ANMELDUNG, id("")), nullptr);
}

TEST_F(Factory, NewestDeclarationAndLastCaseFollowTheFilingOrder) {
    VobaSteuerFallBase* const d1 = erzeuge(STEUERFALL_ERKLAERUNG, id("D1"));
    VobaSteuerFallBase* const a = erzeuge(STEUERFALL_ANMELDUNG, id("A"));
    VobaSteuerFallBase* const d2 = erzeuge(STEUERFALL_ERKLAERUNG, id("D2"));
    EXPECT_EQ(factory->getFirstSteuerFallFromVobaData(), d2);
    EXPECT_EQ(factory->getLastSteuerFall(), d2);
    factory->releaseSteuerFall(d2);
    EXPECT_EQ(factory->getFirstSteuerFallFromVobaData(), d1);
    EXPECT_EQ(factory->getLastSteuerFall(), a);
}

TEST_F(Factory, ReleasingTheMiddleCaseRenumbersTheOnesBehindIt) {
    erzeuge(STEUERFALL_ERKLAERUNG, id("1"));
    VobaSteuerFallBase* const mitte = erzeuge(STEUERFALL_ANMELDUNG, id("2"));
    VobaSteuerFallBase* const letzter = erzeuge(STEUERFALL_ERKLAERUNG, id("3"));
    LogCapture const log(kategorie);
    factory->releaseSteuerFall(mitte);
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 2);
    EXPECT_EQ(factory->getLastSteuerFall(), letzter);
    factory->detachSteuerFall(letzter);
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 1);
    factory->releaseSteuerFall(letzter);
    EXPECT_TRUE(log.getTexte(LogLevel::Warn).empty());
}

TEST_F(Factory, ACaseThatChangesItsIdentityKeepsItsPlaceAndIsFoundUnderTheNewOne) {
    for (VobaSteuerfallType const kind : {STEUERFALL_ERKLAERUNG, STEUERFALL_ANMELDUNG}) {
        VobaSteuerFallBase* const fall = erzeuge(kind, id("alt"));
        VobaSteuerFallBase* const danach = erzeuge(kind, id("danach"));
        voba::common::UUID const uuid = fall->getUUID();
        EXPECT_TRUE(fall->changeSteuerFallId(id("neu", voba::unterfallarten::UST, 2023)));
        EXPECT_EQ(factory->getSteuerFall(kind, id("alt")), nullptr) << kind;
        EXPECT_EQ(factory->getSteuerFall(kind, id("neu", voba::unterfallarten::UST, 2023)), fall) << kind;
        EXPECT_FALSE(fall->getUUID() < uuid || uuid < fall->getUUID()) << kind;
        EXPECT_EQ(factory->getLastSteuerFall(), danach) << kind;
        LogCapture const log(kategorie);
        factory->releaseSteuerFall(fall);
        factory->releaseSteuerFall(danach);
        EXPECT_TRUE(log.getTexte(LogLevel::Warn).empty()) << kind;
        EXPECT_EQ(factory->getSteuerfallAnzahl(), 0) << kind;
    }
}

TEST_F(Factory, CaseDeletedDirectlyLeavesTheList) {
    VobaSteuerFallBase* const fall = erzeuge(STEUERFALL_ERKLAERUNG, id("1"));
    erzeuge(STEUERFALL_ANMELDUNG, id("2"));
    delete fall;
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 1);
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ERKLAERUNG, id("1")), nullptr);
}

TEST_F(Factory, ClearedCasesStayAliveAndAreReleasedWithoutWarning) {
    VobaSteuerFallBase* const eins = erzeuge(STEUERFALL_ERKLAERUNG, id("1"));
    VobaSteuerFallBase* const zwei = erzeuge(STEUERFALL_ANMELDUNG, id("2"));
    factory->clear();
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 0);
    eins->setVorgang("noch da");
    EXPECT_EQ(eins->getVorgang(), "noch da");
    LogCapture const log(kategorie);
    factory->releaseSteuerFall(eins);
    factory->releaseSteuerFall(zwei);
    std::vector<VobaString> const zeilen = log.getTexte(LogLevel::Info);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_TRUE(zeilen[1].ends_with(" freigegeben!"));
    EXPECT_TRUE(log.getTexte(LogLevel::Warn).empty());
}

TEST_F(Factory, DetachedCaseIsFiledAgainAtTheEnd) {
    VobaSteuerFallBase* const eins = erzeuge(STEUERFALL_ERKLAERUNG, id("1"));
    VobaSteuerFallBase* const zwei = erzeuge(STEUERFALL_ERKLAERUNG, id("2"));
    factory->detachSteuerFall(eins);
    EXPECT_EQ(factory->getSteuerFall(STEUERFALL_ERKLAERUNG, id("1")), nullptr);
    EXPECT_TRUE(factory->insertInSteuerfallMap(eins, true));
    EXPECT_EQ(factory->getLastSteuerFall(), eins);
    EXPECT_TRUE(factory->insertInSteuerfallMap(zwei, false)) << "a listed case moves to the end";
    EXPECT_EQ(factory->getLastSteuerFall(), zwei);
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 2);
}

TEST_F(Factory, NullForeignAndReleasedCasesAreLeftAlone) {
    LogCapture const log(kategorie);
    factory->releaseSteuerFall(nullptr);
    factory->detachSteuerFall(nullptr);
    EXPECT_FALSE(factory->insertInSteuerfallMap(nullptr, true));
    EXPECT_TRUE(log.getZeilen().empty());

    VobaErklSteuerfallMem fremd(id("fremd"));
    factory->detachSteuerFall(&fremd);
    factory->releaseSteuerFall(&fremd);
    EXPECT_EQ(log.getTexte(LogLevel::Warn),
              std::vector<VobaString>(
                  {"releaseSteuerFall: Steuerfall ist der Factory nicht bekannt und wird nicht freigegeben."}));

    VobaSteuerFallBase* const fall = erzeuge(STEUERFALL_ERKLAERUNG, id("1"));
    factory->releaseSteuerFall(fall);
    factory->releaseSteuerFall(fall);
    factory->detachSteuerFall(fall);
    EXPECT_EQ(log.getTexte(LogLevel::Warn).size(), 2U);
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 0);
}

namespace {

constexpr int fremdeArt = 40;
constexpr VobaSteuerfallType getrageneArt = static_cast<VobaSteuerfallType>(41);

// A case that carries a kind without an allocator of its own; it is made
// through the allocator of another kind.
class FremderFall : public voba::data::impl::VobaSteuerfallMemBasis<VobaSteuerFallBase> {
public:
    explicit FremderFall(SteuerFallId const& steuerFallId) : VobaSteuerfallMemBasis(steuerFallId, getrageneArt) {}
    ~FremderFall() override {
        abbauen();
        ++geloescht;
    }
    using VobaSteuerfallMemBasis::getErstellungsZeitpunkt;
    using VobaSteuerfallMemBasis::getUebermittlungsZeitpunkt;
    bool put(FeldSchluessel const& schluessel, VobaString const& wert, bool ueberschreiben) override {
        return feldWerte.put(schluessel, wert, ueberschreiben);
    }
    bool put(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) override {
        return feldWerte.put(schluessel, wert, ueberschreiben);
    }
    VobaString const& getWert(bool& gefunden, VobaString const& feldkennung, std::uint32_t lfNr,
                              std::uint32_t zeile) const override {
        return feldWerte.getWert(gefunden, feldkennung, lfNr, zeile);
    }
    VobaString const& getWert(bool& gefunden, std::uint32_t usb, VobaString const& feldkennung, std::uint32_t lfNr,
                              std::uint32_t zeile) const override {
        return feldWerte.getWert(gefunden, usb, feldkennung, lfNr, zeile);
    }
    DatenLieferant getDatenLieferant() const override { return {}; }
    void setDatenLieferant(DatenLieferant const&) override {}
    bool getErstellungsZeitpunkt(VobaDate**) const override { return false; }
    bool getUebermittlungsZeitpunkt(VobaDate**) const override { return false; }
    VobaString getVersionVoba() const override { return {}; }

    static inline int geloescht = 0;
};

}  // namespace

TEST_F(Factory, ACaseIsFoundAndReleasedUnderTheKindItCarriesAndDeletedWhenThatKindHasNoAllocator) {
    factory->registerSteuerfallAllocator(fremdeArt, new TypedSteuerfallAllocator<FremderFall>());
    VobaSteuerFallBase* const fall = erzeuge(static_cast<VobaSteuerfallType>(fremdeArt), id("F"));
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->getSteuerfallType(), getrageneArt);
    EXPECT_EQ(factory->getSteuerFall(static_cast<VobaSteuerfallType>(fremdeArt), id("F")), nullptr);
    EXPECT_EQ(factory->getSteuerFall(getrageneArt, id("F")), fall);
    EXPECT_EQ(factory->getFirstSteuerFallFromVobaData(), nullptr);
    VobaString const uuid = fall->getUUID().getStringValue();
    int const vorher = FremderFall::geloescht;
    LogCapture const log(kategorie);
    factory->releaseSteuerFall(fall);
    EXPECT_EQ(FremderFall::geloescht, vorher + 1);
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 0);
    EXPECT_EQ(log.getTexte(LogLevel::Info),
              std::vector<VobaString>({zeile("Steuerfall mit ID=" + uuid + " freigegeben!"),
                                       zeile("Kein Allocator für Steuerfalltyp=41 vorhanden"_latin9)}));
    EXPECT_TRUE(log.getTexte(LogLevel::Warn).empty());
}

TEST(FactoryAbbau, UnloadDeletesTheAllocatorsInAscendingKindAndLeavesTheCasesAlive) {
    EXPECT_EXIT(
        {
            struct Melder : SteuerfallAllocator {
                explicit Melder(char const* name) : name(name) {}
                ~Melder() override { std::fprintf(stderr, "%s;", name); }
                char const* name;
            };
            struct Fall : VobaErklSteuerfallMem {
                using VobaErklSteuerfallMem::VobaErklSteuerfallMem;
                ~Fall() override { std::fprintf(stderr, "Fall geloescht;"); }
            };
            VobaSteuerFallFactory* const factory = VobaSteuerFallFactory::getFactory();
            factory->registerSteuerfallAllocator(12, new Melder("zwoelf"));
            auto* const fuenf = new Melder("fuenf");
            factory->registerSteuerfallAllocator(5, fuenf);
            factory->registerSteuerfallAllocator(6, fuenf);
            factory->getAllocator(8);
            static VobaSteuerFallBase* const bleibt = new Fall(id("1"));
            factory->insertInSteuerfallMap(bleibt, true);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "(^|\n)fuenf;zwoelf;$");
}
