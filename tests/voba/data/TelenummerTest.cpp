// The Telenummer: the utility library's random text as it comes, else three
// characters of the fallback alphabet that spell no blocked word.
#include "voba/data/Telenummer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <set>
#include <string>

using voba::VobaString;
using vobabasis::generiereTelenummer;

namespace {

constexpr char const* alphabet = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";

char const* const gesperrt[] = {
    "CDU", "CSU", "FDP", "SPD", "KPD", "DVU", "NPD", "PDS", "FAP", "REP", "GAL", "PKK", "RAF",
    "IRA", "SED", "FDJ", "DDR", "BND", "BGS", "MAD", "NSA", "FBI", "CIA", "KGB", "666", "SEX",
    "FKK", "BSE", "MKS", "SAU", "KLO", "LSD", "SOS", "ALT", "NEU", "EST", "LST", "UST", "YES",
};

bool istGesperrt(std::string const& text) {
    return std::find(std::begin(gesperrt), std::end(gesperrt), text) != std::end(gesperrt);
}

std::time_t gestellteZeit = 0;
std::time_t gestellteUhr(std::time_t* zeit) {
    if (zeit != nullptr) *zeit = gestellteZeit;
    return gestellteZeit;
}

VobaString wirftZahl(int) { throw 42; }
VobaString wirftSpeichermangel(int) { throw std::bad_alloc(); }
VobaString gibtGesperrtesWort(int) { return "CDU"; }
VobaString gibtLangenText(int) { return "abcdefg"; }
VobaString gibtLeerenText(int) { return ""; }

// One attempt of the fallback as the C runtime draws it after the seed.
std::string versuch() {
    std::string text;
    for (int i = 0; i < 3; ++i) text.push_back(alphabet[static_cast<unsigned>(std::rand()) % 34]);
    return text;
}

}  // namespace

TEST(Telenummer, TextOfTheRandomSourceIsReturnedUncheckedWhenItSucceeds) {
    struct Fall {
        vobabasis::ZufallsText quelle;
        char const* erwartet;
    } const faelle[] = {{gibtGesperrtesWort, "CDU"}, {gibtLangenText, "abcdefg"}, {gibtLeerenText, ""}};
    for (auto const& fall : faelle) {
        EXPECT_EQ(generiereTelenummer(fall.quelle, gestellteUhr), fall.erwartet);
    }
}

TEST(Telenummer, LibrarySourceGivesThreeCharacters) {
    EXPECT_EQ(generiereTelenummer().size(), 3U);
}

TEST(Telenummer, FallbackGivesThreeAlphabetCharactersAndNoBlockedWordForEveryFailure) {
    for (vobabasis::ZufallsText const quelle : {wirftZahl, wirftSpeichermangel}) {
        for (gestellteZeit = 0; gestellteZeit < 3000; ++gestellteZeit) {
            std::string const text = generiereTelenummer(quelle, gestellteUhr);
            ASSERT_EQ(text.size(), 3U) << gestellteZeit;
            EXPECT_EQ(text.find_first_not_of(alphabet), std::string::npos) << text;
            EXPECT_EQ(text.find_first_of("O0"), std::string::npos) << text;
            EXPECT_FALSE(istGesperrt(text)) << text;
        }
    }
}

TEST(Telenummer, FallbackDrawsAgainWithoutNewSeedWhenAnAttemptSpellsABlockedWord) {
    // A calendar time whose first attempt spells a blocked word.
    std::time_t zeit = 0;
    std::string zweiter;
    for (;; ++zeit) {
        std::srand(static_cast<unsigned>(zeit));
        if (!istGesperrt(versuch())) continue;
        do zweiter = versuch();
        while (istGesperrt(zweiter));
        break;
    }
    gestellteZeit = zeit;
    EXPECT_EQ(generiereTelenummer(wirftZahl, gestellteUhr), zweiter);
}

TEST(Telenummer, FallbacksInTheSameSecondSeedAlikeAndGiveTheSameText) {
    gestellteZeit = 1700000000;
    std::set<std::string> texte;
    for (int i = 0; i < 5; ++i) texte.insert(generiereTelenummer(wirftZahl, gestellteUhr));
    EXPECT_EQ(texte.size(), 1U);
}
