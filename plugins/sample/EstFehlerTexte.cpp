#include "EstFehlerTexte.h"

#include "voba/common/Latin9.h"

#include <array>
#include <cstdint>

using namespace voba::literals;

namespace voba::plugin::est {

namespace {

struct FehlerText {
    std::int32_t pruefErgebnis;
    char const* text;
};

// The findings of the built-in formal check and of the plug-in's own rules
// as this plug-in words them.
constexpr std::array fehlerTexte = {
    FehlerText{6, "Das Copyright des Herstellers fehlt."},
    FehlerText{2001, "Die Kinderbetreuungskosten aller Kinder übersteigen zusammen 10.000 Euro."_latin9},
    FehlerText{2002, "Zwei Anlagen N verlangen die Zusammenveranlagung."},
    FehlerText{2003, "Kinderbetreuungskosten verlangen den Namen des Kindes auf derselben Anlage Kind."},
    FehlerText{2004, "Das Finanzamt ist unbekannt."},
    FehlerText{2005, "Eine Spende verlangt den Empfänger in derselben Zeile."_latin9},
    FehlerText{9930, "Der Monat muss zwischen 1 und 12 liegen."},
    FehlerText{9973, "Das Datum enthält keine Ziffern."_latin9},
    FehlerText{9974, "Das Datum muss die Form TT.MM.JJJJ haben."},
    FehlerText{9975, "Das Datum ist ungültig."_latin9},
    FehlerText{9981, "Der Vordruck ist zu oft angegeben."},
    FehlerText{9984, "Der Wert ist zu lang."},
    FehlerText{9995, "Das Feld darf nur X enthalten."},
    FehlerText{9998, "Der Wert muss eine ganze Zahl ohne Vorzeichen sein."},
    FehlerText{9980, "Das Feld ist mehrfach angegeben."},
    FehlerText{10010, "Die Steuernummer passt nicht zur Finanzamtsnummer."},
    FehlerText{10012, "Für dieses Finanzamt sind Neuaufnahmen gesperrt."_latin9},
    FehlerText{10016, "Der Testmerker ist ungültig."_latin9},
    FehlerText{10061, "Das Feld ist in der Einkommensteuererklärung 2024 nicht vorgesehen."_latin9},
    FehlerText{10076, "Die Unterscheidungsnummer ist für diesen Vordruck zu groß."_latin9},
    FehlerText{10077, "Der Vordruck erlaubt keine Unterscheidungsnummer."},
    FehlerText{10100, "Der Name des Datenlieferanten fehlt."},
    FehlerText{10110, "Die Straße des Datenlieferanten fehlt."_latin9},
    FehlerText{10120, "Die Postleitzahl des Datenlieferanten fehlt."},
    FehlerText{10130, "Der Ort des Datenlieferanten fehlt."},
    FehlerText{10140, "Die Herstellerkennung ist nicht numerisch."},
};

}  // namespace

EstFehlerTexte::~EstFehlerTexte() = default;

voba::VobaString EstFehlerTexte::getFehlerText(RegelId const&, PruefErgebnisId const& pruefErgebnisId,
                                               Unterfallart const&, Veranlagungszeitraum const&) {
    for (auto const& eintrag : fehlerTexte) {
        if (eintrag.pruefErgebnis == pruefErgebnisId.id) return eintrag.text;
    }
    return {};
}

}  // namespace voba::plugin::est
