// The built-in tax-office table and the office lists, compiled into the
// library from the files in data/ and never changed at run time: the table
// `finanzaemter` in ascending order of number, one list of offices per Land
// prefix, the list of Land prefixes and the list of test, training and
// acceptance-test offices. Every pointer handed out here points at constant
// data that lives as long as the library; callers never free or change it.
#pragma once

#include "voba/reference/FAListe.h"
#include "voba/reference/t_finanzamt.h"

#include <cstdint>

namespace voba::finanzaemter {

extern t_finanzamt const finanzaemter[];
extern _FAListe const ListOfLand[];
extern _FAListe const ListOfTestfinanzaemter[];

// The per-Land list of one Land prefix; the array of them ends with the
// entry whose prefix is 0.
struct LandesListe {
    int prefix;
    _FAListe const* liste;
};
extern LandesListe const landesListen[];

class FinanzamtData {
public:
    // The number of records of the table and its first record.
    struct Container {
        std::int32_t anzahl;
        t_finanzamt const* eintraege;
    };

    // The container holds the whole table from the moment the library is
    // loaded (it is constant-initialised), so these two calls only hand it
    // out and no caller ever writes to it.
    static void initialize();
    static Container const* getFinanzamtContainer();

private:
    static Container const finanzamtContainer;
};

// The first entry of the test-office list and of the list of Land prefixes; never null.
_FAListe const* getFATestList();
_FAListe const* getFALandList();
// The first entry of the offices of a Land prefix, or null when the prefix has no list.
_FAListe const* getFASubList(int prefix);

}  // namespace voba::finanzaemter
