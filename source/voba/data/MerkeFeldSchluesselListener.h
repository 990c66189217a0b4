// A field value listener that remembers which field keys it was told about,
// each distinct key once in the order first told, and renders them as one
// text. It never vetoes a change. The caller that makes it deletes it, unless
// it registered it with a store that owns it.
#pragma once

#include "voba/common/FeldSchluessel.h"
#include "voba/common/VobaString.h"
#include "voba/data/SteuerFallFeldWerte.h"

#include <list>
#include <memory>

class MerkeFeldSchluesselListener : public SteuerFallFeldWerte::FeldWertListener {
public:
    MerkeFeldSchluesselListener() = default;
    MerkeFeldSchluesselListener(MerkeFeldSchluesselListener const&) = delete;
    MerkeFeldSchluesselListener& operator=(MerkeFeldSchluesselListener const&) = delete;

    // Records the key unless an equal one is recorded; always true.
    bool neuerWert(FeldSchluessel const& schluessel, voba::VobaString const& alterWert,
                   voba::VobaString const& neuWert) override;

    // The text forms of the recorded keys joined by ";"; empty when none.
    voba::VobaString toString();

private:
    std::list<std::unique_ptr<FeldSchluessel>> geaenderteSchluessel;
};
