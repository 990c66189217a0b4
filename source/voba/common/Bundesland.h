// One of the sixteen German federal states (Länder), as the selector of a
// list of tax offices and the answer of a tax-office data service. Two class
// operations read a Land number (the prefix of a tax-office number, such as
// 28 for Baden-Württemberg or 91 and 92 for Bayern). Nothing gives a state a
// name, a short name or offices: those getters answer empty texts and empty
// lists, and the short name of a Land number comes only from
// getBundeslandKurznameByLandesnummer. The object owns its texts and lists.
#pragma once

#include "voba/common/Finanzamt.h"
#include "voba/common/VobaString.h"

#include <list>
#include <vector>

namespace voba::common {

class Bundesland {
public:
    // 1 to 16 in the alphabetical order of the German names; 0 is no state.
    // Any integer may be stored (the type has a fixed underlying type).
    enum BundeslandId : int {
        UNBEKANNT = 0,
        BW = 1,
        BY = 2,
        BE = 3,
        BB = 4,
        HB = 5,
        HH = 6,
        HE = 7,
        MV = 8,
        ND = 9,
        NW = 10,
        RP = 11,
        SL = 12,
        SN = 13,
        ST = 14,
        SH = 15,
        TH = 16,
    };

    // No state (id 0).
    Bundesland();
    // The id is stored unchecked.
    explicit Bundesland(BundeslandId id);
    Bundesland(Bundesland const&) = default;
    Bundesland& operator=(Bundesland const&) = default;
    virtual ~Bundesland();

    // The state of a Land number; 0 for every number that names none.
    static Bundesland getByLandesNr(int landesNr);
    // Bundesland(id), unchecked.
    static Bundesland getById(BundeslandId id);
    // The two-letter short name of a Land number, or an empty text.
    static voba::VobaString getBundeslandKurznameByLandesnummer(int landesNr);

    BundeslandId getId() const { return id; }
    // Only the ids take part.
    bool equals(Bundesland const& other) const { return id == other.id; }
    bool equals(BundeslandId other) const { return id == other; }

    voba::VobaString getName() const { return name; }
    voba::VobaString getKurzName() const { return kurzName; }

    // Always new empty lists; the number is not read.
    std::list<Finanzamt> getFinanzaemter() const;
    std::list<Finanzamt> getFinanzaemter(int nummer) const;
    std::list<Finanzamt> getTestFinanzaemter() const;
    std::list<Finanzamt> getTestFinanzaemter(int nummer) const;

private:
    BundeslandId id = UNBEKANNT;
    voba::VobaString name;
    voba::VobaString kurzName;
    std::vector<int> nummern;
};

}  // namespace voba::common
