/*
 * Exercises the formal check of a tax declaration, doFormalenCheck, by its return code, the
 * findings it leaves in a PruefErgebnisImpl and the lines it logs. A test first offers field
 * information for a kind of case and a year, then sets up a declaration with a good header,
 * changes what it is about and runs the check. The declaration is either a SkriptFall, whose
 * values are a plain list walked in the order given, or a PruefFall with the real store behind it.
 * Findings are reduced to pairs of id and key text, so whole lists can be compared, order
 * included. Code 0 means that no counting finding was made, 1 that there was one, and 3 that field
 * information was not found.
 */
#include "PruefFeldInfo.h"
#include "SkriptFall.h"
#include "PruefFall.h"
#include "voba/chk/PruefErgebnisImpl.h"
#include "voba/chk/VobaMasterValidierungsServiceImpl.h"
#include "voba/common/Latin9.h"
#include "voba/common/Unterfallarten.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using voba::VobaString;
using voba::data::VobaErklSteuerFall;
using voba::test::PruefFeldInfo;
using voba::test::PruefFeldInfoAngebot;
using voba::test::setzeGutenKopf;
using voba::test::SkriptFall;
using voba::test::jahr;
using namespace voba::literals;

namespace {

// The log category on which LogCapture listens; it has to equal the one the service logs under, or
// the tests of log lines would find nothing.
constexpr char const* kategorie = "voba.service.VobaMasterValidierungsServiceImpl";
// As a USB number it is printed in key texts as 4294967295, while the search for keys met twice
// treats it like USB 0.
constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

// The defaulted comparison needs both id and key text to match, so a right finding on a wrong
// field still fails a test.
struct Befund {
    std::int32_t id;
    VobaString schluessel;
    bool operator==(Befund const&) const = default;
};

// GoogleTest uses this operator when a comparison fails, so the message shows for instance
// 9981@0100008/0.4.1 and not raw bytes. It stands in the namespace of Befund so that
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& stream, Befund const& befund) {
    return stream << befund.id << "@" << befund.schluessel;
}

// The findings of a result: id and key text, all of rule 1 and without a
// text of their own (the sample texts stand in).
std::vector<Befund> befunde(PruefErgebnisImpl const& ergebnis) {
    // The entries keep the order in which the result lists them; callers that compare without
    // sorting rely on that.
    std::vector<Befund> alle;
    for (auto const& eintrag : ergebnis.getEintraege()) {
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function returning
        // void. A finding of another rule is thus reported as a failure but still ends up in the
        // list.
        EXPECT_EQ(eintrag.regelId.id, 1);
        EXPECT_EQ(eintrag.eintrag.getWert(), PruefErgebnisImpl::FEHLER);
        // at(0) throws if a finding has no key at all. Header findings pass too, because they
        // carry the placeholder key.
        alle.push_back({eintrag.pruefErgebnisId.id, eintrag.feldSchluesselListe.at(0).toString()});
    }
    return alle;
}

// Field information of a kind of case and year with every format letter.
void fuelle(PruefFeldInfo& info) {
    // The assignment replaces the whole map, so further fields must be added after this call.
    // Members not named keep their defaults. Several ids share a format on purpose: 0300001,
    // 0700103 and 0403105 are all 'D', yet a value without digits is a finding only for the first.
    // The ids of 6 and 8 characters are present here and are still reported as unknown, 10061.
    info.felder = {
        {"0100001", {.format = 'A'}},
        {"0100002", {.format = 'X', .maxLaenge = 1, .maxMZI = 1}},
        {"0100003", {.format = 'N', .maxMZI = 2}},
        {"0100004", {.format = 'U', .maxMZI = 5}},
        {"0100005", {.format = 'U', .hatFuehrende0 = true}},
        {"0100006", {.format = 'C'}},
        {"0100007", {.format = 'Q'}},
        {"0100008", {.format = 'A', .maxLfdNrVordruck = 3}},
        {"0100009", {.format = 'A', .hatFormular = false}},
        {"0100010", {.format = 'A', .eingefKZ = 1}},
        {"0100011", {.format = 'A', .hatMetadaten = false}},
        {"0100012", {.format = 'A', .existiert = false}},
        {"010001", {.format = 'A'}},
        {"01000011", {.format = 'A'}},
        {"0200001", {.format = 'A', .maxUSB = 2}},
        {"0300001", {.format = 'D'}},
        {"0700103", {.format = 'D'}},
        {"0403105", {.format = 'D'}},
        {"0300002", {.format = 'E'}},
        {"0300003", {.format = 'T'}},
        {"0300004", {.format = 'K'}},
        {"0300005", {.format = 'B'}},
        {"0900101", {.format = 'B'}},
        {"0300006", {.format = 'Z'}},
        {"0300007", {.format = 'L'}},
        {"0300008", {.format = 'W'}},
        {"0400001", {.format = 'J'}},
        {"0400002", {.format = 'Y'}},
        {"0400003", {.format = 'P'}},
        {"0400004", {.format = '%'}},
        {"0400005", {.format = 'F'}},
        {"0400006", {.format = 'O'}},
        {"0400007", {.format = 'V'}},
        {"0400008", {.format = 'G'}},
        {"0400009", {.format = 'M'}},
        {"0400010", {.format = 'R'}},
        {"0400011", {.format = 'S'}},
        {"0400012", {.format = 'I'}},
    };
}

