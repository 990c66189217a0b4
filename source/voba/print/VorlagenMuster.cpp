#include "voba/print/VorlagenMuster.h"

#include <boost/xpressive/xpressive_dynamic.hpp>

#include <cstring>

namespace voba::print {

struct VorlagenMuster::Impl {
    boost::xpressive::cregex regex;
};

VorlagenMuster::VorlagenMuster(char const* muster)
    : impl(std::make_unique<Impl>(Impl{boost::xpressive::cregex::compile(muster)})) {}

VorlagenMuster::~VorlagenMuster() = default;

voba::VobaString VorlagenMuster::extractPattern(char const* text, int gruppe) const {
    if (text == nullptr) return voba::VobaString();
    return extractPattern(text, std::strlen(text), gruppe);
}

voba::VobaString VorlagenMuster::extractPattern(char const* text, std::size_t laenge, int gruppe) const {
    if (text == nullptr || gruppe < 0) return voba::VobaString();
    boost::xpressive::cmatch treffer;
    if (!boost::xpressive::regex_search(text, text + laenge, treffer, impl->regex)) return voba::VobaString();
    auto const index = static_cast<std::size_t>(gruppe);
    if (index >= treffer.size() || !treffer[index].matched) return voba::VobaString();
    return voba::VobaString(treffer[index].first, static_cast<std::size_t>(treffer[index].length()));
}

}  // namespace voba::print
