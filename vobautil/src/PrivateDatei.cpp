#include "vobautil/PrivateDatei.h"

#include <fcntl.h>
#include <sys/stat.h>

PrivateDatei::PrivateDatei(voba::VobaString const& pfad)
    : datei(pfad.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW, S_IRUSR | S_IWUSR) {
    // Emptied only once it is known to be the caller's own regular file.
    if (!datei.gehoertAufrufer() || !datei.leere()) datei.schliesse();
}

bool PrivateDatei::istOffen() const { return datei.istOffen(); }

bool PrivateDatei::schreibe(char const* bytes, std::size_t laenge) { return datei.schreibe(bytes, laenge); }