// A declaration of trade tax 2015, for which the field information is offered.
class FormalePruefung : public ::testing::Test {
protected:
    // A good header matters for each test of values: a header finding would come alone and hide
    // what the test looks for.
    FormalePruefung() {
        fuelle(info2015.feldInfo);
        fuelle(info2007.feldInfo);
        fuelle(infoUstva.feldInfo);
        setzeGutenKopf(fall);
    }

    // Findings go into the fixture's one result and would add up over several calls, so a test
    // that runs the check repeatedly makes a result of its own for each run. Kind and year choose
    // the field information; the id of the case stays at trade tax 2015.
    int pruefe(Unterfallart const& art = voba::unterfallarten::GEWST, std::int32_t j = 2015) {
        return service.doFormalenCheck(fall, art, jahr(j), ergebnis);
    }

    // Three offers cover the years before and after the rules of 2008 and one advance return. No
    // offer exists for trade tax 2016, which the test for code 3 depends on.
    PruefFeldInfoAngebot info2015{voba::unterfallarten::GEWST, 2015};
    PruefFeldInfoAngebot info2007{voba::unterfallarten::GEWST, 2007};
    PruefFeldInfoAngebot infoUstva{voba::unterfallarten::USTVA, 2009};
    // The id begins with 2181, the four characters that the header test compares with the tax
    // office when the kind of order number is S.
    SkriptFall fall{SteuerFallId{SteuerId{"2181508150", "", ""}, voba::unterfallarten::GEWST, jahr(2015)}};
    // Declared after fall because members are initialised in the order of their declaration and
    // the result is built from the case.
    PruefErgebnisImpl ergebnis{fall};
    voba::service::VobaMasterValidierungsServiceImpl service;
};

}  // namespace

TEST_F(FormalePruefung, HeaderFaultsGiveTheirFirstFindingAloneInTheirOrder) {
    // Each row starts from a good header and changes it through aendere; 0 as befund stands for no
    // finding and thereby for code 0.
    struct Fall {
        char const* beschreibung;
        std::function<void(VobaErklSteuerFall&)> aendere;
        std::int32_t befund;
    };
    Fall const faelle[] = {
        {"a good header", [](auto&) {}, 0},
        {"S and the office begins the id", [](auto& f) { f.setOrdnungsNummerArt("S"); }, 0},
        {"S and another office", [](auto& f) { f.setOrdnungsNummerArt("S"); f.setFinanzamt(2182); }, 10010},
        {"S and an office of two digits", [](auto& f) { f.setOrdnungsNummerArt("S"); f.setFinanzamt(21); }, 10010},
        {"s in lower case", [](auto& f) { f.setOrdnungsNummerArt("s"); f.setFinanzamt(2182); }, 0},
        {"O where trade tax is locked", [](auto& f) { f.setOrdnungsNummerArt("O"); f.setFinanzamt(2701); }, 10012},
        {"O where it is open", [](auto& f) { f.setOrdnungsNummerArt("O"); f.setFinanzamt(2801); }, 0},
        {"S is never asked for the lock",
         [](auto& f) { f.setOrdnungsNummerArt("S"); f.setFinanzamt(2701); }, 10010},
        {"o in lower case", [](auto& f) { f.setOrdnungsNummerArt("o"); f.setFinanzamt(2701); }, 0},
        {"test marker 000000000", [](auto& f) { f.setTestmerker("000000000"); }, 0},
        {"test marker 700000001", [](auto& f) { f.setTestmerker("700000001"); }, 0},
        {"test marker 700000005", [](auto& f) { f.setTestmerker("700000005"); }, 10016},
        {"test marker with a blank", [](auto& f) { f.setTestmerker("700000004 "); }, 10016},
        {"empty test marker", [](auto& f) { f.setTestmerker(""); }, 10016},
        {"supplier name of blanks and tabs, street empty",
         [](auto& f) { f.setDatenLieferant(DatenLieferant(" \t", "", "1", "x")); }, 10100},
        {"supplier street", [](auto& f) { f.setDatenLieferant(DatenLieferant("n", "\r\n", "1", "x")); }, 10110},
        {"supplier postcode", [](auto& f) { f.setDatenLieferant(DatenLieferant("n", "s", "", "x")); }, 10120},
        {"supplier town", [](auto& f) { f.setDatenLieferant(DatenLieferant("n", "s", "1", " ")); }, 10130},
        {"vendor with a letter", [](auto& f) { f.setHersteller("7493a"); }, 10140},
        {"copyright of one blank", [](auto& f) { f.setCopyright(" "); }, 0},
        {"empty copyright", [](auto& f) { f.setCopyright(""); }, 6},
        {"wrong test marker and empty copyright",
         [](auto& f) { f.setTestmerker("1"); f.setCopyright(""); }, 10016},
    };
    for (Fall const& fall : faelle) {
        // A fresh case for each row, so that no change of an earlier row carries over. The loop
        // variable hides the fixture's fall, which is not used here.
        SkriptFall kopf{SteuerFallId{SteuerId{"2181508150", "", ""}, voba::unterfallarten::GEWST, jahr(2015)}};
        setzeGutenKopf(kopf);
        fall.aendere(kopf);
        PruefErgebnisImpl kopfErgebnis(kopf);
        int const code = service.doFormalenCheck(kopf, voba::unterfallarten::GEWST, jahr(2015), kopfErgebnis);
        EXPECT_EQ(code, fall.befund == 0 ? 0 : 1) << fall.beschreibung;
        // A header finding belongs to no field and is therefore expected under the placeholder
        // key. Both branches name the vector type because the conditional operator cannot deduce
        // one from bare braces.
        std::vector<Befund> const erwartet =
            fall.befund == 0 ? std::vector<Befund>{} : std::vector<Befund>{{fall.befund, PruefErgebnisImpl::getPlatzhalterSchluessel().toString()}};
        EXPECT_EQ(befunde(kopfErgebnis), erwartet) << fall.beschreibung;
    }
}

