// The identity of a tax case: its tax identity, its kind of case and its
// assessment period. Every field value store and every case holds a copy; the
// case factory finds cases by it and the validation reads the kind and the
// period from it. Both types are plain values: copies own their texts, and a
// copied period takes a logger of its own while an assigned one keeps its own.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"

// Three texts; only `teil1` identifies the case in look-ups.
struct SteuerId {
    voba::VobaString teil1;
    voba::VobaString teil2;
    voba::VobaString teil3;
};

struct SteuerFallId {
    SteuerId steuerId;
    Unterfallart unterfallart;
    Veranlagungszeitraum veranlagungszeitraum;
};

// Whether two identities name the same case: the same `teil1` byte for byte,
// equal kinds of case and equal periods (year, quarter code, period number and
// day). `teil2`, `teil3`, the kind of period, its text and its undefined flag
// take no part.
bool stimmtUeberein(SteuerFallId const& eine, SteuerFallId const& andere);
