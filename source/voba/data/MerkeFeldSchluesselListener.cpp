#include "voba/data/MerkeFeldSchluesselListener.h"

#include <algorithm>

bool MerkeFeldSchluesselListener::neuerWert(FeldSchluessel const& schluessel, voba::VobaString const& /*alterWert*/,
                                            voba::VobaString const& /*neuWert*/) {
    bool const bekannt = std::any_of(geaenderteSchluessel.begin(), geaenderteSchluessel.end(),
                                     [&](auto const& gemerkt) { return *gemerkt == schluessel; });
    if (!bekannt) geaenderteSchluessel.push_back(std::make_unique<FeldSchluessel>(schluessel));
    return true;
}

voba::VobaString MerkeFeldSchluesselListener::toString() {
    voba::VobaString text;
    for (auto const& schluessel : geaenderteSchluessel) {
        if (!text.empty()) text += ";";
        text += schluessel->toString();
    }
    return text;
}