// The counterpart to the row with office 21 above: here the id itself is 21, so the short office
// text equals the whole id and S gives no finding.
TEST_F(FormalePruefung, AnOfficeTextShorterThanFourCharactersMatchesOnlyTheSameId) {
    SkriptFall kurz{SteuerFallId{SteuerId{"21", "", ""}, voba::unterfallarten::GEWST, jahr(2015)}};
    setzeGutenKopf(kurz);
    kurz.setOrdnungsNummerArt("S");
    kurz.setFinanzamt(21);
    PruefErgebnisImpl kurzErgebnis(kurz);
    EXPECT_EQ(service.doFormalenCheck(kurz, voba::unterfallarten::GEWST, jahr(2015), kurzErgebnis), 0);
}

// The rule depends on three things: the kind in the case's id, the period handed to the check and
// the procedure set in the header.
TEST_F(FormalePruefung, CorporationTaxCasesFrom2003OnNeedProcedureOneOrFour) {
    struct Fall {
        Unterfallart art;
        Veranlagungszeitraum zeitraum;
        char const* vorgang;
        int code;
    };
    // Both offers are made for trade tax because that is the kind handed to doFormalenCheck below;
    // 2015 is already offered by the fixture.
    PruefFeldInfoAngebot kst{voba::unterfallarten::GEWST, 2002};
    PruefFeldInfoAngebot monat{voba::unterfallarten::GEWST, 2003};
    // The border lies between 2002 and 2003, and a period of one month, 200305, falls under the
    // rule like a full year. The last row has procedure 2 and passes because its case is not KST.
    Fall const faelle[] = {
        {voba::unterfallarten::KST, jahr(2002), "2", 0},
        {voba::unterfallarten::KST, jahr(2003), "2", 1},
        {voba::unterfallarten::KST, Veranlagungszeitraum("200305", "YYYYMM"), "2", 1},
        {voba::unterfallarten::KST, jahr(2015), "send-Auth", 1},
        {voba::unterfallarten::KST, jahr(2015), "1", 0},
        {voba::unterfallarten::KST, jahr(2015), "4", 0},
        {voba::unterfallarten::EST, jahr(2015), "2", 0},
    };
    for (Fall const& fall : faelle) {
        // The id says 2015 in each row, even for the period 2002. That this row passes shows that
        // the year comes from the argument and not from the case.
        SkriptFall kopf{SteuerFallId{SteuerId{"2181508150", "", ""}, fall.art, jahr(2015)}};
        setzeGutenKopf(kopf);
        kopf.setVorgang(fall.vorgang);
        PruefErgebnisImpl kopfErgebnis(kopf);
        // The check runs as trade tax: the procedure test reads the case's own kind.
        EXPECT_EQ(service.doFormalenCheck(kopf, voba::unterfallarten::GEWST, fall.zeitraum, kopfErgebnis), fall.code)
            << fall.zeitraum.getZeitraumText() << " " << fall.vorgang;
        // The finding must be there exactly when the code is 1, so a code 1 with some other cause
        // fails the test.
        EXPECT_EQ(kopfErgebnis.hatFehler(RegelId(1), PruefErgebnisId(8990020)), fall.code == 1);
    }
}

TEST_F(FormalePruefung, ACaseWithoutValuesPassesWithItsStartAndClosingLines) {
    // The capture has to exist before the check runs, since it can only hold lines logged during
    // its lifetime.
    LogCapture const log(kategorie, LogLevel::Debug);
    EXPECT_EQ(pruefe(), 0);
    EXPECT_TRUE(ergebnis.getEintraege().empty());
    EXPECT_TRUE(log.enthaelt("VobaMasterValidierungsService: Formale Prüfung gestartet"_latin9));
    EXPECT_TRUE(log.enthaelt("VobaMasterValidierungsService: Formale Prüfung beendet "_latin9));
}

TEST_F(FormalePruefung, WithoutFieldInformationTheCheckGivesThreeAndNoClosingLine) {
    // The value itself would be good; the outcome comes from the year 2016 alone, for which
    // nothing was offered.
    fall.werte = {{FeldSchluessel(0, "0100001", 1, 1), "a"}};
    LogCapture const log(kategorie, LogLevel::Info);
    EXPECT_EQ(pruefe(voba::unterfallarten::GEWST, 2016), 3);
    EXPECT_TRUE(ergebnis.getEintraege().empty());
    // Comparing the full list, rather than searching for single lines, also fails on an additional
    // line at Info level.
    EXPECT_EQ(log.getTexte(LogLevel::Info),
              (std::vector<VobaString>{
                  "VobaMasterValidierungsService: Formale Prüfung gestartet"_latin9,
                  "VobaMasterValidierungsService: DatenService für VZ=2016 und UFA=20 konnte nicht gefunden werden."_latin9}));
}

