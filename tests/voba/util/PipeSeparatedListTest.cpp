#include "voba/util/PipeSeparatedList.h"

#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

#include <functional>
#include <list>
#include <memory>
#include <vector>

using voba::VobaString;
using Eintraege = std::vector<VobaString>;

namespace {

Eintraege eintraegeVon(PipeSeparatedList& liste) {
    Eintraege eintraege;
    for (int i = 0; i < liste.getSize(); ++i) eintraege.push_back(liste.getElementAt(i));
    return eintraege;
}

}  // namespace

TEST(PipeSeparatedList, TextSplitsAtEachSeparator) {
    struct Fall {
        char const* text;
        Eintraege eintraege;
    };
    std::vector<Fall> const faelle {
        {"", {}},
        {"abc", {"abc"}},
        {"a|b|c", {"a", "b", "c"}},
        {"a||b", {"a", "", "b"}},
        {" a | b ", {" a ", " b "}},
        {"Frankreich: Paris|Polen: Warschau, Krakau", {"Frankreich: Paris", "Polen: Warschau, Krakau"}},
    };
    for (Fall const& fall : faelle) {
        PipeSeparatedList ausText{VobaString(fall.text)};
        PipeSeparatedList ausCText(fall.text);
        EXPECT_EQ(eintraegeVon(ausText), fall.eintraege) << fall.text;
        EXPECT_EQ(eintraegeVon(ausCText), fall.eintraege) << fall.text;
    }
}

TEST(PipeSeparatedList, NoEntryIsTheSeparator) {
    for (char const* text : {"|", "||", "a|", "|a", "a|||b"}) {
        PipeSeparatedList liste(text);
        EXPECT_EQ(liste.indexOf("|"), -1) << text;
    }
}

TEST(PipeSeparatedList, NullTextGivesEmptyList) {
    PipeSeparatedList liste(static_cast<char const*>(nullptr));
    EXPECT_EQ(liste.getSize(), 0);
    EXPECT_EQ(liste.toString(), "");
}

TEST(PipeSeparatedList, SplitTextJoinsBackUnchanged) {
    for (char const* text : {"", "abc", "a|b|c", "a||b", "Kind|Ehegatte"}) {
        PipeSeparatedList liste(text);
        EXPECT_EQ(liste.toString(), text);
    }
}

TEST(PipeSeparatedList, WrittenListReadsBackButForTheEmptyEntriesWritingDrops) {
    using namespace std::string_literals;
    struct Fall {
        std::string text;
        Eintraege gelesen;
        Eintraege wiederGelesen;  // the entries of the written text
    };
    std::vector<Fall> const faelle {
        // Found by fuzzing: a last empty entry is written as a final separator.
        {"a\0|b||"s, {VobaString("a\0"s), "b", ""}, {VobaString("a\0"s), "b"}},
        {"|a||", {"", "a", ""}, {"a"}},
        {"a|||", {"a", "", ""}, {"a", ""}},
        {"||", {"", ""}, {}},
    };
    for (Fall const& fall : faelle) {
        PipeSeparatedList liste{VobaString(fall.text)};
        EXPECT_EQ(eintraegeVon(liste), fall.gelesen) << testing::PrintToString(fall.text);
        PipeSeparatedList wieder(liste.toString());
        EXPECT_EQ(eintraegeVon(wieder), fall.wiederGelesen) << testing::PrintToString(fall.text);
    }
}

TEST(PipeSeparatedList, SeparatorFollowsOnlyNonEmptyText) {
    struct Fall {
        Eintraege eintraege;
        char const* text;
    };
    std::vector<Fall> const faelle {
        {{}, ""},
        {{"a", "b", "c"}, "a|b|c"},
        {{"", "a"}, "a"},
        {{"a", ""}, "a|"},
        {{"a", "", "b"}, "a||b"},
        {{"", ""}, ""},
        {{"", "", "a", "", "b"}, "a||b"},
        {{"a|b"}, "a|b"},
    };
    for (Fall const& fall : faelle) {
        PipeSeparatedList ausVektor(fall.eintraege);
        PipeSeparatedList ausListe(std::list<VobaString>(fall.eintraege.begin(), fall.eintraege.end()));
        EXPECT_EQ(ausVektor.toString(), fall.text);
        EXPECT_EQ(ausListe.toString(), fall.text);
        EXPECT_EQ(eintraegeVon(ausVektor), fall.eintraege);
        EXPECT_EQ(eintraegeVon(ausListe), fall.eintraege);
    }
}

TEST(PipeSeparatedList, IndexOutOfRangeGivesEmptyText) {
    PipeSeparatedList liste("a|b");
    EXPECT_EQ(liste.getElementAt(-1), "");
    EXPECT_EQ(liste.getElementAt(2), "");
    EXPECT_EQ(liste.getElementAt(1), "b");
    PipeSeparatedList leer("");
    EXPECT_EQ(leer.getElementAt(0), "");
}

TEST(PipeSeparatedList, IndexOfFindsFirstExactEntry) {
    struct Fall {
        Eintraege eintraege;
        char const* gesucht;
        int index;
    };
    std::vector<Fall> const faelle {
        {{"a", "b", "c"}, "b", 1},
        {{"a", "b", "c"}, "d", -1},
        {{"a", "b", "c"}, "B", -1},
        {{"a", "b", "c"}, "b ", -1},
        {{"a", "b", "c"}, "", -1},
        {{"x", "", ""}, "", 1},
        {{"a", "b", "a", "b"}, "b", 1},
        {{}, "", -1},
        {{}, "a", -1},
    };
    for (Fall const& fall : faelle) {
        PipeSeparatedList liste(fall.eintraege);
        EXPECT_EQ(liste.indexOf(fall.gesucht), fall.index) << fall.gesucht;
    }
}

