#include "support/TempHome.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/UtilServiceFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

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
        {"A.b]", "1", false},        {"A]\n[B.c", "1", false},   {"A[.b", "1", false},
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
