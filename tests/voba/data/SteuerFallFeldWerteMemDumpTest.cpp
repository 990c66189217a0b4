#include "SpeicherFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

using voba::VobaString;
using voba::test::SpeicherTest;

namespace {

constexpr std::uint32_t MAX = SteuerFallFeldWerteMem::MAX_NUMMER;

struct Wert {
    char const* id;
    std::uint32_t usb, lfNr, zeile;
    char const* text;
};

// The dump as the store's questions by number give it: every field in the
// name walk's order, every USB up to the field's highest, every instance up
// to the highest that the USB's question names, every row up to the highest
// of that instance; a place that holds a text is written. It visits every
// number below the highest ones, so it serves only small stores.
VobaString dumpDurchNummern(SteuerFallFeldWerteMem const& speicher) {
    auto const text = [](VobaString const& wert) {
        if (wert.find_first_of(";\"'\n") == VobaString::npos) return wert;
        char const quote = wert.find('\'') == VobaString::npos ? '\'' : '"';
        return VobaString(1, quote) + wert + VobaString(1, quote);
    };
    VobaString dump = "SteuerFallFeldWerteMem:";
    bool erster = true;
    for (auto* it = speicher.getFeldNamenIterator(); it->isGueltig(); it->next()) {
        VobaString const kennung = it->getFeldName();
        for (std::uint32_t usb = 0; usb <= speicher.getMaxUSB(kennung); ++usb) {
            for (std::uint32_t lfNr = 1; lfNr <= speicher.getMaxLfNrVordruck(usb, kennung); ++lfNr) {
                for (std::uint32_t zeile = 1; zeile <= speicher.getMaxZeilenIndex(usb, kennung, lfNr); ++zeile) {
                    VobaString const* const wert = speicher.getWert(usb, kennung, lfNr, zeile);
                    if (wert == nullptr) continue;
                    dump += (erster ? "" : ";") + kennung + "/" + std::to_string(lfNr) + "." + std::to_string(zeile);
                    if (!wert->empty()) dump += "=" + text(*wert);
                    erster = false;
                }
            }
        }
    }
    return dump;
}

class DumpTest : public SpeicherTest {
protected:
    void lege(std::vector<Wert> const& werte) {
        for (Wert const& w : werte) speicher->put(key(w.id, w.usb, w.lfNr, w.zeile), VobaString(w.text), false);
    }
    std::string dump() const { return std::as_const(*speicher).toString(); }
};

}  // namespace

// "T" lies on a form without USB numbers, "P" on one with them; "G" refuses
// the number 1/0 after its nodes are made, which leaves levels without a text.
TEST_F(DumpTest, WritesTheValuesByUsbInstanceAndRowWithoutTheUsb) {
    struct Fall {
        char const* name;
        std::vector<Wert> werte;
        char const* erwartet;
    } const faelle[] = {
        {"gaps in every level",
         {{"T", 0, 3, 7, "a"}, {"T", 0, 1, 2, "b"}, {"T", 0, 3, 1, ""}, {"T", 4, 2, 9, "c"}, {"T", 1, 9, 1, "d"}},
         "SteuerFallFeldWerteMem:T/1.2=b;T/3.1;T/3.7=a;T/9.1=d;T/2.9=c"},
        {"the highest numbers",
         {{"T", MAX, MAX, MAX, "z"}, {"T", 0, MAX, 1, "y"}, {"T", MAX, 1, MAX, "x"}},
         "SteuerFallFeldWerteMem:T/65535.1=y;T/1.65535=x;T/65535.65535=z"},
        {"a USB form: USB 0 and every USB in turn",
         {{"P", 3, 1, 1, "c"}, {"P", 1, 2, 1, "a"}, {"P", 0, 1, 2, "n"}, {"P", 1, 1, 5, "b"}, {"P", 4096, MAX, 1, "e"}},
         "SteuerFallFeldWerteMem:P/1.2=n;P/1.5=b;P/2.1=a;P/1.1=c;P/65535.1=e"},
        {"quoted texts", {{"T", 2, 1, 1, "a;b"}, {"T", 2, 1, 2, "it's \"x\""}}, "SteuerFallFeldWerteMem:T/1.1='a;b';T/1.2=\"it's \"x\"\""},
    };
    for (Fall const& fall : faelle) {
        speicher = std::make_unique<voba::test::OffenerSpeicher>(voba::test::ustIdentitaet());
        lege(fall.werte);
        EXPECT_EQ(dump(), fall.erwartet) << fall.name;
        EXPECT_EQ(dump(), dumpDurchNummern(*speicher)) << fall.name;
    }
}

