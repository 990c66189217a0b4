#include "support/TempHome.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/UtilServiceFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string_view>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using voba::VobaString;

TEST(PropertiesService, IsUtilityServiceOne) {
    EXPECT_NE(dynamic_cast<PropertiesService*>(UtilServiceFactory::getService(1)), nullptr);
    EXPECT_EQ(UtilServiceFactory::getService(1), UtilServiceFactory::getService(1));
    EXPECT_EQ(UtilServiceFactory::getService(2), nullptr);
    EXPECT_EQ(UtilServiceFactory::getService(-1), nullptr);
}

TEST(PropertiesService, LoadsSectionsAndKeysOfAnIniFile) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini",
                  "; comment\r\n[MESSAGEBOX]\r\nNo_Messageboxes=1\r\n\r\n# another\r\n[DUMP]\n TestFA = 9198 \n"
                  "Leer=\nTestFA=9201\n");
    PropertiesService service;
    VobaString const handle = service.load("vk.ini");
    ASSERT_EQ(handle, "vk.ini");
    EXPECT_TRUE(service.isLoaded(handle));
    struct Fall {
        char const* key;
        char const* wert;
    };
    Fall const faelle[] = {
        {"MESSAGEBOX.No_Messageboxes", "1"}, {"DUMP.TestFA", "9201"}, {"DUMP.Leer", ""},
        {"DUMP.Fehlt", ""},                  {"FEHLT.TestFA", ""},    {"TestFA", ""},
    };
    for (auto const& fall : faelle) EXPECT_EQ(service.get(handle, fall.key), fall.wert) << fall.key;
    EXPECT_EQ(service.get(handle, "DUMP.Fehlt", "0"), "0");
    EXPECT_EQ(service.get("unbekannt", "DUMP.TestFA", "x"), "x");
}

TEST(PropertiesService, SetAndSaveWriteTheFileBack) {
    voba::test::TempHome const home;
    home.schreibe("tdf.dii", "[DUMP]\nTestFA=1\n");
    PropertiesService service;
    VobaString const handle = service.load("tdf.dii");
    ASSERT_FALSE(handle.empty());
    EXPECT_TRUE(service.set(handle, "DUMP.TestFA", "2"));
    EXPECT_TRUE(service.set(handle, "VOBA.Betriebsmodus", "3"));
    EXPECT_FALSE(service.set(handle, "OhnePunkt", "3"));
    EXPECT_FALSE(service.set("unbekannt", "DUMP.TestFA", "3"));
    EXPECT_TRUE(service.save(handle));
    EXPECT_EQ(home.lese("tdf.dii"), "[DUMP]\r\nTestFA=2\r\n\r\n[VOBA]\r\nBetriebsmodus=3\r\n");

    PropertiesService wieder;
    VobaString const neu = wieder.load("tdf.dii");
    EXPECT_EQ(wieder.get(neu, "VOBA.Betriebsmodus"), "3");
    EXPECT_EQ(wieder.get(neu, "DUMP.TestFA"), "2");
    EXPECT_FALSE(wieder.save("unbekannt"));
}

TEST(PropertiesService, RefusesNamesWithPathsAndMissingFiles) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini", "[A]\nb=c\n");
    struct Fall {
        char const* name;
        bool erlaubt;
    };
    Fall const faelle[] = {
        {"vk.ini", true},  {"", false},        {"../vk.ini", false}, {"a/vk.ini", false},
        {"a\\vk.ini", false}, {"..", false},   {"vk..ini", false},   {"/etc/passwd", false},
    };
    PropertiesService service;
    for (auto const& fall : faelle) {
        EXPECT_EQ(PropertiesService::isErlaubterDateiName(fall.name), fall.erlaubt) << fall.name;
        if (!fall.erlaubt) {
            EXPECT_EQ(service.load(fall.name), "") << fall.name;
        }
    }
    EXPECT_EQ(service.load("fehlt.ini"), "");
    EXPECT_FALSE(service.isLoaded("fehlt.ini"));
}

