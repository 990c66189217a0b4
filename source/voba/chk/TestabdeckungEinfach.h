// A simple test-coverage record: for one kind of case and one assessment
// period, the rules that a test run reached, each with a text. The library
// only prints such records; callers build and fill them. A plain value.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"

#include <cstdint>
#include <vector>

class TestabdeckungEinfach {
public:
    struct Eintrag {
        std::int32_t regelNummer;
        voba::VobaString text;
    };

    TestabdeckungEinfach(Unterfallart const& unterfallart, Veranlagungszeitraum const& veranlagungszeitraum)
        : unterfallart(unterfallart), veranlagungszeitraum(veranlagungszeitraum) {}

    // "TestabdeckungEinfach(VZ=<period text>,UFA=<kind name>):", then the
    // entries' texts, a blank before the first and "," before every further
    // one. Nothing is escaped.
    voba::VobaString toString() const;

    // The number of rules of the kind and period, against which the entries
    // count; 0 when unknown.
    std::int32_t regelAnzahl = 0;
    Unterfallart unterfallart;
    Veranlagungszeitraum veranlagungszeitraum;
    std::vector<Eintrag> eintraege;
};