TEST_F(FormalePruefung, EveryValueGetsTheFindingsOfItsFieldInTheirOrder) {
    // The code is stated apart from the findings because the two do not follow from each other:
    // 10076 and 10077 are recorded but leave the code at 0.
    struct Fall {
        char const* beschreibung;
        FeldSchluessel schluessel;
        std::string wert;
        std::vector<std::int32_t> befunde;
        int code;
    };
    // The defaults give a plain key, USB 0, form 1 and row 1, so a row of the table spells out
    // only the part it is about.
    auto const s = [](char const* id, std::uint32_t usb = 0, std::uint32_t lfNr = 1, std::uint32_t zeile = 1) {
        return FeldSchluessel(usb, id, lfNr, zeile);
    };
    // Rows with two findings fix both their order and which checks go on after a finding. USB 3
    // with an empty value gives 10076 and then 9991. The text " X" is longer than its limit of 1
    // but gives only 10091, so the rule on blanks wins over the length. Without a limit, 999
    // characters pass and 1000 give 9984. The finding for too high a row depends on the maximum:
    // 9986 for 1, 9987 for 2 and 9988 for 5. For format K, 12 fits, 13 gives 9930 and 1a gives
    // 9931.
    Fall const faelle[] = {
        {"a good text", s("0100001"), "Text", {}, 0},
        {"an unknown field", s("0999999"), "a", {10061}, 1},
        {"a known id of 6 characters", s("010001"), "a", {10061}, 1},
        {"a known id of 8 characters", s("01000011"), "a", {10061}, 1},
        {"no metadata", s("0100011"), "a", {10061}, 1},
        {"metadata of an id that does not exist", s("0100012"), "a", {10061}, 1},
        {"USB 3 on a form up to 2", s("0200001", 3), "a", {10076}, 0},
        {"USB 2 on a form up to 2", s("0200001", 2), "a", {}, 0},
        {"USB 1 on a form without", s("0100001", 1), "a", {10077}, 0},
        {"USB 1 and no form known", s("0100009", 1), "a", {10077}, 0},
        {"USB all bits set counts as none", s("0100001", ALLE), "a", {10077}, 0},
        {"USB finding, then a metadata finding", s("0200001", 3), "", {10076, 9991}, 1},
        {"999 characters without a limit", s("0100001"), std::string(999, 'a'), {}, 0},
        {"1000 characters without a limit", s("0100001"), std::string(1000, 'a'), {9984}, 1},
        {"longer than its limit", s("0100002"), "XX", {9984}, 1},
        {"an inserted field", s("0100010"), "a", {9985}, 1},
        {"row 2 of at most 1", s("0100002", 0, 1, 2), "X", {9986}, 1},
        {"row 3 of at most 2", s("0100003", 0, 1, 3), "1", {9987}, 1},
        {"row 6 of at most 5", s("0100004", 0, 1, 6), "1", {9988}, 1},
        {"row 0", s("0100001", 0, 1, 0), "a", {9989}, 1},
        {"form 0", s("0100001", 0, 0, 1), "a", {9981}, 1},
        {"form 4 of at most 3", s("0100008", 0, 4, 1), "a", {9981}, 1},
        {"form 3 of at most 3", s("0100008", 0, 3, 1), "a", {}, 0},
        {"form 2 without a form known", s("0100009", 0, 2, 1), "a", {9981}, 1},
        {"an empty value", s("0100001"), "", {9991}, 1},
        {"blanks only, from 2008 on", s("0100001"), "   ", {10091}, 1},
        {"too long and a leading blank", s("0100002"), " X", {10091}, 1},
        {"a plus sign on a number", s("0100004"), "+5", {10093}, 1},
        {"a leading zero where none is allowed", s("0100004"), "05", {10092}, 1},
        {"a leading zero where it is allowed", s("0100005"), "05", {}, 0},
        {"a leading zero on a text", s("0100001"), "05", {}, 0},
        {"X in lower case", s("0100002"), "x", {9995}, 1},
        {"C takes anything", s("0100006"), "\x01", {}, 0},
        {"a letter without check", s("0100007"), "?", {}, 0},
        {"J", s("0400001"), "2", {9993}, 1},
        {"Y", s("0400002"), "3", {9994}, 1},
        {"N", s("0100003"), "1,5", {9996}, 1},
        {"P", s("0400003"), "1,555", {9997}, 1},
        {"U", s("0100004"), "-1", {9998}, 1},
        {"%", s("0400004"), "-1", {9999}, 1},
        {"F", s("0400005"), "-1", {10000}, 1},
        {"O", s("0400006"), "1,5", {10001}, 1},
        {"V", s("0400007"), "1,55555", {10002}, 1},
        {"G", s("0400008"), "0", {10003}, 1},
        {"M", s("0400009"), "0", {10004}, 1},
        {"R", s("0400010"), "0", {10005}, 1},
        {"S", s("0400011"), "0", {10006}, 1},
        {"A", s("0100001"), "\x01", {10300}, 1},
        {"I", s("0400012"), "1a", {10350}, 1},
        {"K fits", s("0300004"), "12", {}, 0},
        {"K out of range", s("0300004"), "13", {9930}, 1},
        {"K of another form", s("0300004"), "1a", {9931}, 1},
        {"D fits", s("0300001"), "01.01.2020", {}, 0},
        {"D form", s("0300001"), "1.1.2020", {9974}, 1},
        {"D without digits", s("0300001"), "ab.cd.efgh", {9973}, 1},
        {"D without digits allowed", s("0700103"), "ab.cd.efgh", {}, 0},
        {"D without digits allowed too", s("0403105"), "ab.cd.efgh", {}, 0},
        {"D day", s("0300001"), "32.01.2020", {9978}, 1},
        {"D month", s("0300001"), "01.13.2020", {9977}, 1},
        {"E year", s("0300002"), "01.01.1800", {9936}, 1},
        {"E without digits", s("0300002"), "ab.cd.efgh", {9934}, 1},
        {"T day", s("0300003"), "31.02.", {9978}, 1},
        {"T without digits", s("0300003"), "ab.cd.", {9979}, 1},
        {"B within the case's year", s("0300005"), "01.01.2015-31.12.2015", {}, 0},
        {"B over two years", s("0300005"), "01.01.2014-31.12.2015", {9971, 9970}, 1},
        {"B over two years where allowed", s("0900101"), "01.01.2014-31.12.2015", {}, 0},
        {"B outside the case's year", s("0300005"), "01.01.2016-31.12.2016", {9970, 9969}, 1},
        {"B first after second", s("0300005"), "31.12.2015-01.01.2015", {9966}, 1},
        {"Z form", s("0300006"), "x", {9943}, 1},
        {"Z day of the first", s("0300006"), "32.01.-01.02.", {9947}, 1},
        {"L form", s("0300007"), "x", {9932}, 1},
        {"L month", s("0300007"), "13.2015", {9933}, 1},
        {"W after the period's year", s("0300008"), "2016", {10220}, 1},
        {"W before 1900", s("0300008"), "1800", {10210}, 1},
        {"W form", s("0300008"), "x", {10230}, 1},
    };
    for (Fall const& fall : faelle) {
        SkriptFall wertFall{SteuerFallId{SteuerId{"2181508150", "", ""}, voba::unterfallarten::GEWST, jahr(2015)}};
        setzeGutenKopf(wertFall);
        // One value per case keeps the rows independent: a second one could bring findings of its
        // own or a key met twice.
        wertFall.werte = {{fall.schluessel, VobaString(fall.wert)}};
        PruefErgebnisImpl wertErgebnis(wertFall);
        EXPECT_EQ(service.doFormalenCheck(wertFall, voba::unterfallarten::GEWST, jahr(2015), wertErgebnis), fall.code)
            << fall.beschreibung;
        std::vector<Befund> erwartet;
        // Each expected finding carries the key of the only value, written as given: USB with all
        // bits set appears as 4294967295, not as 0.
        for (std::int32_t const id : fall.befunde) erwartet.push_back({id, fall.schluessel.toString()});
        EXPECT_EQ(befunde(wertErgebnis), erwartet) << fall.beschreibung;
    }
}

