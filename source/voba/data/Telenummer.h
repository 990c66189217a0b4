// The Telenummer: a short random text that every new declaration carries and
// that the check result writes into its renderings. It normally comes from the
// utility library's random text; should that fail, three characters are drawn
// from a fixed alphabet without O and 0, avoiding a list of blocked words.
#pragma once

#include "voba/common/VobaString.h"

#include <ctime>

namespace vobabasis {

// The random text source (vkRand) and the clock (time) that the generator uses.
using ZufallsText = voba::VobaString (*)(int anzahl);
using Uhr = std::time_t (*)(std::time_t* zeit);

// The text of vkRand(3) as it comes, or, when that raises any exception, the
// fallback: the C runtime's generator seeded with the current calendar time,
// three characters of "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789" per attempt, and
// a new attempt while the text is one of the blocked words.
voba::VobaString generiereTelenummer();

// The same with another text source and clock, for callers that bring their own.
voba::VobaString generiereTelenummer(ZufallsText zufallsText, Uhr uhr);

}  // namespace vobabasis
