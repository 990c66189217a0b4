#include "legacy/HashCode.h"
#include "legacy/MD5.h"
#include "legacy/MD5Transform.h"
#include "support/Fifo.h"
#include "support/TempHome.h"
#include "voba/common/Latin9.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using voba::test::TempHome;
using namespace voba::literals;

namespace {

using Digest = std::array<unsigned char, 16>;

std::string alsHex(Digest const& digest) {
    static char const ziffern[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : digest) {
        text += ziffern[byte >> 4];
        text += ziffern[byte & 0x0F];
    }
    return text;
}

// The digest built from the block step alone, padded as RFC 1321 prescribes:
// a 0x80 byte, zeros up to 56 bytes in the last block, the bit count in 64
// bits, little-endian.
Digest digestAusBloecken(std::string const& nachricht) {
    std::vector<unsigned char> bytes(nachricht.begin(), nachricht.end());
    std::uint64_t const bits = static_cast<std::uint64_t>(nachricht.size()) * 8;
    bytes.push_back(0x80);
    while (bytes.size() % 64 != 56) bytes.push_back(0);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));

    std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t start = 0; start < bytes.size(); start += 64) {
        std::uint32_t block[16];
        for (int w = 0; w < 16; ++w) {
            block[w] = 0;
            for (int b = 0; b < 4; ++b) block[w] |= static_cast<std::uint32_t>(bytes[start + 4 * w + b]) << (8 * b);
        }
        Transform(state, block);
    }
    Digest digest;
    for (int i = 0; i < 16; ++i) digest[i] = static_cast<unsigned char>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

struct Vektor {
    char const* nachricht;
    char const* digest;
};

// The test suite of RFC 1321.
Vektor const rfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

std::string muster(std::size_t laenge) {
    std::string text(laenge, '\0');
    for (std::size_t i = 0; i < laenge; ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
    return text;
}

class MD5Datei : public ::testing::Test {
protected:
    std::string datei(std::string const& name, std::string const& inhalt) const {
        home.schreibe(name, inhalt);
        return (home.path() / name).string();
    }

    TempHome const home;
};

}  // namespace

TEST(MD5Transform, BlockStepGivesTheRfc1321Digests) {
    for (Vektor const& vektor : rfc1321) EXPECT_EQ(alsHex(digestAusBloecken(vektor.nachricht)), vektor.digest);
}

TEST(MD5Transform, MixesOneBlockIntoTheState) {
    // The only block of the empty message: 0x80, then zeros.
    std::uint32_t block[16] = {0x80};
    std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    Transform(state, block);
    EXPECT_EQ(state[0], 0xd98c1dd4u);
    EXPECT_EQ(state[1], 0x04b2008fu);
    EXPECT_EQ(state[2], 0x980980e9u);
    EXPECT_EQ(state[3], 0x7e42f8ecu);
}

TEST(MDChar, GivesTheRfc1321Digests) {
    for (Vektor const& vektor : rfc1321) {
        Digest digest{};
        EXPECT_EQ(MDChar(vektor.nachricht, digest.data()), 0);
        EXPECT_EQ(alsHex(digest), vektor.digest) << vektor.nachricht;
    }
}

TEST(MDChar, StopsAtTheNulAndRefusesNullArguments) {
    Digest digest{};
    EXPECT_EQ(MDChar("abc\0def", digest.data()), 0);
    EXPECT_EQ(alsHex(digest), "900150983cd24fb0d6963f7d28e17f72");
    Digest unberuehrt;
    unberuehrt.fill(0xA5);
    Digest kopie = unberuehrt;
    EXPECT_EQ(MDChar(nullptr, kopie.data()), 6);
    EXPECT_EQ(kopie, unberuehrt);
    EXPECT_EQ(MDChar("abc", nullptr), 6);
}

TEST_F(MD5Datei, FilesAroundBlockAndReadSizesGiveTheDigestOfTheirBytes) {
    for (std::size_t laenge : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 1023u, 1024u, 1025u, 131071u, 131072u, 131073u,
                               1000000u}) {
        std::string const inhalt = muster(laenge);
        Digest digest{};
        EXPECT_EQ(MDFile(datei("f.bin", inhalt).c_str(), digest.data()), 0) << laenge;
        EXPECT_EQ(digest, digestAusBloecken(inhalt)) << laenge;
    }
}