TEST_F(FormalePruefung, TheRulesFrom2008OnDoNotRunBeforeNorForAdvanceReturns) {
    // Trade tax 2007 lies before the border of 2008. The advance return of 2009 lies after it, so
    // there the kind alone keeps the newer rules from running.
    for (auto const& [art, j] : {std::pair{voba::unterfallarten::GEWST, 2007}, std::pair{voba::unterfallarten::USTVA, 2009}}) {
        // With the newer rules these values would give 10091 and 10093. Without them the blanks
        // give 9992 and +5 falls through to the check of format U, which gives 9998.
        fall.werte = {{FeldSchluessel(0, "0100001", 1, 1), "   "}, {FeldSchluessel(0, "0100004", 1, 2), "+5"}};
        // A result per round, since the second round would otherwise also show the findings of the
        // first.
        PruefErgebnisImpl jahrErgebnis(fall);
        EXPECT_EQ(service.doFormalenCheck(fall, art, jahr(j), jahrErgebnis), 1);
        EXPECT_EQ(befunde(jahrErgebnis),
                  (std::vector<Befund>{{9992, "0100001/0.1.1"}, {9998, "0100004/0.1.2"}}))
            << j;
    }
}

TEST_F(FormalePruefung, AKeyMetTwiceIsReportedAndCheckedOnceMore) {
    // The second key differs from the first only in its USB number and counts as the same, because
    // all bits set equals 0 in this comparison. The third has another row and is new. The fourth
    // repeats the first with an empty value.
    fall.werte = {{FeldSchluessel(0, "0100001", 1, 1), "a"},
                  {FeldSchluessel(ALLE, "0100001", 1, 1), "b"},
                  {FeldSchluessel(0, "0100001", 1, 2), "c"},
                  {FeldSchluessel(0, "0100001", 1, 1), ""}};
    LogCapture const log(kategorie, LogLevel::Info);
    EXPECT_EQ(pruefe(), 1);
    // A repeated key is reported first and its value then checked like any other, hence 9980
    // before 10077 and before 9991. The key text keeps the USB number as it was given.
    EXPECT_EQ(befunde(ergebnis), (std::vector<Befund>{{9980, "0100001/4294967295.1.1"},
                                                      {10077, "0100001/4294967295.1.1"},
                                                      {9980, "0100001/0.1.1"},
                                                      {9991, "0100001/0.1.1"}}));
    EXPECT_TRUE(log.enthaelt(
        "VobaMasterValidierungsService: Formale Prüfung: Feldkennung 0100001 ist doppelt vorhanden"_latin9));
}