TEST_F(DumpTest, LevelsWithoutATextWriteNothing) {
    speicher->put(key("G", 0, 2, 3), VobaNumber(1, 0), false);
    speicher->put(key("G", 5, 7, 1), VobaNumber(1, 0), false);
    EXPECT_EQ(dump(), "SteuerFallFeldWerteMem:");
    speicher->put(key("G", 5, 1, 1), VobaString("g"), false);
    speicher->put(key("T", 0, 1, 1), VobaString("t"), false);
    EXPECT_EQ(dump(), dumpDurchNummern(*speicher));
    EXPECT_NE(dump().find("G/1.1=g"), std::string::npos);
}

// Random keys over a few fields of both kinds of form, numbers small enough
// for the dump through every number.
TEST_F(DumpTest, AgreesWithTheDumpThroughEveryNumberOnRandomKeys) {
    std::mt19937 zufall(20240611);
    char const* const ids[] = {"T", "P", "N", "AK"};
    for (int runde = 0; runde < 20; ++runde) {
        speicher = std::make_unique<voba::test::OffenerSpeicher>(voba::test::ustIdentitaet());
        int const anzahl = std::uniform_int_distribution<int>(0, 60)(zufall);
        std::uniform_int_distribution<std::uint32_t> nummer(0, 12);
        for (int i = 0; i < anzahl; ++i) {
            VobaString const text = i % 7 == 0 ? VobaString("") : VobaString("w") + std::to_string(i);
            speicher->put(key(ids[zufall() % 4], nummer(zufall), nummer(zufall), nummer(zufall)), text, false);
        }
        EXPECT_EQ(dump(), dumpDurchNummern(*speicher)) << "round " << runde;
    }
}

namespace {

// The best of five dumps, in seconds.
double dumpZeit(SteuerFallFeldWerteMem const& speicher) {
    double beste = 1e9;
    for (int i = 0; i < 5; ++i) {
        auto const anfang = std::chrono::steady_clock::now();
        VobaString const text = speicher.toString();
        std::chrono::duration<double> const dauer = std::chrono::steady_clock::now() - anfang;
        EXPECT_FALSE(text.empty());
        beste = std::min(beste, dauer.count());
    }
    return beste;
}

}  // namespace

// The same number of values costs about the same to dump whatever their
// numbers: the limits leave a factor of 20 to a shared machine, where a
// dump through every number takes thousands of times as long.
TEST_F(DumpTest, CostsWhatTheValuesCostNotWhatTheirNumbersReach) {
    constexpr int FELDER = 300;
    auto const fuelle = [](SteuerFallFeldWerteMem& ziel, char const* form, std::uint32_t nummer) {
        for (int feld = 0; feld < FELDER; ++feld) {
            VobaString const id = VobaString(form) + std::to_string(feld);
            ziel.put(FeldSchluessel(nummer, id, nummer, nummer), VobaString("v"), false);
        }
    };
    for (int feld = 0; feld < FELDER; ++feld) info.feldInfo.felder["T" + std::to_string(feld)] = {'X', "ESt1A", false};
    voba::test::OffenerSpeicher klein(voba::test::ustIdentitaet());
    voba::test::OffenerSpeicher hoch(voba::test::ustIdentitaet());
    fuelle(klein, "T", 1);
    fuelle(hoch, "T", MAX);
    EXPECT_LT(dumpZeit(hoch), 20 * dumpZeit(klein) + 0.002);

    // A USB form: USB 0's pass looked at every USB for every instance number.
    voba::test::OffenerSpeicher usbFlach(voba::test::ustIdentitaet());
    voba::test::OffenerSpeicher usbHoch(voba::test::ustIdentitaet());
    for (std::uint32_t usb = 1; usb <= 4096; ++usb) {
        usbFlach.put(FeldSchluessel(usb, "P", 1, 1), VobaString("u"), false);
        usbHoch.put(FeldSchluessel(usb, "P", 1, 1), VobaString("u"), false);
    }
    usbFlach.put(FeldSchluessel(4096, "P", 2, 1), VobaString("u"), false);
    usbHoch.put(FeldSchluessel(4096, "P", MAX, 1), VobaString("u"), false);
    EXPECT_LT(dumpZeit(usbHoch), 20 * dumpZeit(usbFlach) + 0.002);
}
