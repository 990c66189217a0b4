/*
 * Checks the file helpers, the directory listing and the home lookup against real files in a
 * temporary home that each test touching the disk creates for itself. Most tests write through one
 * helper and read back through another or through the home object, so a fault in either side
 * shows. The later tests cover what is easy to lose in a change: bad input is answered with a
 * result instead of a crash or a hang, saving goes through a link instead of replacing it, and
 * cleaning up spares files that are locked or belong to something else.
 */
#include "support/CPuffer.h"
#include "support/Fifo.h"
#include "support/TempHome.h"
#include "vobautil/DirReader.h"
#include "vobautil/FileUtil.h"
#include "vobautil/SystemProperties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using voba::VobaString;

TEST(FileUtil, PathsJoinAndSplitAtSlashes) {
    EXPECT_EQ(concatPath("/opt/voba", "printxml"), "/opt/voba/printxml");
    // A slash already there is not doubled, and an empty directory adds none; otherwise "vk.ini"
    // would turn into a file at the root.
    EXPECT_EQ(concatPath("/opt/voba/", "printxml"), "/opt/voba/printxml");
    EXPECT_EQ(concatPath("", "vk.ini"), "vk.ini");
    EXPECT_EQ(getFullFilename("/var/log", "vobaVersion.lst"), "/var/log/vobaVersion.lst");
    EXPECT_EQ(getOnlyPathOfFullFilename("/a/b/c.xml"), "/a/b");
    EXPECT_EQ(getOnlyFilenameOfFullFilename("/a/b/c.xml"), "c.xml");
    EXPECT_EQ(getOnlyPathOfFullFilename("c.xml"), "");
    EXPECT_EQ(getOnlyFilenameOfFullFilename("c.xml"), "c.xml");
    EXPECT_EQ(getAbsolutePath("/a/b/../c/./d"), "/a/c/d");
    // What precedes the x depends on the working directory, so only the leading slash can be
    // checked.
    EXPECT_EQ(getAbsolutePath("x").front(), '/');
}

TEST(FileUtil, WrittenBytesAreReadBackWhole) {
    voba::test::TempHome const home;
    VobaString const pfad = concatPath(VobaString(home.path().string()), "daten.bin");
    // The zero byte shows that lengths count and not a terminator; 0xFC shows that bytes above
    // 0x7F pass unchanged.
    unsigned char const bytes[] = {'a', 0, 0xFC, 'z'};
    ASSERT_TRUE(writeBinary2File(pfad, bytes, 4));
    ASSERT_TRUE(appendBinary2File(pfad, bytes, 1));

    unsigned char* gelesen = nullptr;
    ASSERT_EQ(readBinaryFromFile(pfad, &gelesen), 5);
    voba::test::CPuffer<unsigned char> const ganz(gelesen);
    ASSERT_NE(gelesen, nullptr);
    // Four bytes written and one appended make five. The expected string needs its explicit
    // length, since it would otherwise end at the zero byte.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(gelesen), 5), std::string("a\0\xFCz" "a", 5));

    ASSERT_TRUE(writeString2File(pfad, ""));
    ASSERT_EQ(readBinaryFromFile(pfad, &gelesen), 0);
    voba::test::CPuffer<unsigned char> const leer(gelesen);
    // An empty file gives 0 and a buffer, which tells it apart from a failure with its -1 and
    // null.
    EXPECT_NE(gelesen, nullptr);
}

TEST(FileUtil, FailuresAreReportedNotCrashed) {
    voba::test::TempHome const home;
    // Any address other than null will do here: only then does the null check below prove that the
    // failing call reset the pointer.
    unsigned char* gelesen = reinterpret_cast<unsigned char*>(&gelesen);
    EXPECT_EQ(readBinaryFromFile(concatPath(VobaString(home.path().string()), "fehlt"), &gelesen), -1);
    EXPECT_EQ(gelesen, nullptr);
    EXPECT_EQ(readBinaryFromFile("x", nullptr), -1);
    EXPECT_FALSE(writeString2File(concatPath(VobaString(home.path().string()), "kein/ordner"), "x"));
    // A negative length is refused, as is a null buffer with a length above zero.
    EXPECT_FALSE(writeBinary2File(concatPath(VobaString(home.path().string()), "neg"), nullptr, -1));
    EXPECT_FALSE(appendBinary2File(concatPath(VobaString(home.path().string()), "null"), nullptr, 3));
}

TEST(FileUtil, APathNamingNoRegularFileIsRefusedWithoutWaitingForTheOtherEnd) {
    voba::test::TempHome const home;
    std::filesystem::path const fifo = home.path() / "pipe";
    voba::test::macheFifo(fifo);
    unsigned char const bytes[] = {'a', 'b'};
    for (std::string const& pfad : {fifo.string(), std::string("/dev/null"), home.path().string()}) {
        SCOPED_TRACE(pfad);
        // The results start at values that the checks below reject, so a call that never ran
        // cannot pass for a refusal.
        std::int32_t gelesen = 0;
        unsigned char* puffer = nullptr;
        bool geschrieben = true;
        bool angehaengt = true;
        // Opening a FIFO normally blocks until the other end is opened as well, so a helper that
        // simply opened the path would hang the test. The buffer is not looked at until the calls
        // have returned.
        EXPECT_TRUE(voba::test::kehrtOhneGegenstelleZurueck(fifo, [&] {
            gelesen = readBinaryFromFile(pfad, &puffer);
            geschrieben = writeBinary2File(pfad, bytes, 2);
            angehaengt = appendBinary2File(pfad, bytes, 2);
        }));
        EXPECT_EQ(gelesen, -1);
        EXPECT_EQ(puffer, nullptr);
        EXPECT_FALSE(geschrieben);
        EXPECT_FALSE(angehaengt);
        // Freeing null does nothing; this matters only if a read wrongly handed out a buffer.
        std::free(puffer);
    }
}