TEST(PropertiesService, KeysBeforeTheFirstSectionHaveTheEmptySection) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini", "; comment\nX=oben\n[A]\nX=a\n");
    PropertiesService service;
    VobaString const handle = service.load("vk.ini");
    ASSERT_FALSE(handle.empty());
    std::map<VobaString, VobaString> const erwartet{{".X", "oben"}, {"A.X", "a"}};
    EXPECT_EQ(service.getAll(handle), erwartet);
    EXPECT_EQ(service.get(handle, ".X"), "oben");
    EXPECT_EQ(service.get(handle, "X"), "");

    EXPECT_TRUE(service.set(handle, ".Y", "neu"));
    EXPECT_TRUE(service.set(handle, "B.c", "1"));
    EXPECT_FALSE(service.set(handle, ".", "1"));
    EXPECT_FALSE(service.set(handle, ". Z", "1"));
    ASSERT_TRUE(service.save(handle));
    EXPECT_EQ(home.lese("vk.ini"), "X=oben\r\nY=neu\r\n\r\n[A]\r\nX=a\r\n\r\n[B]\r\nc=1\r\n");
}

TEST(PropertiesService, FindsEveryKeyThatItLists) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini", "[PLUGINS.V2]\nVerzeichnis=p\n[A]\nB.c=1\n[A.B]\nc=2\n[A]\nB.c=3\n[L]\n=leer\n");
    PropertiesService service;
    VobaString const handle = service.load("vk.ini");
    ASSERT_FALSE(handle.empty());
    auto const alle = service.getAll(handle);
    std::map<VobaString, VobaString> const erwartet {{"PLUGINS.V2.Verzeichnis", "p"}, {"A.B.c", "3"}, {"L.", "leer"}};
    EXPECT_EQ(alle, erwartet);
    for (auto const& [key, wert] : alle) EXPECT_EQ(service.get(handle, key, "fehlt"), wert) << key;

    EXPECT_TRUE(service.set(handle, "A.B.c", "4"));
    EXPECT_TRUE(service.set(handle, "N.X.y", "5"));
    EXPECT_EQ(service.get(handle, "N.X.y"), "5");
    ASSERT_TRUE(service.save(handle));
    PropertiesService wieder;
    auto const gelesen = wieder.getAll(wieder.load("vk.ini"));
    EXPECT_EQ(gelesen, service.getAll(handle));
    EXPECT_EQ(gelesen.at("A.B.c"), "4");
}

namespace {

// A properties file as a list of its sections in order, each with the keys
// whose first line lies in it, in order, with their last values.
class DateiModell {
public:
    DateiModell() : abschnitte{{"", {}}} {}

    void setze(std::string const& abschnitt, std::string const& name, std::string const& wert) {
        std::string const key = abschnitt + "." + name;
        if (auto const stelle = orte.find(key); stelle != orte.end()) {
            abschnitte[stelle->second.first].second[stelle->second.second].second = wert;
            return;
        }
        std::size_t const nummer = this->abschnitt(abschnitt);
        orte[key] = {nummer, abschnitte[nummer].second.size()};
        abschnitte[nummer].second.emplace_back(name, wert);
    }

    std::size_t abschnitt(std::string const& name) {
        for (std::size_t nummer = 0; nummer < abschnitte.size(); ++nummer) {
            if (abschnitte[nummer].first == name) return nummer;
        }
        abschnitte.push_back({name, {}});
        return abschnitte.size() - 1;
    }

    std::map<VobaString, VobaString> schluessel() const {
        std::map<VobaString, VobaString> alle;
        for (auto const& [abschnitt, eintraege] : abschnitte) {
            for (auto const& [name, wert] : eintraege) alle[abschnitt + "." + name] = wert;
        }
        return alle;
    }

    std::string gespeichert() const {
        std::string text;
        for (std::size_t nummer = 0; nummer < abschnitte.size(); ++nummer) {
            if (nummer != 0) text += (text.empty() ? "[" : "\r\n[") + abschnitte[nummer].first + "]\r\n";
            for (auto const& [name, wert] : abschnitte[nummer].second) text += name + "=" + wert + "\r\n";
        }
        return text;
    }

private:
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> abschnitte;
    std::map<std::string, std::pair<std::size_t, std::size_t>> orte;
};

}  // namespace

