// The kinds of service extension that plug-ins offer.
#pragma once

enum tag_erweiterung_typ : int {
    ERWEITERUNG_VALIDIERUNG = 1,
    ERWEITERUNG_FELDINFO = 2,
    ERWEITERUNG_FEHLERTEXT = 3,
    ERWEITERUNG_FINANZAMTSDATEN = 4,
};