TEST(FileUtil, AtomicReplaceWritesNewFilesAndFollowsLinks) {
    voba::test::TempHome const home;
    auto const pfad = [&](char const* name) { return VobaString((home.path() / name).string()); };
    ASSERT_TRUE(replaceFileAtomically(pfad("neu.ini"), "[A]\r\n"));
    EXPECT_EQ(home.lese("neu.ini"), "[A]\r\n");
    // The mode must be exactly 0644: the mask keeps all permission bits, so an extra one fails as
    // well as a missing one.
    EXPECT_EQ(std::filesystem::status(home.path() / "neu.ini").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);

    std::filesystem::create_symlink("neu.ini", home.path() / "link.ini");
    ASSERT_TRUE(replaceFileAtomically(pfad("link.ini"), "[B]\r\n"));
    // Renaming a new file onto the link would turn the link into a regular file and leave "[A]" in
    // neu.ini. The two checks together rule that out.
    EXPECT_TRUE(std::filesystem::is_symlink(home.path() / "link.ini"));
    EXPECT_EQ(home.lese("neu.ini"), "[B]\r\n");

    // The directory is missing, so the save fails. The listing that follows shows that neither
    // this save nor the earlier ones left a temporary file behind; it is sorted because directory
    // iteration has no fixed order.
    EXPECT_FALSE(replaceFileAtomically(pfad("fehlt/x.ini"), "x"));
    std::vector<std::string> namen;
    for (auto const& eintrag : std::filesystem::directory_iterator(home.path())) {
        namen.push_back(eintrag.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"link.ini", "neu.ini"}));
}

TEST(DirReader, ListsMatchingFilesInByteOrderWithoutDirectories) {
    voba::test::TempHome const home;
    for (char const* name : {"b.xml", "a.XML", "c.txt", "ohnepunkt"}) home.schreibe(name, "x");
    // The name matches "*.xml", so it can be left out only for being a directory.
    std::filesystem::create_directory(home.path() / "unter.xml");
    VobaString const verzeichnis(home.path().string());

    // "*.*" takes in names without a dot too, here "ohnepunkt".
    EXPECT_EQ(DirReader(verzeichnis, "*.*").getFiles(),
              std::vector<VobaString>({"a.XML", "b.xml", "c.txt", "ohnepunkt"}));
    // Matching respects case: a.XML is not found by "*.xml".
    EXPECT_EQ(DirReader(verzeichnis, "*.xml").getFiles(), std::vector<VobaString>({"b.xml"}));
    EXPECT_EQ(DirReader(verzeichnis, "?.txt").getFiles(), std::vector<VobaString>({"c.txt"}));
    EXPECT_TRUE(DirReader(concatPath(verzeichnis, "fehlt"), "*.*").getFiles().empty());
}

TEST(SystemProperties, HomeComesFromVobaHome) {
    voba::test::TempHome const home;
    EXPECT_EQ(getSystemPropertyVobaHome(), home.path().string());
    EXPECT_FALSE(getSystemPropertyTempHome().empty());
}

TEST(FileUtil, LeftTemporaryFilesOfSavesGoButThoseOfASaveUnderWayAndOtherFilesStay) {
    voba::test::TempHome const home;
    auto const pfad = [&](std::string const& name) { return home.path() / name; };
    ASSERT_TRUE(replaceFileAtomically(VobaString(pfad("vk.ini").string()), "[A]\r\n"));
    std::vector<std::string> const uebrig = {"vk.ini.voba-speichern-a1B2c3", "vk.ini.voba-speichern-ZZZZZZ"};
    // Each name misses the pattern in one way: no marker, five or seven characters after it
    // instead of six, a dot among the six, or another file's name in front.
    std::vector<std::string> const fremd = {"vk.ini.backup", "vk.ini.a1B2c3", "vk.ini.voba-speichern-a1B2c",
                                            "vk.ini.voba-speichern-a1B2c3d", "vk.ini.voba-speichern-a1B2.3",
                                            "tdf.dii.voba-speichern-a1B2c3", "xvk.ini.voba-speichern-a1B2c3"};
    for (auto const& name : uebrig) home.schreibe(name, "halb");
    for (auto const& name : fremd) home.schreibe(name, "eigen");
    // A save under way holds the lock of its temporary file.
    home.schreibe("vk.ini.voba-speichern-Laeuft", "");
    // flock ties the lock to this open file description, so it also holds against another open of
    // the file within the same process.
    int const laufend = ::open(pfad("vk.ini.voba-speichern-Laeuft").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(laufend, 0);
    ASSERT_EQ(::flock(laufend, LOCK_EX), 0);

    removeAbandonedTemporaryFiles(VobaString(pfad("vk.ini").string()));

    for (auto const& name : uebrig) EXPECT_FALSE(std::filesystem::exists(pfad(name))) << name;
    for (auto const& name : fremd) EXPECT_EQ(home.lese(name), "eigen") << name;
    EXPECT_TRUE(std::filesystem::exists(pfad("vk.ini.voba-speichern-Laeuft")));
    EXPECT_EQ(home.lese("vk.ini"), "[A]\r\n");
    ::close(laufend);
    // Closing the descriptor released the lock. That the file goes now shows that the lock alone
    // had kept it, since its six-letter ending fits the pattern.
    removeAbandonedTemporaryFiles(VobaString(pfad("vk.ini").string()));
    EXPECT_FALSE(std::filesystem::exists(pfad("vk.ini.voba-speichern-Laeuft")));
}
