// What every fuzz target shares: the input split into lines, numbers read
// from a line, a caller's buffer between guard bytes, the check of a rule
// that must hold, which stops the run so that libFuzzer keeps the input as
// a finding, a temporary home directory, and logging switched off.
#pragma once

#include "voba/common/VobaString.h"
#include "vobautil/Logger.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace voba::fuzz {

// Writes the broken rule and aborts; libFuzzer reports it as a crash.
inline void pruefe(bool gilt, char const* regel) {
    if (gilt) return;
    std::fprintf(stderr, "rule broken: %s\n", regel);
    std::abort();
}

// The input as lines: '\n' ends a line, every other byte (NUL and CR too)
// belongs to it. At most `hoechstens` lines; the last takes the rest.
inline std::vector<VobaString> zeilen(std::uint8_t const* daten, std::size_t groesse, std::size_t hoechstens = 64) {
    std::string_view rest(reinterpret_cast<char const*>(daten), groesse);
    std::vector<VobaString> result;
    while (!rest.empty() || result.empty()) {
        std::size_t const ende = result.size() + 1 == hoechstens ? std::string_view::npos : rest.find('\n');
        result.emplace_back(std::string(rest.substr(0, ende)));
        if (ende == std::string_view::npos) break;
        rest.remove_prefix(ende + 1);
        if (rest.empty()) break;
    }
    return result;
}

// The line as a decimal number, if it is one in the range of T.
template <typename T>
std::optional<T> zahl(std::string_view text) {
    T wert {};
    auto const [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

// A caller's buffer of `groesse` bytes with guard bytes on both sides, all
// filled with a byte that no text of the library writes, so that a target
// sees every byte a function wrote and every write beside the buffer.
class Puffer {
public:
    static constexpr char fuellung = '\x7F';
    static constexpr std::size_t waechter = 16;

    explicit Puffer(std::size_t groesse) : groesse(groesse), bytes(groesse + 2 * waechter, fuellung) {}

    char* data() { return bytes.data() + waechter; }
    std::size_t size() const { return groesse; }

    // Whether the bytes before and after the buffer are as they were.
    bool waechterHeil() const {
        auto const heil = [](char zeichen) { return zeichen == fuellung; };
        return std::all_of(bytes.begin(), bytes.begin() + waechter, heil) &&
               std::all_of(bytes.end() - waechter, bytes.end(), heil);
    }
    // Whether nothing at all was written.
    bool unberuehrt() const { return std::all_of(bytes.begin(), bytes.end(), [](char z) { return z == fuellung; }); }
    // Whether the buffer holds a NUL.
    bool hatNul() const { return std::memchr(bytes.data() + waechter, '\0', groesse) != nullptr; }
    // The text up to the first NUL of the buffer (the whole buffer without one).
    std::string_view text() const { return {bytes.data() + waechter, strnlen(bytes.data() + waechter, groesse)}; }
    // Whether the bytes from `ab` to the end of the buffer are as they were.
    bool unberuehrtAb(std::size_t ab) const {
        return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(waechter + std::min(ab, groesse)),
                           bytes.end() - waechter, [](char z) { return z == fuellung; });
    }

    // Fills the buffer with `laenge` blanks and a NUL (the text length the
    // legacy forms read as their buffer's size); the size must exceed `laenge`.
    void leerzeichen(std::size_t laenge) {
        std::memset(data(), ' ', laenge);
        data()[laenge] = '\0';
    }

private:
    std::size_t groesse;
    std::vector<char> bytes;
};

// A new empty directory, in memory where the machine has it (every save of
// a properties file syncs it), made the installation's home (VOBA_HOME)
// and removed when the target ends. Made on the first call.
inline std::filesystem::path const& temporaeresHome() {
    static std::filesystem::path const home = [] {
        std::error_code error;
        std::filesystem::path const basis =
            std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string verzeichnis = (basis / "voba-fuzz-XXXXXX").string();
        if (mkdtemp(verzeichnis.data()) == nullptr) std::abort();
        setenv("VOBA_HOME", verzeichnis.c_str(), 1);
        return std::filesystem::path(verzeichnis);
    }();
    // Registered once the path is made, so that it runs before the path is destroyed.
    static bool const entfernen = [] {
        std::atexit([] {
            std::error_code fehler;
            std::filesystem::remove_all(home, fehler);
        });
        return true;
    }();
    static_cast<void>(entfernen);
    return home;
}

// Writes the bytes into the file, replacing what it held.
inline void schreibeDatei(std::filesystem::path const& datei, std::string_view inhalt) {
    std::ofstream out(datei, std::ios::binary | std::ios::trunc);
    out.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

// Logging off, for every target as it loads: the targets test the
// library's answers, and log output would only slow them down.
inline bool const ohneLog = [] {
    for (char const* kategorie : {"voba", "vobabasis", "vobadata", "vobaplugin",
                                  "voba::service::impl::VobaMasterDatenServiceImpl"}) {
        Logger::setLevel(kategorie, LogLevel::Off);
    }
    return true;
}();

}  // namespace voba::fuzz
