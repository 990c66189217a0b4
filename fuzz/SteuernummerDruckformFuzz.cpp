// The tax number conversions and printed forms: the first line is a printed
// tax number (or a unified one, or an identification number), the second a
// Land number and the third a tax-office number ("-" for a null text), the
// next two the sizes of the caller's buffers. Sized forms write within their
// sizes or refuse and write nothing; legacy forms take their sizes from the
// caller's texts. A built unified number is valid and names the office and
// Land given; its printed form builds it again; the printed identification
// number is the text in groups.
#include "FuzzHilfe.h"

#include "legacy/IdentifikationsMerkmal.h"
#include "legacy/QuelsoSteuernummer.h"
#include "legacy/SteuernummerDruckform.h"
#include "legacy/SteuernummerPruefung.h"

#include <algorithm>
#include <cstring>
#include <string>

using voba::VobaString;
using voba::fuzz::Puffer;
using voba::fuzz::pruefe;

namespace {

bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

char const* oderNull(VobaString const& text) { return text == "-" ? nullptr : text.c_str(); }

// The result and the unified number of the sized conversion into buffers of
// the sizes given, with its rules checked.
std::pair<int, std::string> bilde(char const* stnr, char const* land, char const* bufa, std::size_t stnrGroesse,
                                  std::size_t meldungGroesse) {
    Puffer einheitlich(stnrGroesse);
    Puffer meldung(meldungGroesse);
    int const ergebnis =
        Intern_MakeQuelsoStnr_n(stnr, land, bufa, einheitlich.data(), stnrGroesse, meldung.data(), meldungGroesse);
    pruefe(einheitlich.waechterHeil() && meldung.waechterHeil(), "the conversion writes within its buffers");
    if (stnrGroesse < QUELSO_STNR_GROESSE || meldungGroesse < QUELSO_MELDUNG_GROESSE) {
        pruefe(ergebnis == QUELSO_PUFFER_ZU_KLEIN, "a buffer too small is refused");
    }
    if (ergebnis == QUELSO_PUFFER_ZU_KLEIN) {
        pruefe(einheitlich.unberuehrt() && meldung.unberuehrt(), "a refused conversion writes nothing");
        return {ergebnis, {}};
    }
    pruefe(meldung.hatNul(), "the message ends within its buffer");
    if (ergebnis == QUELSO_GEBILDET) {
        std::string const wert(einheitlich.text());
        pruefe(meldung.text().empty(), "a built number comes with the empty message");
        pruefe(wert.size() == 13 && std::all_of(wert.begin(), wert.end(), istZiffer), "a built number has 13 digits");
        pruefe(Pruefe_Steuernummer_no_info(wert.c_str()) == STEUERNUMMER_GUELTIG, "a built number is valid");
        if (land != nullptr && *land != '\0') pruefe(wert.compare(0, 2, land, 2) == 0, "a built number is of the Land");
        if (bufa != nullptr && *bufa != '\0') pruefe(wert.compare(0, 4, bufa, 4) == 0, "a built number is of the office");
        return {ergebnis, wert};
    }
    pruefe(ergebnis == QUELSO_FEHLER && !meldung.text().empty(), "a failed conversion says why");
    pruefe(einheitlich.unberuehrt() || (einheitlich.text().empty() && einheitlich.unberuehrtAb(QUELSO_STNR_GROESSE)),
           "a failed conversion leaves the number or empties it");
    return {ergebnis, {}};
}

void pruefeUmwandlung(char const* stnr, char const* land, char const* bufa, std::size_t meldungLaenge) {
    auto const [ergebnis, wert] = bilde(stnr, land, bufa, QUELSO_STNR_GROESSE, QUELSO_MELDUNG_GROESSE);
    pruefe(bilde(stnr, land, bufa, 4096, 4096) == std::make_pair(ergebnis, wert), "larger buffers change nothing");

    // The legacy form: the message buffer's text tells its size.
    Puffer einheitlich(QUELSO_STNR_GROESSE);
    Puffer meldung(meldungLaenge + 1);
    meldung.leerzeichen(meldungLaenge);
    int const alt = Intern_MakeQuelsoStnr(stnr, land, bufa, einheitlich.data(), meldung.data());
    pruefe(einheitlich.waechterHeil() && meldung.waechterHeil(), "the legacy conversion writes within its buffers");
    if (meldungLaenge < QUELSO_MELDUNG_FUELLUNG) {
        pruefe(alt == QUELSO_PUFFER_ZU_KLEIN && einheitlich.unberuehrt(), "a short message text is refused");
    } else {
        pruefe(alt == ergebnis, "the legacy conversion answers as the sized one");
        if (alt == QUELSO_GEBILDET) pruefe(einheitlich.text() == wert, "the legacy conversion builds the same number");
    }

    if (ergebnis != QUELSO_GEBILDET) return;
    char gedruckt[DRUCKFORM_GROESSE];
    if (Format_StNr_n(wert.c_str(), gedruckt, sizeof gedruckt) != DRUCKFORM_GESCHRIEBEN) return;
    std::string const landNr = wert.substr(0, 2);
    std::string const bufaNr = wert.substr(0, 4);
    pruefe(bilde(gedruckt, landNr.c_str(), bufaNr.c_str(), QUELSO_STNR_GROESSE, QUELSO_MELDUNG_GROESSE) ==
               std::make_pair(QUELSO_GEBILDET, wert),
           "the printed form of a built number builds it again");
}

void pruefeDruckform(char const* stnr, std::size_t groesse) {
    Puffer puffer(groesse);
    int const ergebnis = Format_StNr_n(stnr, puffer.data(), groesse);
    pruefe(puffer.waechterHeil(), "the printed form stays in its buffer");
    Puffer gross(DRUCKFORM_GROESSE);
    pruefe(Format_StNr(stnr, gross.data()) == gross.data() && gross.waechterHeil(),
           "the legacy printed form stays in its buffer");
    std::string_view const text = gross.text();
    pruefe(gross.hatNul() && gross.unberuehrtAb(DRUCKFORM_GROESSE), "the legacy printed form ends in its buffer");
    std::string_view const eingabe = stnr == nullptr ? std::string_view() : std::string_view(stnr);
    pruefe(std::all_of(text.begin(), text.end(),
                       [&](char z) { return z == '/' || z == ' ' || z == '0' || eingabe.find(z) != eingabe.npos; }),
           "a printed form has the number's characters, blanks and slashes");
    pruefe(text.empty() || (text.size() >= 11 && text.size() <= 13), "a printed form has 11 to 13 characters");
    if (ergebnis == DRUCKFORM_ABGEWIESEN) {
        pruefe(text.size() >= groesse && puffer.unberuehrt(), "only a form that does not fit is refused");
        return;
    }
    pruefe(puffer.text() == text && puffer.hatNul(), "the sized printed form is the legacy one");
    pruefe(puffer.unberuehrtAb(DRUCKFORM_GROESSE), "the sized printed form clears its first 14 bytes at most");
    pruefe((ergebnis == DRUCKFORM_OHNE_FORM) == text.empty(), "a number without a form prints as the empty text");
    pruefe(ergebnis == DRUCKFORM_GESCHRIEBEN || ergebnis == DRUCKFORM_OHNE_FORM, "the printed form answers 0, 1 or 2");
}

void pruefeMerkmal(char const* merkmal, std::size_t groesse) {
    std::size_t const laenge = merkmal == nullptr ? 0 : std::strlen(merkmal);
    Puffer puffer(groesse);
    int const ergebnis = FormatIdentifikationsMerkmal_n(merkmal, puffer.data(), groesse);
    pruefe(puffer.waechterHeil(), "the printed identification number stays in its buffer");
    if (ergebnis != MERKMAL_GESCHRIEBEN) {
        pruefe(puffer.unberuehrt(), "a refused identification number writes nothing");
        pruefe((ergebnis == MERKMAL_FALSCHE_LAENGE && (merkmal == nullptr || laenge != 11)) ||
                   (ergebnis == MERKMAL_ABGEWIESEN && groesse < MERKMAL_GROESSE),
               "the identification number is refused for its length or the buffer's");
        return;
    }
    pruefe(laenge == 11 && groesse >= MERKMAL_GROESSE, "only 11 characters into 15 bytes are printed");
    std::string const m(merkmal);
    std::string const erwartet = m.substr(0, 2) + "/" + m.substr(2, 3) + "/" + m.substr(5, 3) + "/" + m.substr(8, 3);
    pruefe(puffer.text() == erwartet && puffer.unberuehrtAb(MERKMAL_GROESSE), "the groups are 2/3/3/3");
    Puffer alt(MERKMAL_GROESSE);
    pruefe(FormatIdentifikationsMerkmal(merkmal, alt.data()) == MERKMAL_GESCHRIEBEN && alt.text() == erwartet &&
               alt.waechterHeil(),
           "the legacy identification number is the sized one");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaString> const zeilen = voba::fuzz::zeilen(daten, groesse, 5);
    auto const zeile = [&](std::size_t nummer) { return zeilen.size() > nummer ? zeilen[nummer] : VobaString("-"); };
    auto const zahl = [&](std::size_t nummer, std::size_t standard) {
        return voba::fuzz::zahl<std::size_t>(zeile(nummer)).value_or(standard) % 512;
    };
    VobaString const land = zeile(1);
    VobaString const bufa = zeile(2);
    char const* const stnr = oderNull(zeilen[0]);
    pruefeUmwandlung(stnr, oderNull(land), oderNull(bufa), zahl(3, QUELSO_MELDUNG_FUELLUNG));
    pruefeDruckform(stnr, zahl(4, DRUCKFORM_GROESSE) % 32);
    pruefeMerkmal(stnr, zahl(4, MERKMAL_GROESSE) % 32);
    return 0;
}