TEST_F(FormalePruefung, KeysMetTwiceAreFoundWhateverTheOrderOfTheWalk) {
    // doppelt lists the key texts expected with finding 9980, in the order of the walk; an empty
    // list also means code 0.
    struct Fall {
        char const* beschreibung;
        std::vector<FeldSchluessel> schluessel;
        std::vector<char const*> doppelt;
    };
    auto const s = [](char const* id, std::uint32_t usb, std::uint32_t lfNr, std::uint32_t zeile) {
        return FeldSchluessel(usb, id, lfNr, zeile);
    };
    // Comparing neighbours alone is not enough for these walks. Rows 1, 2, 1 of a field repeat a
    // key that is not next to its twin, while rows 3, 2, 1 descend without any repetition. A field
    // may also be left and met again, with an old key or only with new ones. The USB row meets
    // 2.1.1 twice with 1.2.1 between, and equal places in two different fields are no repetition.
    Fall const faelle[] = {
        {"each field once, its keys ascending",
         {s("0100001", 0, 1, 1), s("0100001", 0, 1, 2), s("0100001", 0, 2, 1), s("0100008", 0, 1, 1)},
         {}},
        {"a key right after itself", {s("0100001", 0, 1, 1), s("0100001", 0, 1, 1)}, {"0100001/0.1.1"}},
        {"a key of the field before the last one",
         {s("0100001", 0, 1, 1), s("0100001", 0, 1, 2), s("0100001", 0, 1, 1)},
         {"0100001/0.1.1"}},
        {"the keys of a field descending", {s("0100001", 0, 1, 3), s("0100001", 0, 1, 2), s("0100001", 0, 1, 1)}, {}},
        {"a field met again with a key of its first visit",
         {s("0100001", 0, 1, 1), s("0100001", 0, 1, 2), s("0100008", 0, 1, 1), s("0100001", 0, 1, 2)},
         {"0100001/0.1.2"}},
        {"a field met again with new keys only",
         {s("0100001", 0, 1, 1), s("0100008", 0, 1, 1), s("0100001", 0, 1, 2)},
         {}},
        {"a key of the first field long after the order broke",
         {s("0100008", 0, 1, 1), s("0100001", 0, 1, 2), s("0100001", 0, 1, 1), s("0200001", 1, 1, 1),
          s("0100008", 0, 1, 1)},
         {"0100008/0.1.1"}},
        {"USB numbers before forms",
         {s("0200001", 1, 1, 2), s("0200001", 2, 1, 1), s("0200001", 1, 2, 1), s("0200001", 2, 1, 1)},
         {"0200001/2.1.1"}},
        {"USB all bits set met after USB 0 in another visit of the field",
         {s("0100001", 0, 1, 1), s("0100008", 0, 1, 1), s("0100001", ALLE, 1, 1)},
         {"0100001/4294967295.1.1"}},
        {"the same places in two fields", {s("0100001", 0, 1, 1), s("0100008", 0, 1, 1)}, {}},
    };
    for (Fall const& fall : faelle) {
        SkriptFall wertFall{SteuerFallId{SteuerId{"2181508150", "", ""}, voba::unterfallarten::GEWST, jahr(2015)}};
        setzeGutenKopf(wertFall);
        // The text a is good for the fields used here, so only a repeated key can bring the code
        // to 1.
        for (FeldSchluessel const& schluessel : fall.schluessel) wertFall.werte.push_back({schluessel, "a"});
        PruefErgebnisImpl wertErgebnis(wertFall);
        EXPECT_EQ(service.doFormalenCheck(wertFall, voba::unterfallarten::GEWST, jahr(2015), wertErgebnis),
                  fall.doppelt.empty() ? 0 : 1)
            << fall.beschreibung;
        std::vector<VobaString> gefunden;
        for (Befund const& befund : befunde(wertErgebnis)) {
            // Other findings are passed over: the row with all USB bits set also gets 10077, which
            // is not the subject here.
            if (befund.id == 9980) gefunden.push_back(befund.schluessel);
        }
        EXPECT_EQ(gefunden, std::vector<VobaString>(fall.doppelt.begin(), fall.doppelt.end())) << fall.beschreibung;
    }
}

TEST_F(FormalePruefung, AnUnknownFieldIsLoggedWithItsId) {
    // The id is missing from the map set by fuelle. Finding 10061 is covered by the table of
    // values; here the log line must name the field.
    fall.werte = {{FeldSchluessel(0, "0999999", 1, 1), "a"}};
    LogCapture const log(kategorie, LogLevel::Info);
    EXPECT_EQ(pruefe(), 1);
    EXPECT_TRUE(log.enthaelt("VobaMasterValidierungsService: Formale Prüfung: Feldkennung 0999999 wird im Vz und "
                             "Unterfallart nicht unterstützt"_latin9));
}

TEST_F(FormalePruefung, FindingsThatDoNotCountLeaveTheCodeAndEveryValueIsVisited) {
    // The first value gives 10076 for USB 3 of at most 2, the second 10077 for a form without USB,
    // and the third is good. Two findings with code 0 show that neither of them ends the walk.
    fall.werte = {{FeldSchluessel(3, "0200001", 1, 1), "a"},
                  {FeldSchluessel(1, "0100001", 1, 1), "b"},
                  {FeldSchluessel(0, "0100001", 2, 1), "c"}};
    EXPECT_EQ(pruefe(), 0);
    EXPECT_EQ(befunde(ergebnis).size(), 2U);
}