TEST(PropertiesService, SectionsAndNamesWithDotsGiveEachKeyOnceInItsFirstPlaceWithItsLastValue) {
    // Names that make the same keys in several ways.
    std::vector<std::string> const abschnitte{"a", "a.b", "a.b.c", "b", "a.b.c.d", "a.bc"};
    std::vector<std::string> const namen{"c", "b.c", "x", "b.c.x", "c.x", "d", "c.d", "b.c.d", "bc.d", "c.c"};
    voba::test::TempHome const home;
    for (unsigned saat = 1; saat <= 20; ++saat) {
        std::mt19937 zufall(saat);
        auto const eines = [&](std::vector<std::string> const& auswahl) { return auswahl[zufall() % auswahl.size()]; };
        DateiModell modell;
        std::string inhalt;
        std::string abschnitt;
        for (int zeile = 0; zeile < 300; ++zeile) {
            if (zufall() % 4 == 0) {
                abschnitt = eines(abschnitte);
                modell.abschnitt(abschnitt);
                inhalt += "[" + abschnitt + "]\n";
            } else {
                std::string const name = eines(namen);
                std::string const wert = std::to_string(zeile);
                modell.setze(abschnitt, name, wert);
                inhalt += name + "=" + wert + "\n";
            }
        }
        home.schreibe("vk.ini", inhalt);
        PropertiesService service;
        VobaString const handle = service.load("vk.ini");
        ASSERT_EQ(handle, "vk.ini");
        EXPECT_EQ(service.getAll(handle), modell.schluessel()) << saat;
        for (int satz = 0; satz < 30; ++satz) {
            std::string const key = eines(abschnitte) + "." + eines(namen);
            std::string const wert = "s" + std::to_string(satz);
            ASSERT_TRUE(service.set(handle, key, wert)) << key;
            // A new key goes to the section before its first dot.
            std::size_t const punkt = key.find('.');
            modell.setze(key.substr(0, punkt), key.substr(punkt + 1), wert);
        }
        EXPECT_EQ(service.getAll(handle), modell.schluessel()) << saat;
        ASSERT_TRUE(service.save(handle));
        EXPECT_EQ(home.lese("vk.ini"), modell.gespeichert()) << saat;
    }
}

TEST(PropertiesService, RefusesWhatWouldNotReadBackAsWritten) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini", "[A]\n[k=1\n");
    struct Fall {
        char const* key;
        char const* wert;
        bool angenommen;
    };
    Fall const faelle[] = {
        {"A.b", "x=y", true},        {"A.b", "[x]", true},       {"A.b", "", true},
        {"A.b", "a\nB.c=1", false},  {"A.b", "a\r", false},      {"A.b", " a", false},
        {"A.b", "a\t", false},       {"A.b=c", "1", false},      {"A.[b", "1", false},
        {"A.b]", "1", true},        {"A]\n[B.c", "1", false},   {"A[.b", "1", false},
        {"A.;b", "1", false},        {"A.#b", "1", false},       {"A. b", "1", false},
        {"A .b", "1", false},        {"A.b\r", "1", false},      {"A.[k", "2", true},
        {"A.[k", "2]", false},
    };
    for (auto const& fall : faelle) {
        PropertiesService service;
        VobaString const handle = service.load("vk.ini");
        ASSERT_FALSE(handle.empty());
        auto const vorher = service.getAll(handle);
        EXPECT_EQ(service.set(handle, fall.key, fall.wert), fall.angenommen) << fall.key << " = " << fall.wert;
        if (!fall.angenommen) {
            EXPECT_EQ(service.getAll(handle), vorher) << fall.key;
            continue;
        }
        ASSERT_TRUE(service.save(handle));
        PropertiesService wieder;
        EXPECT_EQ(wieder.getAll(wieder.load("vk.ini")), service.getAll(handle)) << fall.key << " = " << fall.wert;
        home.schreibe("vk.ini", "[A]\n[k=1\n");
    }
}

