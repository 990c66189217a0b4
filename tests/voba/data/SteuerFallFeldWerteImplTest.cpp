#include "SpeicherFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using voba::VobaString;
using voba::test::SpeicherTest;

namespace {

struct Aufruf {
    int listener;
    std::string alt;
    std::string neu;
    bool operator==(Aufruf const&) const = default;
};

class ProtokollListener : public SteuerFallFeldWerte::FeldWertListener {
public:
    ProtokollListener(int nummer, std::vector<Aufruf>& protokoll, bool zustimmung = true, bool werfen = false,
                      bool* geloescht = nullptr)
        : nummer(nummer), protokoll(protokoll), zustimmung(zustimmung), werfen(werfen), geloescht(geloescht) {}
    ~ProtokollListener() override {
        if (geloescht != nullptr) *geloescht = true;
    }
    bool neuerWert(FeldSchluessel const&, VobaString const& alt, VobaString const& neu) override {
        protokoll.push_back({nummer, alt, neu});
        if (werfen) throw std::runtime_error("listener");
        return zustimmung;
    }

private:
    int nummer;
    std::vector<Aufruf>& protokoll;
    bool zustimmung;
    bool werfen;
    bool* geloescht;
};

}  // namespace

TEST_F(SpeicherTest, TheUnchangedMarkFallsWithTheFirstNewOrReplacedValueOnly) {
    EXPECT_FALSE(speicher->put(key("G"), VobaNumber(0), false));
    EXPECT_TRUE(speicher->isUnveraendert());
    EXPECT_TRUE(speicher->put(key("T"), VobaString("a"), false));
    EXPECT_FALSE(speicher->isUnveraendert());

    voba::test::OffenerSpeicher zweiter(voba::test::ustIdentitaet());
    zweiter.doPut(key("T"), VobaString("a"), false);
    EXPECT_TRUE(zweiter.put(key("T"), VobaString("a"), true));
    EXPECT_FALSE(zweiter.put(key("T"), VobaString("b"), false));
    EXPECT_TRUE(zweiter.isUnveraendert());
}

TEST_F(SpeicherTest, ALockedStoreRefusesAndCountsPutsAndIgnoreMarksButStillAnswers) {
    speicher->put(key("T"), VobaString("a"), false);
    speicher->setGesperrt(true);
    EXPECT_FALSE(speicher->put(key("T"), VobaString("b"), true));
    EXPECT_FALSE(speicher->put(key("N"), VobaNumber(1), true));
    EXPECT_FALSE(speicher->put(key("X"), VobaString("c"), true));
    speicher->setIgnoriereKennzahl(key("T"), true);
    EXPECT_EQ(speicher->getAbgewieseneAenderungen(), 4U);
    EXPECT_FALSE(speicher->ignoriereKennzahl(key("T")));
    bool gefunden = false;
    EXPECT_EQ(speicher->getWert(gefunden, "T", 1, 1), "a");
    auto* namen = speicher->getFeldNamenIterator();
    namen->next();
    EXPECT_FALSE(namen->isGueltig());
    speicher->setGesperrt(false);
    EXPECT_TRUE(speicher->put(key("T"), VobaString("b"), true));
}