TEST_F(MD5Datei, BinaryBytesAndTheEmptyFile) {
    std::string binaer;
    for (int i = 0; i < 512; ++i) binaer += static_cast<char>(i % 256);
    binaer += "\r\n\x1a\r";
    Digest digest{};
    EXPECT_EQ(MDFile(datei("b.bin", binaer).c_str(), digest.data()), 0);
    EXPECT_EQ(digest, digestAusBloecken(binaer));
    EXPECT_EQ(MDFile(datei("leer", "").c_str(), digest.data()), 0);
    EXPECT_EQ(alsHex(digest), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(MD5Datei, UnreadableFilesAnswerSixAndLeaveTheDigest) {
    Digest unberuehrt;
    unberuehrt.fill(0x5A);
    std::string const fehlt = (home.path() / "fehlt").string();
    std::string const verzeichnis = home.path().string();
    for (char const* pfad : {fehlt.c_str(), verzeichnis.c_str(), "", static_cast<char const*>(nullptr)}) {
        Digest digest = unberuehrt;
        EXPECT_EQ(MDFile(pfad, digest.data()), 6) << (pfad ? pfad : "null");
        EXPECT_EQ(digest, unberuehrt);
    }
    EXPECT_EQ(MDFile(datei("a", "a").c_str(), nullptr), 6);
}

TEST_F(MD5Datei, FileBeyondFourGigabytesIsStreamed) {
    std::string const pfad = (home.path() / "gross.bin").string();
    {
        std::ofstream out(pfad, std::ios::binary);
        out.seekp((std::streamoff{1} << 32));
        out << "abc";
    }
    ASSERT_EQ(std::filesystem::file_size(pfad), (std::uintmax_t{1} << 32) + 3);
    Digest digest{};
    EXPECT_EQ(MDFile(pfad.c_str(), digest.data()), 0);
    EXPECT_EQ(alsHex(digest), "59eb8cc802c86d3eda7e0d1912f6a9c3");
}

TEST(HashCode, ConvertToHexGivesOneUpperCaseDigit) {
    struct Fall {
        unsigned char wert;
        char zeichen;
    };
    Fall const faelle[] = {{0, '0'}, {9, '9'}, {10, 'A'}, {15, 'F'}, {16, '\0'}, {255, '\0'}};
    for (Fall const& fall : faelle) EXPECT_EQ(ConvertToHex(fall.wert), fall.zeichen) << int(fall.wert);
}

TEST(HashCode, TextHashCodeIsThirtyTwoUpperCaseDigitsAndANul) {
    std::string code(40, '#');
    EXPECT_EQ(utiCreateHashCode_CharInput_CharReturn("abc", code.data()), 0);
    EXPECT_EQ(code, std::string("900150983CD24FB0D6963F7D28E17F72\0#######", 40));
    // A digest with a zero byte: c2e2e700...
    EXPECT_EQ(utiCreateHashCode_CharInput_CharReturn("null117", code.data()), 0);
    EXPECT_STREQ(code.c_str(), "C2E2E700359146DA22EAD05ABF77C3C6");
}

TEST_F(MD5Datei, FileHashCodeAndTheEmptyTextOnFailure) {
    std::string code(40, '#');
    EXPECT_EQ(utiCreateHashCode_CharReturn(datei("n", "null117").c_str(), code.data()), 0);
    EXPECT_EQ(code.substr(0, 33), std::string("C2E2E700359146DA22EAD05ABF77C3C6\0", 33));
    EXPECT_EQ(code.substr(33), "#######");

    for (char const* pfad : {"/nicht/da", static_cast<char const*>(nullptr)}) {
        std::string leer(40, '#');
        EXPECT_EQ(utiCreateHashCode_CharReturn(pfad, leer.data()), 0);
        EXPECT_EQ(leer, std::string("\0", 1) + std::string(39, '#'));
    }
    std::string leer(40, '#');
    EXPECT_EQ(utiCreateHashCode_CharInput_CharReturn(nullptr, leer.data()), 0);
    EXPECT_EQ(leer[0], '\0');
    EXPECT_EQ(utiCreateHashCode_CharReturn(datei("m", "x").c_str(), nullptr), 0);
}

TEST_F(MD5Datei, APathNamingNoRegularFileIsRefusedWithoutWaitingForAWriter) {
    std::filesystem::path const fifo = home.path() / "pipe";
    voba::test::macheFifo(fifo);
    auto const kehrtZurueck = [&](std::function<void()> const& aufruf) {
        return voba::test::kehrtOhneGegenstelleZurueck(fifo, aufruf);
    };
    for (std::string const& pfad : {fifo.string(), std::string("/dev/null")}) {
        SCOPED_TRACE(pfad);
        Digest unberuehrt;
        unberuehrt.fill(0x5A);
        Digest digest = unberuehrt;
        int ergebnis = 0;
        EXPECT_TRUE(kehrtZurueck([&] { ergebnis = MDFile(pfad.c_str(), digest.data()); }));
        EXPECT_EQ(ergebnis, 6);
        EXPECT_EQ(digest, unberuehrt);

        std::string code(40, '#');
        EXPECT_TRUE(kehrtZurueck([&] { utiCreateHashCode_CharReturn(pfad.c_str(), code.data()); }));
        EXPECT_EQ(code, std::string("\0", 1) + std::string(39, '#'));

        std::string puffer(8, '#');
        int gelesen = -1;
        EXPECT_TRUE(kehrtZurueck([&] { gelesen = ReadCompleteFileForHashing(pfad.c_str(), puffer.data(), puffer.size()); }));
        EXPECT_EQ(gelesen, 0);
        EXPECT_EQ(puffer, "########");

        LogCapture const capture("vobautil.DialogService");
        EXPECT_TRUE(kehrtZurueck([&] { utiCreateHashCode(pfad.c_str()); }));
        EXPECT_EQ(capture.getTexte(LogLevel::Warn),
                  std::vector<voba::VobaString>({"...::: Hashcode-Ermittlung :::...: Die Datei ist nicht lesbar: " + pfad}));
    }
}

TEST_F(MD5Datei, ReadCompleteFileForHashingStopsAtItsBufferSize) {
    std::string const gross = muster(1500000);
    std::vector<char> puffer(1000000 + 8, '#');
    EXPECT_EQ(ReadCompleteFileForHashing(datei("g", gross).c_str(), puffer.data()), 1000000);
    EXPECT_EQ(std::string(puffer.data(), 1000000), gross.substr(0, 1000000));
    EXPECT_EQ(std::string(puffer.data() + 1000000, 8), "########");

    std::vector<char> kurz(8, '#');
    EXPECT_EQ(ReadCompleteFileForHashing(datei("k", "kurz").c_str(), kurz.data()), 4);
    EXPECT_EQ(std::string(kurz.data(), 5), "kurz#");

    std::string klein(12, '#');
    EXPECT_EQ(ReadCompleteFileForHashing(datei("g", gross).c_str(), klein.data(), 10), 10);
    EXPECT_EQ(klein, gross.substr(0, 10) + "##");
}

TEST_F(MD5Datei, ReadCompleteFileForHashingAnswersZeroForNothingToRead) {
    std::string puffer(8, '#');
    std::string const verzeichnis = home.path().string();
    std::string const leer = datei("leer", "");
    for (char const* pfad : {leer.c_str(), "/nicht/da", verzeichnis.c_str(),
                             static_cast<char const*>(nullptr)}) {
        EXPECT_EQ(ReadCompleteFileForHashing(pfad, puffer.data()), 0);
    }
    EXPECT_EQ(puffer, "########");
    EXPECT_EQ(ReadCompleteFileForHashing(datei("x", "x").c_str(), nullptr), 0);
}

TEST_F(MD5Datei, HashCodeMessageShowsEachDigestByteInOneColumn) {
    std::string const pfad = datei("n", "null117");
    LogCapture const capture("vobautil.DialogService");
    EXPECT_EQ(utiCreateHashCode(pfad.c_str()), 0);
    std::string erwartet = std::string("...::: Hashcode-Ermittlung :::...: ") + "Hashcode für Datei "_latin9 + pfad +
                           ": \n0x\n";
    char const* const bytes[] = {"C2", "E2", "E7", "00", "35", "91", "46", "DA",
                                 "22", "EA", "D0", "5A", "BF", "77", "C3", "C6"};
    for (int i = 0; i < 16; ++i) erwartet += "\n[" + std::to_string(i) + (i < 10 ? "] : " : "]: ") + bytes[i];
    ASSERT_EQ(capture.getTexte(LogLevel::Warn).size(), 1u);
    EXPECT_EQ(capture.getTexte(LogLevel::Warn)[0], erwartet);
    EXPECT_NE(erwartet.find("\n[9] : EA\n[10]: D0"), std::string::npos);
}

TEST_F(MD5Datei, HashCodeMessageOfAnUnreadableFileSaysSo) {
    LogCapture const capture("vobautil.DialogService");
    EXPECT_EQ(utiCreateHashCode("/nicht/da"), 0);
    EXPECT_EQ(utiCreateHashCode(nullptr), 0);
    EXPECT_EQ(capture.getTexte(LogLevel::Warn),
              std::vector<voba::VobaString>({"...::: Hashcode-Ermittlung :::...: Die Datei ist nicht lesbar: /nicht/da"}));
}
