// A regular expression that the print template service searches in file
// names and template heads: compiled once from its text (Boost.Xpressive,
// default syntax options), then searched as often as needed. Results are
// copies; the pattern keeps nothing of the texts it searched.
#pragma once

#include "voba/common/VobaString.h"

#include <cstddef>
#include <memory>

namespace voba::print {

class VorlagenMuster {
public:
    // The pattern text must be a valid regular expression.
    explicit VorlagenMuster(char const* muster);
    VorlagenMuster(VorlagenMuster const&) = delete;
    VorlagenMuster& operator=(VorlagenMuster const&) = delete;
    ~VorlagenMuster();

    // The text of capture group `gruppe` of the first match in `text`,
    // searched up to its terminating zero. Empty for a null text, no match,
    // a group number the match does not have, or a group that took no part.
    voba::VobaString extractPattern(char const* text, int gruppe) const;
    // The same over the `laenge` bytes from `text` on, zero bytes included.
    voba::VobaString extractPattern(char const* text, std::size_t laenge, int gruppe) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace voba::print