TEST_F(SpeicherTest, ListenersAreRegisteredOnceAndOwnedOnlyWhenAskedFor) {
    std::vector<Aufruf> protokoll;
    bool fremdGeloescht = false;
    bool eigenGeloescht = false;
    bool entferntGeloescht = false;
    ProtokollListener fremd(1, protokoll, true, false, &fremdGeloescht);
    auto* eigen = new ProtokollListener(2, protokoll, true, false, &eigenGeloescht);
    auto* entfernt = new ProtokollListener(3, protokoll, true, false, &entferntGeloescht);
    EXPECT_TRUE(speicher->addFeldWertListener(&fremd, false));
    EXPECT_FALSE(speicher->addFeldWertListener(&fremd, true));
    EXPECT_TRUE(speicher->addFeldWertListener(eigen, true));
    EXPECT_TRUE(speicher->addFeldWertListener(entfernt, true));
    EXPECT_TRUE(speicher->addFeldWertListener(nullptr, true));
    EXPECT_FALSE(speicher->addFeldWertListener(nullptr, false));
    EXPECT_TRUE(speicher->removeFeldWertListener(entfernt));
    EXPECT_FALSE(speicher->removeFeldWertListener(entfernt));
    EXPECT_TRUE(speicher->put(key("T"), VobaString("a"), false));
    EXPECT_TRUE(protokoll.empty());
    speicher.reset();
    EXPECT_FALSE(fremdGeloescht);
    EXPECT_TRUE(eigenGeloescht);
    EXPECT_FALSE(entferntGeloescht);
    delete entfernt;
}

TEST_F(SpeicherTest, AVetoStopsTheNotificationAndTellsTheEarlierListenersTheChangeBack) {
    struct Fall {
        int vetoVon;  // 0: nobody
        bool werfen;
        bool ergebnis;
        std::vector<Aufruf> aufrufe;
    };
    Fall const faelle[] = {
        {0, false, true, {{1, "a", "b"}, {2, "a", "b"}, {3, "a", "b"}, {4, "a", "b"}}},
        {1, false, false, {{1, "a", "b"}}},
        {3, false, false, {{1, "a", "b"}, {2, "a", "b"}, {3, "a", "b"}, {1, "b", "a"}, {2, "b", "a"}}},
        {2, true, false, {{1, "a", "b"}, {2, "a", "b"}, {1, "b", "a"}}},
    };
    for (Fall const& fall : faelle) {
        voba::test::OffenerSpeicher werte(voba::test::ustIdentitaet());
        std::vector<Aufruf> protokoll;
        std::vector<std::unique_ptr<ProtokollListener>> listener;
        werte.addFeldWertListener(nullptr, false);
        for (int nummer = 1; nummer <= 4; ++nummer) {
            bool const veto = nummer == fall.vetoVon;
            listener.push_back(std::make_unique<ProtokollListener>(nummer, protokoll, !veto, veto && fall.werfen));
            werte.addFeldWertListener(listener.back().get(), false);
        }
        EXPECT_EQ(werte.informiereListener(key("T"), "a", "b"), fall.ergebnis) << fall.vetoVon;
        EXPECT_EQ(protokoll, fall.aufrufe) << fall.vetoVon;
        EXPECT_FALSE(werte.existiertFeld(0, "T", 1, 1));
    }
    EXPECT_TRUE(speicher->informiereListener(key("T"), "a", "b"));
}

namespace {

// A listener that changes the store's registrations while it is asked.
class UmmeldenderListener : public SteuerFallFeldWerte::FeldWertListener {
public:
    UmmeldenderListener(int nummer, std::vector<Aufruf>& protokoll, SteuerFallFeldWerteImpl& werte, bool zustimmung)
        : nummer(nummer), protokoll(protokoll), werte(werte), zustimmung(zustimmung) {}
    bool neuerWert(FeldSchluessel const&, VobaString const& alt, VobaString const& neu) override {
        protokoll.push_back({nummer, alt, neu});
        if (entfernen != nullptr) werte.removeFeldWertListener(entfernen);
        if (anmelden != nullptr) werte.addFeldWertListener(anmelden, false);
        return zustimmung;
    }
    FeldWertListener* entfernen = nullptr;
    FeldWertListener* anmelden = nullptr;

private:
    int nummer;
    std::vector<Aufruf>& protokoll;
    SteuerFallFeldWerteImpl& werte;
    bool zustimmung;
};

// Removes itself from its store when it is deleted.
class AbmeldenderListener : public SteuerFallFeldWerte::FeldWertListener {
public:
    explicit AbmeldenderListener(SteuerFallFeldWerteImpl& werte) : werte(werte) {}
    ~AbmeldenderListener() override { werte.removeFeldWertListener(this); }
    bool neuerWert(FeldSchluessel const&, VobaString const&, VobaString const&) override { return true; }

private:
    SteuerFallFeldWerteImpl& werte;
};

}  // namespace

