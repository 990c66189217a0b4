// The built-in tax-office lists in the global namespace, for the tax-number
// functions and for callers outside the library: the three list accessors of
// voba::finanzaemter and two lookups over the lists. The lists are constant
// data of the library; callers never free or change them.
#pragma once

#include "voba/common/VobaString.h"
#include "voba/reference/FAListe.h"

#include <cstdint>

namespace voba::finanzaemter {

// The first entry of a list, up to its terminating entry, that bears the
// number and, with `nurJ`, is flagged 'J'; null when there is none. An entry
// of the right number with another flag is passed over.
_FAListe const* sucheEintrag(_FAListe const* liste, std::int32_t nummer, bool nurJ);

}  // namespace voba::finanzaemter

// What their namesakes in voba::finanzaemter return.
_FAListe const* getFATestList();
_FAListe const* getFALandList();
_FAListe const* getFASubList(int prefix);

// 1 when the number in the text (read as voba::finanzaemter::leseBufaNr
// reads it) is a number of the test-office list, else 0. The text is not changed.
int checkTestFinanzamt(voba::VobaString& bufaNr);

// The name under which the lists know the office number in the text: first
// the test-office list, then the list of its Land prefix (the number divided
// by 100). With `nurJ` only entries flagged 'J' count. An empty text when no
// list holds the number.
voba::VobaString getFinanzamt(voba::VobaString const& bufaNr, bool nurJ);
