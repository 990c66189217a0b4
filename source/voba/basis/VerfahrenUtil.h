// Helpers for callers that prepare a submission: the number of a submission
// procedure, the acceptance of a test marker, and a random code of 32
// characters. None of them keeps state.
#pragma once

#include "voba/common/VobaString.h"

namespace vobabasis {

// Callers may pass any int: a number that is none of these is checked as
// VERFAHREN_UNBEKANNT is.
enum voba_verfahren_t : int {
    QUELSO_ANMELDUNG = 0,
    QUELSO_ERKLAERUNG = 1,
    QUELSO_LOHN = 2,
    QUELSO_KAPEST = 3,
    QUELSO_BILANZ = 4,
    VERFAHREN_UNBEKANNT = 5,
};

// The procedure of that exact name (same case, same length), else
// VERFAHREN_UNBEKANNT.
voba_verfahren_t verfahrenString2VerfahrenEnum(voba::VobaString const& verfahrensName);

// 1 when the marker is a number of value 0 (no test case), 0 when its value
// marks a test case of the procedure (220000000 or 220002000 for
// QUELSO_LOHN, 700000001 or 700000004 for every other procedure), else -1.
int checkTestmerker(voba::VobaString const& testMerker, voba_verfahren_t verfahren);

// 32 random characters from the utility library; should that fail, 32
// characters of "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789" from the C runtime's
// generator seeded with the current time (see generiereErsatzHashCode).
voba::VobaString generiereHashCode();

// The fallback of generiereHashCode on its own: reseeds the C runtime's
// generator with the current time, so two codes made within one second of
// the clock are equal.
voba::VobaString generiereErsatzHashCode();

}  // namespace vobabasis