TEST(PropertiesService, LoadingWhatIsNoRegularFileFailsAtOnce) {
    // A named pipe would block a reading open until some writer came.
    for (bool const alsPipe : {false, true}) {
        voba::test::TempHome const home;
        std::filesystem::path const pfad = home.path() / "vk.ini";
        if (alsPipe) {
            ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(pfad);
        }
        PropertiesService service;
        EXPECT_EQ(service.load("vk.ini"), "") << alsPipe;
        EXPECT_FALSE(service.isLoaded("vk.ini")) << alsPipe;
    }
}

namespace {

std::vector<std::string> dateienIn(std::filesystem::path const& verzeichnis) {
    std::vector<std::string> namen;
    std::error_code error;
    for (auto const& eintrag : std::filesystem::directory_iterator(verzeichnis, error)) {
        namen.push_back(eintrag.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Lets writes beyond a few bytes fail with EFBIG, as on a full disk (also
// for root, who may write into any directory); restores limit and signal.
class VolleFestplatte {
public:
    VolleFestplatte() : signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &alt);
        rlimit neu = alt;
        neu.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~VolleFestplatte() {
        setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, signal);
    }
    VolleFestplatte(VolleFestplatte const&) = delete;
    VolleFestplatte& operator=(VolleFestplatte const&) = delete;

private:
    rlimit alt {};
    void (*signal)(int);
};

}  // namespace

TEST(PropertiesService, SaveReplacesTheFileInOneStepAndKeepsItsPermissions) {
    voba::test::TempHome const home;
    home.schreibe("tdf.dii", "[DUMP]\nTestFA=1\n");
    std::filesystem::permissions(home.path() / "tdf.dii", std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
    PropertiesService service;
    VobaString const handle = service.load("tdf.dii");
    ASSERT_TRUE(service.set(handle, "DUMP.TestFA", "2"));
    ASSERT_TRUE(service.save(handle));
    EXPECT_EQ(home.lese("tdf.dii"), "[DUMP]\r\nTestFA=2\r\n");
    EXPECT_EQ(std::filesystem::status(home.path() / "tdf.dii").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(dateienIn(home.path()), std::vector<std::string>{"tdf.dii"});
}

TEST(PropertiesService, FailedSaveAnswersFalseAndLeavesTheOldFile) {
    using Pfad = std::filesystem::path;
    struct Fall {
        char const* name;
        // Spoils the save in the home directory and saves.
        std::function<bool(Pfad const&, PropertiesService&, VobaString const&)> speichere;
        // Whether "vk.ini" is still there to hold its old text.
        bool alteDateiBleibt;
    };
    Fall const faelle[] = {
        {"disk full while writing",
         [](Pfad const&, PropertiesService& service, VobaString const& handle) {
             VolleFestplatte const voll;
             return service.save(handle);
         },
         true},
        {"a directory stands where the file is",
         [](Pfad const& home, PropertiesService& service, VobaString const& handle) {
             std::filesystem::remove(home / "vk.ini");
             std::filesystem::create_directories(home / "vk.ini" / "inhalt");
             return service.save(handle);
         },
         false},
        {"the home directory is gone",
         [](Pfad const& home, PropertiesService& service, VobaString const& handle) {
             std::filesystem::remove_all(home);
             bool const gespeichert = service.save(handle);
             std::filesystem::create_directory(home);
             return gespeichert;
         },
         false},
    };
    std::string const alt = "[VOBA]\nBetriebsmodus=3\n";
    for (auto const& fall : faelle) {
        voba::test::TempHome const home;
        home.schreibe("vk.ini", alt);
        PropertiesService service;
        VobaString const handle = service.load("vk.ini");
        ASSERT_FALSE(handle.empty());
        ASSERT_TRUE(service.set(handle, "VOBA.Betriebsmodus", "1"));
        ASSERT_TRUE(service.set(handle, "DUMP.ClearingStelle", "true"));

        EXPECT_FALSE(fall.speichere(home.path(), service, handle)) << fall.name;

        std::vector<std::string> dateien = dateienIn(home.path());
        std::erase(dateien, "vk.ini");
        EXPECT_EQ(dateien, std::vector<std::string>{}) << fall.name << ": no temporary file is left";
        if (fall.alteDateiBleibt) {
            EXPECT_EQ(home.lese("vk.ini"), alt) << fall.name;
        }
        EXPECT_EQ(service.get(handle, "VOBA.Betriebsmodus"), "1") << fall.name << ": the values stay loaded";
    }
}

namespace {

// Makes the named file a sparse file of that length: cheap whatever its size.
void machDuenneDatei(std::filesystem::path const& pfad, off_t laenge) {
    int const datei = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(datei, 0);
    EXPECT_EQ(::ftruncate(datei, laenge), 0);
    ::close(datei);
}

// Runs the check in a child process; true when it answered true, false also
// when it threw or ended otherwise.
bool imKindprozess(std::function<bool()> const& pruefung) {
    pid_t const prozess = ::fork();
    if (prozess == 0) {
        bool ok = false;
        try {
            ok = pruefung();
        } catch (...) {
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(prozess, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool mitAdressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

// The address space the process holds now, in bytes.
std::uint64_t belegterAdressraum() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t seiten = 0;
    statm >> seiten;
    return seiten * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

TEST(PropertiesService, AFileTooLargeToLoadIsRefusedWithoutAllocatingIt) {
    voba::test::TempHome const home;
    machDuenneDatei(home.path() / "vk.ini", off_t{64} << 30);
    PropertiesService service;
    VobaString handle = "x";
    EXPECT_NO_THROW(handle = service.load("vk.ini"));
    EXPECT_EQ(handle, "");
    EXPECT_FALSE(service.isLoaded("vk.ini"));
}

namespace {

constexpr off_t grenze = static_cast<off_t>(PropertiesService::groessteDateiLaenge);
constexpr std::string_view kopf = "[A]\nHEAD=1\n";
constexpr std::string_view schwanz = "\nEND=tail\n";

// A sparse file of that length with the head at its start and the tail at
// its end: zeros between them, and no disk for them.
void machDuenneDateiMitEnden(std::filesystem::path const& pfad, off_t laenge) {
    int const datei = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(datei, 0);
    EXPECT_EQ(::pwrite(datei, kopf.data(), kopf.size(), 0), static_cast<ssize_t>(kopf.size()));
    off_t const stelle = laenge - static_cast<off_t>(schwanz.size());
    EXPECT_EQ(::pwrite(datei, schwanz.data(), schwanz.size(), stelle), static_cast<ssize_t>(schwanz.size()));
    ::close(datei);
}

// The file's length and its last bytes.
std::pair<off_t, std::string> laengeUndEnde(std::filesystem::path const& pfad) {
    std::pair<off_t, std::string> ergebnis{-1, std::string(schwanz.size(), '\0')};
    int const datei = ::open(pfad.c_str(), O_RDONLY);
    if (datei < 0) return ergebnis;
    struct stat status {};
    if (::fstat(datei, &status) == 0) {
        ergebnis.first = status.st_size;
        off_t const stelle = std::max<off_t>(0, status.st_size - static_cast<off_t>(schwanz.size()));
        ergebnis.second.resize(static_cast<std::size_t>(std::max<ssize_t>(0, ::pread(datei, ergebnis.second.data(), ergebnis.second.size(), stelle))));
    }
    ::close(datei);
    return ergebnis;
}

}  // namespace

TEST(PropertiesService, AFileOfTheLongestLengthLoadsWhole) {
    voba::test::TempHome const home;
    machDuenneDateiMitEnden(home.path() / "vk.ini", grenze);
    PropertiesService service;
    VobaString const handle = service.load("vk.ini");
    ASSERT_EQ(handle, "vk.ini");
    EXPECT_EQ(service.get(handle, "A.HEAD"), "1");
    EXPECT_EQ(service.get(handle, "A.END"), "tail");
}

TEST(PropertiesService, ALongerFileIsRefusedAndLeftAsItIs) {
    // Beyond the limit, up to lengths whose bytes Linux returns in more than one read.
    for (off_t const laenge : {grenze + 1, grenze + (off_t{1} << 20), off_t{2147482990} + off_t{schwanz.size()},
                               off_t{0x7FFFFFFF}}) {
        voba::test::TempHome const home;
        std::filesystem::path const pfad = home.path() / "vk.ini";
        machDuenneDateiMitEnden(pfad, laenge);
        auto const vorher = laengeUndEnde(pfad);
        ASSERT_EQ(vorher, std::make_pair(laenge, std::string(schwanz)));
        PropertiesService service;
        EXPECT_EQ(service.load("vk.ini"), "") << laenge;
        EXPECT_FALSE(service.isLoaded("vk.ini")) << laenge;
        EXPECT_FALSE(service.set("vk.ini", "A.X", "1")) << laenge;
        EXPECT_FALSE(service.save("vk.ini")) << laenge;
        EXPECT_EQ(laengeUndEnde(pfad), vorher) << laenge;
    }
}

TEST(PropertiesService, ASetThatWouldGrowTheFilePastTheLimitIsRefused) {
    voba::test::TempHome const home;
    // Room for the key and value of one set, "A.X" and "1234567".
    machDuenneDateiMitEnden(home.path() / "vk.ini", grenze - 10);
    PropertiesService service;
    VobaString const handle = service.load("vk.ini");
    ASSERT_EQ(handle, "vk.ini");
    EXPECT_TRUE(service.set(handle, "A.X", "1234567"));
    EXPECT_FALSE(service.set(handle, "A.Y", ""));
    EXPECT_FALSE(service.set(handle, "A.X", "1"));
    EXPECT_EQ(service.get(handle, "A.X"), "1234567");
    EXPECT_EQ(service.get(handle, "A.Y", "none"), "none");
}

TEST(PropertiesService, ALoadThatRunsOutOfMemoryFailsLikeAnUnreadableFile) {
    if (mitAdressSanitizer()) GTEST_SKIP() << "the sanitizer's allocator does not answer a limit of the address space";
    voba::test::TempHome const home;
    // Within the length a load takes, but more than the limit leaves.
    machDuenneDatei(home.path() / "vk.ini", grenze);
    EXPECT_TRUE(imKindprozess([] {
        rlimit grenze{};
        grenze.rlim_cur = grenze.rlim_max = belegterAdressraum() + (std::uint64_t{8} << 20);
        if (::setrlimit(RLIMIT_AS, &grenze) != 0) return false;
        PropertiesService service;
        return service.load("vk.ini").empty() && !service.isLoaded("vk.ini");
    }));
}

namespace {

// What a properties file reads as.
std::map<VobaString, VobaString> geleseneSchluessel(voba::test::TempHome const& home, std::string const& inhalt) {
    home.schreibe("vk.ini", inhalt);
    PropertiesService service;
    return service.getAll(service.load("vk.ini"));
}

}  // namespace

TEST(PropertiesService, ALineEndsAtLineFeedAtCarriageReturnLineFeedOrAtALoneCarriageReturn) {
    voba::test::TempHome const home;
    std::map<VobaString, VobaString> const erwartet{{".o", "1"}, {"S.k", "v"}, {"S.j", "w"}, {"T.k", "x"}};
    for (std::string const inhalt : {"o=1\n[S]\nk=v\nj=w\n[T]\nk=x\n", "o=1\r\n[S]\r\nk=v\r\nj=w\r\n[T]\r\nk=x\r\n",
                                     "o=1\r[S]\rk=v\rj=w\r[T]\rk=x\r", "o=1\r[S]\r\nk=v\nj=w\r\r\n\n[T]\rk=x",
                                     "o=1\r\n\r[S]\r; comment\rk=v\r\rj=w\n[T]\r\nk=x"}) {
        EXPECT_EQ(geleseneSchluessel(home, inhalt), erwartet) << inhalt;
    }
}

TEST(PropertiesService, ALeadingByteOrderMarkIsSkippedAndNeverWritten) {
    std::string const bom = "\xEF\xBB\xBF";
    struct Fall {
        std::string inhalt;
        std::map<VobaString, VobaString> erwartet;
    };
    Fall const faelle[] = {
        {bom + "[S]\r\nk=v\r\n", {{"S.k", "v"}}},
        {bom + "[S]\rk=v\r", {{"S.k", "v"}}},
        {bom + "o=1\n[S]\nk=v\n", {{".o", "1"}, {"S.k", "v"}}},
        // Only the file's start counts: elsewhere the bytes belong to the line.
        {"[S]\n" + bom + "k=v\n", {{"S." + bom + "k", "v"}}},
        {"\n" + bom + "k=v\n", {{"." + bom + "k", "v"}}},
    };
    for (auto const& fall : faelle) {
        voba::test::TempHome const home;
        EXPECT_EQ(geleseneSchluessel(home, fall.inhalt), fall.erwartet) << fall.inhalt;
        PropertiesService service;
        VobaString const handle = service.load("vk.ini");
        ASSERT_TRUE(service.set(handle, "S.neu", "1"));
        ASSERT_TRUE(service.save(handle));
        std::string const gespeichert = home.lese("vk.ini");
        EXPECT_NE(gespeichert.rfind(bom, 0), 0u) << gespeichert;
        auto mitNeu = fall.erwartet;
        mitNeu.emplace("S.neu", "1");
        EXPECT_EQ(geleseneSchluessel(home, gespeichert), mitNeu) << fall.inhalt;
    }
}

TEST(PropertiesService, ANewNameWithBracketsInsideReadsBackAndSurvivesALaterSave) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini", "[S]\r\na=1\r\n");
    struct Fall {
        char const* key;
        bool angenommen;
    };
    Fall const faelle[] = {{"S.k]x", true}, {"S.k[x", true}, {"S.k]", true}, {"S.a[b]c", true},
                           {"S.[k", false}, {"S.[k]", false}, {"S]x.k", false}, {"S[.k", false}};
    PropertiesService service;
    VobaString const handle = service.load("vk.ini");
    for (auto const& fall : faelle) EXPECT_EQ(service.set(handle, fall.key, "v"), fall.angenommen) << fall.key;
    ASSERT_TRUE(service.save(handle));
    std::map<VobaString, VobaString> const erwartet{
        {"S.a", "1"}, {"S.k]x", "v"}, {"S.k[x", "v"}, {"S.k]", "v"}, {"S.a[b]c", "v"}};
    {
        PropertiesService wieder;
        VobaString const neu = wieder.load("vk.ini");
        EXPECT_EQ(wieder.getAll(neu), erwartet);
        ASSERT_TRUE(wieder.set(neu, "S.a", "2"));
        ASSERT_TRUE(wieder.save(neu));
    }
    auto nachZweitemSpeichern = erwartet;
    nachZweitemSpeichern["S.a"] = "2";
    EXPECT_EQ(geleseneSchluessel(home, home.lese("vk.ini")), nachZweitemSpeichern);
}

namespace {

// Names whose full keys ("prefix" + name) the hash of the standard library
// puts into one window of 64 places of any table of up to 65,536 places.
std::vector<std::string> gleichGestreuteNamen(std::string const& praefix, std::size_t anzahl) {
    std::vector<std::string> namen;
    std::string kandidat = praefix;
    for (std::uint64_t nummer = 0; namen.size() < anzahl; ++nummer) {
        kandidat.resize(praefix.size());
        kandidat += 'n';
        kandidat += std::to_string(nummer);
        auto const hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(kandidat));
        if ((hash & 0xFFFF) < 64) namen.push_back(kandidat.substr(praefix.size()));
    }
    return namen;
}

std::vector<std::string> gewoehnlicheNamen(std::size_t anzahl) {
    std::vector<std::string> namen;
    for (std::size_t nummer = 0; nummer < anzahl; ++nummer) namen.push_back("n" + std::to_string(nummer));
    return namen;
}

// The shortest of a few loads of the text, in seconds.
double ladezeit(voba::test::TempHome const& home, std::string const& inhalt) {
    home.schreibe("vk.ini", inhalt);
    PropertiesService service;
    double kuerzeste = 1e9;
    for (int runde = 0; runde < 5; ++runde) {
        auto const anfang = std::chrono::steady_clock::now();
        VobaString const handle = service.load("vk.ini");
        kuerzeste = std::min(kuerzeste, std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
        EXPECT_EQ(handle, "vk.ini");
    }
    return kuerzeste;
}

}  // namespace

TEST(PropertiesService, CraftedKeysOrSectionsLoadWithinASmallFactorOfOrdinaryOnes) {
    constexpr std::size_t anzahl = 20000;
    struct Fall {
        char const* name;
        std::string (*datei)(std::vector<std::string> const& namen);
        std::vector<std::string> gestreut;
    };
    auto const alsSchluessel = [](std::vector<std::string> const& namen) {
        std::string inhalt = "[S]\n";
        for (auto const& name : namen) inhalt += name + "=1\n";
        return inhalt;
    };
    auto const alsAbschnitte = [](std::vector<std::string> const& namen) {
        std::string inhalt;
        for (auto const& name : namen) inhalt += "[" + name + "]\nk=1\n";
        return inhalt;
    };
    Fall const faelle[] = {{"keys", alsSchluessel, gleichGestreuteNamen("S.", anzahl)},
                           {"sections", alsAbschnitte, gleichGestreuteNamen("", anzahl)}};
    voba::test::TempHome const home;
    for (auto const& fall : faelle) {
        double const gewoehnlich = ladezeit(home, fall.datei(gewoehnlicheNamen(anzahl)));
        double const gestreut = ladezeit(home, fall.datei(fall.gestreut));
        // Crowding all of them into one window costs a factor of hundreds.
        EXPECT_LT(gestreut, 10 * gewoehnlich + 0.005) << fall.name << ": " << gestreut << " s against " << gewoehnlich << " s";
    }
}

TEST(PropertiesService, TheKeysOfALongSectionNameLoadWithinASmallFactorOfThoseOfAShortOne) {
    std::string schluessel;
    for (auto const& name : gewoehnlicheNamen(5000)) schluessel += name + "=1\n";
    voba::test::TempHome const home;
    double const kurz = ladezeit(home, "[S]\n" + schluessel);
    double const lang = ladezeit(home, "[" + std::string(1 << 20, 'S') + "]\n" + schluessel);
    // Reading the section's name again for each key costs a factor of thousands.
    EXPECT_LT(lang, 10 * kurz + 0.005) << lang << " s against " << kurz << " s";
}

TEST(PropertiesService, KeysGivenAgainUnderALongSectionNameLoadWithinASmallFactorOfThoseOfAShortOne) {
    constexpr int anzahl = 20000;
    struct Fall {
        char const* name;
        std::string (*datei)(std::string const& abschnitt);
    };
    Fall const faelle[] = {
        {"one key again and again in its section",
         [](std::string const& abschnitt) {
             std::string inhalt = "[" + abschnitt + "]\n";
             for (int zeile = 0; zeile < anzahl; ++zeile) inhalt += "K=1\n";
             return inhalt;
         }},
        {"one key again and again in a section of a longer name",
         [](std::string const& abschnitt) {
             std::string inhalt = "[S]\n" + abschnitt + ".K=1\n[S." + abschnitt + "]\n";
             for (int zeile = 0; zeile < anzahl; ++zeile) inhalt += "K=1\n";
             return inhalt;
         }},
        {"each key once more in a section of a longer name",
         [](std::string const& abschnitt) {
             std::string inhalt = "[" + abschnitt + "]\n";
             for (int zeile = 0; zeile < anzahl; ++zeile) inhalt += "K." + std::to_string(zeile) + "=1\n";
             inhalt += "[" + abschnitt + ".K]\n";
             for (int zeile = 0; zeile < anzahl; ++zeile) inhalt += std::to_string(zeile) + "=2\n";
             return inhalt;
         }},
        {"each key once more in a section of a shorter name",
         [](std::string const& abschnitt) {
             std::string inhalt = "[" + abschnitt + ".K]\n";
             for (int zeile = 0; zeile < anzahl; ++zeile) inhalt += std::to_string(zeile) + "=1\n";
             inhalt += "[" + abschnitt + "]\n";
             for (int zeile = 0; zeile < anzahl; ++zeile) inhalt += "K." + std::to_string(zeile) + "=2\n";
             return inhalt;
         }},
    };
    voba::test::TempHome const home;
    for (auto const& fall : faelle) {
        double const kurz = ladezeit(home, fall.datei("T"));
        double const lang = ladezeit(home, fall.datei(std::string(1 << 20, 'T')));
        // Comparing the long name again for each line costs a factor of hundreds.
        EXPECT_LT(lang, 10 * kurz + 0.005) << fall.name << ": " << lang << " s against " << kurz << " s";
    }
}
