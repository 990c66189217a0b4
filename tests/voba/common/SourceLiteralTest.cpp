// Every string literal of the library, its two sibling libraries, the
// plug-ins and the examples that holds a character beyond ASCII must be
// written with the _latin9 suffix, so that the run-time text is ISO-8859-15.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Fund {
    std::string datei;
    int zeile;
    std::string literal;
};

// Walks the text, passing over comments and character literals, and reports
// each string literal with a byte >= 0x80 that is not followed by _latin9.
void pruefe(std::string const& datei, std::string const& text, std::vector<Fund>& funde) {
    std::size_t i = 0;
    int zeile = 1;
    auto weiter = [&](std::size_t n) {
        for (std::size_t k = 0; k < n && i < text.size(); ++k, ++i) {
            if (text[i] == '\n') ++zeile;
        }
    };
    while (i < text.size()) {
        char const c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            std::size_t const ende = text.find("*/", i + 2);
            weiter((ende == std::string::npos ? text.size() : ende + 2) - i);
        } else if (c == '\'') {
            weiter(1);
            while (i < text.size() && text[i] != '\'' && text[i] != '\n') weiter(text[i] == '\\' ? 2 : 1);
            weiter(1);
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"') {
            std::size_t const klammer = text.find('(', i + 2);
            if (klammer == std::string::npos) break;
            std::string const schluss = ")" + text.substr(i + 2, klammer - i - 2) + "\"";
            std::size_t const ende = text.find(schluss, klammer);
            std::size_t const stopp = ende == std::string::npos ? text.size() : ende + schluss.size();
            std::string const literal = text.substr(i, stopp - i);
            int const start = zeile;
            weiter(stopp - i);
            bool nichtAscii = false;
            for (unsigned char b : literal) nichtAscii = nichtAscii || b >= 0x80;
            if (nichtAscii && text.compare(i, 7, "_latin9") != 0) funde.push_back({datei, start, literal});
        } else if (c == '"') {
            std::size_t const anfang = i;
            int const start = zeile;
            weiter(1);
            bool nichtAscii = false;
            while (i < text.size() && text[i] != '"' && text[i] != '\n') {
                nichtAscii = nichtAscii || static_cast<unsigned char>(text[i]) >= 0x80;
                weiter(text[i] == '\\' ? 2 : 1);
            }
            weiter(1);
            if (nichtAscii && text.compare(i, 7, "_latin9") != 0) {
                funde.push_back({datei, start, text.substr(anfang, i - anfang)});
            }
        } else {
            weiter(1);
        }
    }
}

std::string lese(std::filesystem::path const& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << in.rdbuf();
    return inhalt.str();
}

}  // namespace

TEST(SourceLiterals, NonAsciiLiteralsCarryTheLatin9Suffix) {
    std::filesystem::path const wurzel(VOBA_SOURCE_ROOT);
    std::vector<Fund> funde;
    int dateien = 0;
    for (char const* ordner : {"source", "vobautil", "vobaplugin", "plugins", "examples"}) {
        std::filesystem::path const verzeichnis = wurzel / ordner;
        if (!std::filesystem::is_directory(verzeichnis)) continue;
        for (auto const& eintrag : std::filesystem::recursive_directory_iterator(verzeichnis)) {
            auto const endung = eintrag.path().extension();
            if (!eintrag.is_regular_file() || (endung != ".h" && endung != ".cpp")) continue;
            ++dateien;
            pruefe(eintrag.path().string(), lese(eintrag.path()), funde);
        }
    }
    EXPECT_GT(dateien, 10);
    for (auto const& fund : funde) ADD_FAILURE() << fund.datei << ":" << fund.zeile << ": " << fund.literal;
}

TEST(SourceLiterals, ScannerFindsABareLiteralAndPassesCommentsAndSuffixedOnes) {
    std::vector<Fund> funde;
    pruefe("x.cpp",
           "// \"L\xC3\xA4nge\" in a comment\n"
           "/* \"L\xC3\xA4nge\" */ auto a = \"L\xC3\xA4nge\"_latin9;\n"
           "char c = '\"'; auto b = \"Gr\xC3\xB6\xC3\x9F" "e\";\n",
           funde);
    ASSERT_EQ(funde.size(), 1u);
    EXPECT_EQ(funde[0].zeile, 3);
    EXPECT_EQ(funde[0].literal, "\"Gr\xC3\xB6\xC3\x9F" "e\"");
}