// The form and the existence of a field are asked once for a run of values
// of that field; while the field information traces, every value asks them.
TEST_F(FormalePruefung, WhileTheFieldInformationTracesEveryValueAsksEveryQuestion) {
    // Two runs of one field each, three values and then two. Asking once per run would give a
    // count of 2, asking for each value gives 5.
    fall.werte = {{FeldSchluessel(0, "0100001", 1, 1), "a"},
                  {FeldSchluessel(0, "0100001", 1, 2), "b"},
                  {FeldSchluessel(0, "0100001", 2, 1), "c"},
                  {FeldSchluessel(0, "0100008", 1, 1), "d"},
                  {FeldSchluessel(0, "0100008", 4, 1), "e"}};
    // Capturing at Debug level does more than collect lines here: it switches on the trace of the
    // field information, and that makes the check ask anew for each value.
    LogCapture const log("voba.data.VobaUfaVzDatenService", LogLevel::Debug);
    EXPECT_EQ(pruefe(), 1);
    auto const anzahl = [&](char const* text) {
        // The texts are held in a local variable so that begin and end belong to the same
        // container.
        auto const texte = log.getTexte(LogLevel::Debug);
        return std::count(texte.begin(), texte.end(), VobaString(text));
    };
    // The names must be spelled exactly as they are logged, because anzahl compares whole texts.
    for (char const* frage : {"getKennzahlMetaInformationen", "existertFeldkennung", "getFormularZuFeldkennung"}) {
        EXPECT_EQ(anzahl((std::string("Beginn Methode ") + frage).c_str()), 5) << frage;
        EXPECT_EQ(anzahl((std::string("Ende Methode ") + frage).c_str()), 5) << frage;
    }
    // Tracing changes how often questions are asked but not the outcome: only form 4 of at most 3
    // is a finding.
    EXPECT_EQ(befunde(ergebnis), (std::vector<Befund>{{9981, "0100008/0.4.1"}}));
}

// The store's own walk is read in place; any other walk through the
// iterator's interface. Both give the same findings for the same values in
// the same order, field after field.
TEST(FormalePruefungMitSpeicher, TheStoresWalkAndAnotherWalkOfItsValuesGiveTheSameFindings) {
    PruefFeldInfoAngebot info{voba::unterfallarten::GEWSTZERL, 2015};
    fuelle(info.feldInfo);
    voba::test::PruefFall const fall(voba::unterfallarten::GEWSTZERL, 2015);
    // The keys of a field are deliberately put out of order, such as forms 1, 4 and 3 of 0100008,
    // and the fields mix good values with faults of several kinds.
    std::vector<std::pair<FeldSchluessel, char const*>> const werte = {
        {FeldSchluessel(0, "0100008", 1, 1), "a"},  {FeldSchluessel(0, "0100008", 4, 1), "b"},
        {FeldSchluessel(0, "0100008", 3, 2), ""},   {FeldSchluessel(1, "0200001", 1, 1), "c"},
        {FeldSchluessel(3, "0200001", 1, 1), "d"},  {FeldSchluessel(1, "0100009", 1, 1), "e"},
        {FeldSchluessel(0, "0100009", 2, 1), "f"},  {FeldSchluessel(0, "0100012", 1, 1), "g"},
        {FeldSchluessel(0, "0100012", 1, 2), "h"},  {FeldSchluessel(0, "0100011", 1, 1), "i"},
        {FeldSchluessel(0, "0100004", 1, 1), "05"}, {FeldSchluessel(0, "0100004", 1, 2), "+5"},
        {FeldSchluessel(0, "0100004", 1, 3), "7"},  {FeldSchluessel(0, "0100002", 1, 2), "X"},
        {FeldSchluessel(0, "0100002", 1, 1), "Y"},  {FeldSchluessel(0, "0100001", 1, 1), " a"},
    };
    // ASSERT, because a value that was not stored would make the comparisons below meaningless.
    for (auto const& [schluessel, text] : werte) ASSERT_TRUE(fall->put(schluessel, VobaString(text), false));

    SkriptFall nachgespielt{SteuerFallId{SteuerId{"2181508150", "", ""}, voba::unterfallarten::GEWSTZERL, jahr(2015)}};
    setzeGutenKopf(nachgespielt);
    // Copies the values in the order of the store's own walk, not in the order they were put; only
    // then can the two lists of findings be compared unsorted.
    for (auto* it = fall->getFeldWerteIterator(); it->isGueltig(); it->next()) {
        nachgespielt.werte.push_back({it->getFeldSchluessel(), it->getWert()});
    }
    // Guards against values lost on the way, the empty one included, which would otherwise show up
    // only as a puzzling difference in the findings.
    ASSERT_EQ(nachgespielt.werte.size(), werte.size());

    voba::service::VobaMasterValidierungsServiceImpl service;
    PruefErgebnisImpl ausDemSpeicher(*fall);
    PruefErgebnisImpl nachgespieltesErgebnis(nachgespielt);
    EXPECT_EQ(service.doFormalenCheck(*fall, voba::unterfallarten::GEWSTZERL, jahr(2015), ausDemSpeicher), 1);
    EXPECT_EQ(service.doFormalenCheck(nachgespielt, voba::unterfallarten::GEWSTZERL, jahr(2015), nachgespieltesErgebnis),
              1);
    auto const gefunden = befunde(ausDemSpeicher);
    EXPECT_EQ(gefunden, befunde(nachgespieltesErgebnis));
    // The order in which the store meets its fields is not fixed by this test, so a sorted copy is
    // compared with the literal list. The unsorted list has already been compared above.
    auto sortiert = gefunden;
    std::sort(sortiert.begin(), sortiert.end(),
              [](Befund const& a, Befund const& b) { return std::tie(a.schluessel, a.id) < std::tie(b.schluessel, b.id); });
    // Of the 16 values, 13 give one finding each. The good ones are 0100008/0.1.1, 0200001/1.1.1
    // and row 3 of 0100004 with the value 7.
    EXPECT_EQ(sortiert, (std::vector<Befund>{{10091, "0100001/0.1.1"},
                                             {9995, "0100002/0.1.1"},
                                             {9986, "0100002/0.1.2"},
                                             {10092, "0100004/0.1.1"},
                                             {10093, "0100004/0.1.2"},
                                             {9991, "0100008/0.3.2"},
                                             {9981, "0100008/0.4.1"},
                                             {9981, "0100009/0.2.1"},
                                             {10077, "0100009/1.1.1"},
                                             {10061, "0100011/0.1.1"},
                                             {10061, "0100012/0.1.1"},
                                             {10061, "0100012/0.1.2"},
                                             {10076, "0200001/3.1.1"}}));
}

