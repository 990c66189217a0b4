// What every fuzz target shares: the input split into lines, numbers read
// from a line, the check of a rule that must hold, which stops the run so
// that libFuzzer keeps the input as a finding, and logging switched off.
#pragma once

#include "voba/common/VobaString.h"
#include "vobautil/Logger.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