TEST(ListenerUmmeldung, ListenersRemovedWhileAskedAreAskedNoMoreAndNewOnesNotThisTime) {
    struct Fall {
        char const* was;
        int entferntVon, entfernt;  // listener numbers 1 to 3; 0: none
        int vetoVon;
        bool ergebnis;
        std::vector<Aufruf> aufrufe;
    };
    Fall const faelle[] = {
        {"the first removes itself", 1, 1, 0, true, {{1, "a", "b"}, {2, "a", "b"}, {3, "a", "b"}}},
        {"the first removes itself, the third vetoes", 1, 1, 3, false,
         {{1, "a", "b"}, {2, "a", "b"}, {3, "a", "b"}, {2, "b", "a"}}},
        {"the second removes itself and vetoes", 2, 2, 2, false, {{1, "a", "b"}, {2, "a", "b"}, {1, "b", "a"}}},
        {"the first removes the second", 1, 2, 0, true, {{1, "a", "b"}, {3, "a", "b"}}},
        {"the second removes the first, the third vetoes", 2, 1, 3, false,
         {{1, "a", "b"}, {2, "a", "b"}, {3, "a", "b"}, {2, "b", "a"}}},
    };
    for (Fall const& fall : faelle) {
        voba::test::OffenerSpeicher werte(voba::test::ustIdentitaet());
        std::vector<Aufruf> protokoll;
        std::vector<std::unique_ptr<UmmeldenderListener>> listener;
        for (int nummer = 1; nummer <= 3; ++nummer) {
            listener.push_back(std::make_unique<UmmeldenderListener>(nummer, protokoll, werte, nummer != fall.vetoVon));
            werte.addFeldWertListener(listener.back().get(), false);
        }
        listener[fall.entferntVon - 1]->entfernen = listener[fall.entfernt - 1].get();
        EXPECT_EQ(werte.informiereListener(FeldSchluessel(0, "T", 1, 1), "a", "b"), fall.ergebnis) << fall.was;
        EXPECT_EQ(protokoll, fall.aufrufe) << fall.was;
        EXPECT_FALSE(werte.removeFeldWertListener(listener[fall.entfernt - 1].get())) << fall.was;
    }
}

TEST(ListenerUmmeldung, AListenerRegisteredWhileTheListenersAreAskedIsAskedFromTheNextChangeOn) {
    voba::test::OffenerSpeicher werte(voba::test::ustIdentitaet());
    std::vector<Aufruf> protokoll;
    UmmeldenderListener erster(1, protokoll, werte, true);
    UmmeldenderListener neuer(2, protokoll, werte, true);
    erster.anmelden = &neuer;
    werte.addFeldWertListener(&erster, false);
    EXPECT_TRUE(werte.informiereListener(FeldSchluessel(0, "T", 1, 1), "a", "b"));
    EXPECT_EQ(protokoll, (std::vector<Aufruf>{{1, "a", "b"}}));
    EXPECT_TRUE(werte.informiereListener(FeldSchluessel(0, "T", 1, 1), "b", "c"));
    EXPECT_EQ(protokoll.back(), (Aufruf{2, "b", "c"}));
}

TEST(ListenerUmmeldung, AnOwnedListenerThatRemovesItselfWhenDeletedIsDeletedOnceWithTheStore) {
    auto werte = std::make_unique<voba::test::OffenerSpeicher>(voba::test::ustIdentitaet());
    EXPECT_TRUE(werte->addFeldWertListener(new AbmeldenderListener(*werte), true));
    EXPECT_TRUE(werte->addFeldWertListener(new AbmeldenderListener(*werte), true));
    werte.reset();  // the sanitizer run checks: no use after free, nothing leaks
}