TEST(PipeSeparatedList, ArrayEndsAtFirstEmptyOrEndeElement) {
    struct Fall {
        std::vector<VobaString> array;
        Eintraege eintraege;
    };
    std::vector<Fall> const faelle {
        {{"x", "ENDE", "y", "ENDE"}, {"x"}},
        {{"x", "", "y", "ENDE"}, {"x"}},
        {{"ENDE"}, {}},
        {{""}, {}},
        {{"Ende", "ende", "ENDE "," ENDE", "ENDE"}, {"Ende", "ende", "ENDE ", " ENDE"}},
    };
    for (Fall const& fall : faelle) {
        PipeSeparatedList liste(fall.array.data());
        EXPECT_EQ(eintraegeVon(liste), fall.eintraege);
    }
    PipeSeparatedList ohneArray(static_cast<VobaString const*>(nullptr));
    EXPECT_EQ(ohneArray.getSize(), 0);
}

TEST(PipeSeparatedList, ReturnedContainersAreCopies) {
    PipeSeparatedList liste("a|b");
    std::vector<VobaString> vektor = liste.getVector();
    std::list<VobaString> kette = liste.getList();
    EXPECT_EQ(vektor, (Eintraege {"a", "b"}));
    EXPECT_EQ(kette, (std::list<VobaString> {"a", "b"}));
    vektor[0] = "z";
    vektor.push_back("c");
    kette.clear();
    EXPECT_EQ(liste.toString(), "a|b");

    PipeSeparatedList leer("");
    EXPECT_TRUE(leer.getVector().empty());
    EXPECT_TRUE(leer.getList().empty());
}

TEST(PipeSeparatedList, OwnerDeletesThroughManagedVobaObject) {
    std::unique_ptr<ManagedVobaObject> objekt(new PipeSeparatedList("a|b"));
    EXPECT_NE(dynamic_cast<PipeSeparatedList*>(objekt.get()), nullptr);
}

TEST(PipeSeparatedList, TracesNameTheCallAndItsArgument) {
    LogCapture capture("vobabasis.voba.util.PipeSeparatedList");
    {
        PipeSeparatedList liste("a|b");
        liste.getElementAt(3);
        liste.indexOf("b");
    }
    std::vector<VobaString> const erwartet {
        "Beginn Konstruktor PipeSeparatedList(\"a|b\")",
        "Ende Konstruktor PipeSeparatedList",
        "Beginn Methode getElementAt(3)",
        "Ende Methode getElementAt(3)",
        "Beginn Methode indexOf(b)",
        "Beginn Methode getSize()",
        "Ende Methode getSize()",
        "Beginn Methode getElementAt(0)",
        "Ende Methode getElementAt(0)",
        "Beginn Methode getElementAt(1)",
        "Ende Methode getElementAt(1)",
        "Ende Methode indexOf(b)",
        "Beginn Destruktor ~PipeSeparatedList()",
        "Ende Destruktor ~PipeSeparatedList()",
    };
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
}

TEST(PipeSeparatedList, NoTracesWhenDebugIsOff) {
    LogCapture capture("vobabasis.voba.util.PipeSeparatedList", LogLevel::Info);
    PipeSeparatedList liste("a|b");
    liste.toString();
    EXPECT_TRUE(capture.getZeilen().empty());
}

TEST(PipeSeparatedList, JoiningAndCopyingTraceTheReadsTheyMake) {
    std::vector<VobaString> const leseSpur {
        "Beginn Methode getSize()",        "Ende Methode getSize()",
        "Beginn Methode getElementAt(0)",  "Ende Methode getElementAt(0)",
        "Beginn Methode getElementAt(1)",  "Ende Methode getElementAt(1)",
    };
    auto umschlossen = [&](VobaString const& methode) {
        std::vector<VobaString> spur {"Beginn Methode " + methode};
        spur.insert(spur.end(), leseSpur.begin(), leseSpur.end());
        spur.push_back("Ende Methode " + methode);
        return spur;
    };
    struct Fall {
        char const* name;
        std::function<void(PipeSeparatedList&)> aufruf;
        std::vector<VobaString> spur;
    };
    std::vector<Fall> const faelle {
        {"getSize", [](PipeSeparatedList& l) { l.getSize(); },
         {"Beginn Methode getSize()", "Ende Methode getSize()"}},
        {"toString", [](PipeSeparatedList& l) { l.toString(); }, umschlossen("toString()")},
        {"getList", [](PipeSeparatedList& l) { l.getList(); }, umschlossen("getList()")},
        {"getVector", [](PipeSeparatedList& l) { l.getVector(); },
         {"Beginn Methode getVector()", "Ende Methode getVector()"}},
    };
    for (Fall const& fall : faelle) {
        PipeSeparatedList liste(Eintraege {"a", "b"});
        LogCapture capture("vobabasis.voba.util.PipeSeparatedList");
        fall.aufruf(liste);
        EXPECT_EQ(capture.getTexte(LogLevel::Debug), fall.spur) << fall.name;
    }
}

TEST(PipeSeparatedList, ContainerAndArrayConstructorsWriteNoTrace) {
    LogCapture capture("vobabasis.voba.util.PipeSeparatedList");
    std::vector<VobaString> const array {"x", "ENDE"};
    PipeSeparatedList ausVektor(Eintraege {"a"});
    PipeSeparatedList ausListe(std::list<VobaString> {"a"});
    PipeSeparatedList ausArray(array.data());
    EXPECT_TRUE(capture.getZeilen().empty());
}