TEST(FormalePruefungMitSpeicher, TheWalkReadsTheValuesOfARealDeclaration) {
    PruefFeldInfoAngebot info{voba::unterfallarten::GEWSTZERL, 2015};
    fuelle(info.feldInfo);
    voba::test::PruefFall const fall(voba::unterfallarten::GEWSTZERL, 2015);
    // One good value, one out of range for format K and one on form 4 of at most 3, so exactly two
    // findings are expected.
    ASSERT_TRUE(fall->put(FeldSchluessel(0, "0100001", 1, 1), VobaString("gut"), false));
    ASSERT_TRUE(fall->put(FeldSchluessel(0, "0300004", 1, 1), VobaString("13"), false));
    ASSERT_TRUE(fall->put(FeldSchluessel(0, "0100008", 4, 1), VobaString("a"), false));
    PruefErgebnisImpl ergebnis(*fall);
    voba::service::VobaMasterValidierungsServiceImpl service;
    EXPECT_EQ(service.doFormalenCheck(*fall, voba::unterfallarten::GEWSTZERL, jahr(2015), ergebnis), 1);
    auto alle = befunde(ergebnis);
    // Sorting by id suffices as the two ids differ, and it makes the test independent of the order
    // of the fields in the store.
    std::sort(alle.begin(), alle.end(), [](Befund const& a, Befund const& b) { return a.id < b.id; });
    EXPECT_EQ(alle, (std::vector<Befund>{{9930, "0300004/0.1.1"}, {9981, "0100008/0.4.1"}}));
}

// The test for keys met twice compares each key of the store's walk with the
// one before: the walk meets each field once and the keys of a field in
// ascending order of USB number, form and row, also when the values were put
// in another order and the store's field map has grown.
TEST(FormalePruefungMitSpeicher, TheStoresWalkMeetsEachFieldOnceWithItsKeysAscending) {
    PruefFeldInfoAngebot info{voba::unterfallarten::GEWSTZERL, 2015};
    fuelle(info.feldInfo);
    std::vector<VobaString> ids;
    // The ids run from 5000000 to 5002093 in steps of 7. They must have 7 characters, since known
    // ids of 6 or 8 are reported as unknown; the padding adds nothing as long as the numbers have
    // 7 digits.
    for (int i = 0; i < 300; ++i) {
        std::string id = std::to_string(5000000 + i * 7);
        id.insert(0, 7 - id.size(), '0');
        ids.emplace_back(id);
        // Added after fuelle, which would have replaced the map. USB numbers up to 3 must be
        // allowed because the keys below use 1 to 3.
        info.feldInfo.felder[ids.back()] = {.format = 'A', .maxUSB = 3};
    }
    voba::test::PruefFall const fall(voba::unterfallarten::GEWSTZERL, 2015);
    // USB number and form fall from round to round: 3 and 4, then 2 and 3, then 1 and 2. The keys
    // of each field are thus put in descending order, and a store that merely kept the order of
    // insertion would fail.
    for (std::uint32_t runde = 0; runde < 3; ++runde) {
        // Counts from 299 down to 0; testing before the decrement keeps the unsigned index from
        // being used after it wraps.
        for (std::size_t i = ids.size(); i-- > 0;) {
            FeldSchluessel const schluessel(3 - runde, ids[i], 4 - runde, static_cast<std::uint32_t>(1 + (i + runde) % 3));
            ASSERT_TRUE(fall->put(schluessel, VobaString("x"), false));
        }
    }

    std::vector<VobaString> felder;
    // Tuples compare member by member from the left, which is just the order wanted: USB number,
    // then form, then row.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> stellen;
    std::size_t werte = 0;
    for (auto* it = fall->getFeldWerteIterator(); it->isGueltig(); it->next(), ++werte) {
        FeldSchluessel const schluessel = it->getFeldSchluessel();
        auto const stelle = std::tuple(schluessel.usb, schluessel.lfdNrVordruck, schluessel.mzi);
        // A change of id opens a new visit. If the walk came back to an earlier field, its id
        // would be entered a second time and the checks after the loop would fail.
        if (felder.empty() || felder.back() != schluessel.Feldkennung) {
            felder.push_back(schluessel.Feldkennung);
        } else {
            // Strictly less, so an equal neighbour fails as well. stellen cannot be empty here,
            // because the first value takes the other branch and adds its place.
            EXPECT_LT(stellen.back(), stelle) << schluessel.toString();
        }
        stellen.push_back(stelle);
    }
    // 300 fields with three values each give 900; fewer would mean that keys were merged or
    // skipped.
    EXPECT_EQ(werte, 3 * ids.size());
    EXPECT_EQ(felder.size(), ids.size());
    // Sorting brings equal ids together, so adjacent_find can tell whether a field was visited
    // twice.
    std::sort(felder.begin(), felder.end());
    EXPECT_EQ(std::adjacent_find(felder.begin(), felder.end()), felder.end());

    PruefErgebnisImpl ergebnis(*fall);
    voba::service::VobaMasterValidierungsServiceImpl service;
    // With 900 different keys the check must report none as met twice, which ties the order shown
    // above to the outcome that depends on it.
    EXPECT_EQ(service.doFormalenCheck(*fall, voba::unterfallarten::GEWSTZERL, jahr(2015), ergebnis), 0);
    EXPECT_TRUE(ergebnis.getEintraege().empty());
}
