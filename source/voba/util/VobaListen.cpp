// The texts of the built-in value lists, one constant per list, the entries
// joined by "|" in index order. Each entry stands on a line of its own.
#include "voba/util/VobaListen.h"

#include "voba/common/Latin9.h"

using namespace voba::literals;

namespace voba::data::lists {

// 0: 203 entries
char const* const ListOfLandOfWorld =
    "Afghanistan|"
    "Ägypten|"_latin9
    "Albanien|"
    "Algerien|"
    "Andorra|"
    "Angola|"
    "Antigua und Barbuda|"
    "Äquatorialguinea|"_latin9
    "Argentinien|"
    "Armenien|"
    "Aserbaidschan|"
    "Äthiopien|"_latin9
    "Australien|"
    "Bahamas|"
    "Bahrain|"
    "Bangladesch|"
    "Barbados|"
    "Belgien|"
    "Belize|"
    "Benin|"
    "Bhutan|"
    "Bolivien|"
    "Bosnien und Herzegowina|"
    "Botsuana|"
    "Brasilien|"
    "Brunei Darussalam|"
    "Bulgarien|"
    "Burkina Faso|"
    "Burundi|"
    "Chile|"
    "Hongkong|"
    "Taiwan|"
    "China (Volksrep.)|"
    "Cookinseln|"
    "Costa Rica|"
    "Cote d Ivoire|"
    "Dänemark|"_latin9
    "Deutschland|"
    "Dominica|"
    "Dominikanische Republik|"
    "Dschibuti|"
    "Ecuador|"
    "El Salvador|"
    "Eritrea|"
    "Estland|"
    "Fidschi|"
    "Finnland|"
    "Frankreich|"
    "Gabun|"
    "Gambia|"
    "Georgien|"
    "Ghana|"
    "Gibraltar|"
    "Griechenland|"
    "Großbritannien|"_latin9
    "Guatemala|"
    "Guinea|"
    "Guinea-Bissau|"
    "Guyana|"
    "Haiti|"
    "Honduras|"
    "Indien|"
    "Indonesien|"
    "Irak|"
    "Iran|"
    "Iran, Islam. Republik|"
    "Irland|"
    "Island|"
    "Israel|"
    "Italien|"
    "Jamaika|"
    "Japan|"
    "Jemen|"
    "Jordanien|"
    "Kaiman-Inseln|"
    "Kambodscha|"
    "Kamerun|"
    "Kanada|"
    "Kap Verde|"
    "Kasachstan|"
    "Katar|"
    "Kenia|"
    "Kirgisistan|"
    "Kiribati|"
    "Kolumbien|"
    "Komoren|"
    "Kongo, Demokratische Republik|"
    "Kongo, Republik|"
    "Korea, Demokratische VR|"
    "Korea, Republik|"
    "Kosovo|"
    "Kroatien|"
    "Kuba|"
    "Kuwait|"
    "Laos, Demokratische VR|"
    "Lesotho|"
    "Lettland|"
    "Libanon|"
    "Liberia|"
    "Liechtenstein|"
    "Litauen|"
    "Luxemburg|"
    "Libysch-Arabische Dschamahirija|"
    "Macau|"
    "Madagaskar|"
    "Malawi|"
    "Malaysia|"
    "Malediven|"
    "Mali|"
    "Malta|"
    "Marokko|"
    "Marshallinseln|"
    "Mauretanien|"
    "Mauritius|"
    "Mazedonien (ehemalige jugoslawische Republik)|"
    "Mexiko|"
    "Mikronesien, Föderierte Staaten von|"_latin9
    "Moldau, Republik|"
    "Monaco|"
    "Mongolei|"
    "Montenegro|"
    "Mosambik|"
    "Myanmar|"
    "Namibia|"
    "Nauru|"
    "Nepal|"
    "Neuseeland|"
    "Nicaragua|"
    "Niederlande|"
    "Niger|"
    "Nigeria|"
    "Niue|"
    "Norwegen|"
    "Oman|"
    "Österreich|"_latin9
    "Pakistan|"
    "Palau|"
    "Panama|"
    "Papua Neuguinea|"
    "Paraguay|"
    "Peru|"
    "Philippinen|"
    "Polen|"
    "Portugal|"
    "Ruanda|"
    "Rumänien|"_latin9
    "Russische Föderation|"_latin9
    "Salomonen|"
    "Sambia|"
    "Samoa|"
    "San Marino|"
    "Sao Tome und Principe|"
    "Saudi Arabien|"
    "Schweden|"
    "Schweiz|"
    "Senegal|"
    "Serbien|"
    "Seychellen|"
    "Sierra Leone|"
    "Simbabwe|"
    "Singapur|"
    "Slowakische Republik|"
    "Slowenien|"
    "Somalia|"
    "Spanien|"
    "Sri Lanka|"
    "St. Kitts und Nevis|"
    "St. Lucia|"
    "St. Vincent und die Grenadinen|"
    "Südafrika|"_latin9
    "Sudan|"
    "Suriname|"
    "Swasiland|"
    "Syrien, Arabische Republik|"
    "Tadschikistan|"
    "Tansania, Vereinigte Republik|"
    "Thailand|"
    "Timor-Leste|"
    "Togo|"
    "Tonga|"
    "Trinidad und Tobago|"
    "Tschad|"
    "Tschechische Republik|"
    "Tunesien|"
    "Türkei|"_latin9
    "Turkmenistan|"
    "Turks- und Caicos-Inseln|"
    "Tuvalu|"
    "Uganda|"
    "Ukraine|"
    "Ungarn|"
    "Uruguay|"
    "Usbekistan|"
    "Vanuatu|"
    "Venezuela|"
    "Vereinigte Arabische Emirate|"
    "Vereinigte Staaten|"
    "Vereinigtes Königreich|"_latin9
    "Vietnam|"
    "Weißrussland/ Belarus|"_latin9
    "Zentralafrikanische Republik|"
    "Zypern|"
    "*** nicht aufgeführtes Land / Unterlagen sind beigefügt ***"_latin9;

// 1: 27 entries
char const* const ListOfLandOfEU =
    "Belgien|"
    "Bulgarien|"
    "Dänemark|"_latin9
    "Deutschland|"
    "Estland|"
    "Finnland|"
    "Frankreich|"
    "Griechenland|"
    "Irland|"
    "Italien|"
    "Lettland|"
    "Litauen|"
    "Luxemburg|"
    "Malta|"
    "Niederlande|"
    "Österreich|"_latin9
    "Polen|"
    "Portugal|"
    "Rumänien|"_latin9
    "Schweden|"
    "Slowakische Republik|"
    "Slowenien|"
    "Spanien|"
    "Tschechische Republik|"
    "Ungarn|"
    "Vereinigtes Königreich|"_latin9
    "Zypern";

// 2: 4 entries
char const* const ListOfPerson =
    "Steuerpflichtiger|"
    "Ehegatte|"
    "Kind|"
    "Andere Person";

// 3: 3 entries
char const* const ListOfAngaben =
    "Alter|"
    "Krankheit|"
    "Behinderung";

// 4: 23 entries
char const* const ListOfVerwandtschaft1 =
    "Sohn|"
    "Tochter|"
    "Vater|"
    "Mutter|"
    "Schwester|"
    "Bruder|"
    "Großvater|"_latin9
    "Großmutter|"_latin9
    "Enkelkind|"
    "Neffe|"
    "Nichte|"
    "Tante|"
    "Onkel|"
    "Stiefkind|"
    "Stiefvater|"
    "Stiefmutter|"
    "Schwager|"
    "Schwägerin|"_latin9
    "Cousin|"
    "Cousine|"
    "Keine Verwandtschaft (Untermietverhältnis)|"_latin9
    "Keine Verwandtschaft (Eheähnliche Gemeinschaft)|"_latin9
    "Keine Verwandtschaft (Eingetragene Lebenspartnerschaft)";

// 5: 7 entries
char const* const ListOfBeschaeftigung =
    "Gesetzl. Grundwehrdienst|"
    "Tätigkeit als Entwicklungshelfer(in)|"_latin9
    "Andere Berufstätigkeit|"_latin9
    "Nicht Berufstätig|"_latin9
    "Arbeitslos|"
    "Pflegebedürftig i.S.d. § 14 SGB XI/ Blind|"_latin9
    "Au Pair/ Haushaltshilfe";

// 6: 8 entries
char const* const ListOfKinderbetreuung =
    "Kindergarten/-hort|"
    "Tagesmutter|"
    "Wochenmutter|"
    "Kinderpfleger/-in|"
    "Kindererzieher/-in|"
    "Babysitter/-in|"
    "Au Pair|"
    "Kindertagesstätte"_latin9;

// 7: 8 entries
char const* const ListOfHaushaltshilfe =
    "hauswirtschaftl. Leistungen|"
    "Kochen|"
    "Wohnungsreinigung|"
    "Gartenpflege|"
    "Schönheitsreparaturen|"_latin9
    "Kinderbetreuung, -pflege, -versorgung|"
    "Altenpflege, -versorgung, -betreuung|"
    "Krankenpflege, -versorgung, -betreuung";

// 8: 28 entries
char const* const ListOfVerwandtschaft2 =
    "Vater|"
    "Mutter|"
    "Sohn|"
    "Tochter|"
    "Großvater|"_latin9
    "Großmutter|"_latin9
    "Urgroßvater|"_latin9
    "Urgroßmutter|"_latin9
    "Kind|"
    "Enkel|"
    "Urenkel|"
    "Neffe|"
    "Nichte|"
    "Tante|"
    "Onkel|"
    "Schwiegervater|"
    "Schwiegermutter|"
    "Schwiegertochter|"
    "Schwiegersohn|"
    "Schwester|"
    "Bruder|"
    "Stiefkind|"
    "Stiefvater|"
    "Stiefmutter|"
    "Schwager|"
    "Schwägerin|"_latin9
    "Cousin|"
    "Cousine";

// 9: 216 entries
char const* const ListOfReisekosten =
    "Afghanistan|"
    "Ägypten|"_latin9
    "Albanien|"
    "Algerien|"
    "Andorra|"
    "Angola|"
    "Antigua und Barbuda|"
    "Äquatorialguinea|"_latin9
    "Argentinien|"
    "Armenien|"
    "Aserbaidschan|"
    "Äthiopien|"_latin9
    "Australien|"
    "Bahamas|"
    "Bahrain|"
    "Bangladesch|"
    "Barbados|"
    "Belgien|"
    "Benin|"
    "Bolivien|"
    "Bosnien-Herzegowina|"
    "Botsuana|"
    "Brasilien|"
    "Brasilien: Rio de Janeiro|"
    "Brasilien: Sao Paulo|"
    "Brunei (Darussalam)|"
    "Bulgarien|"
    "Burkina Faso|"
    "Burundi|"
    "Chile|"
    "China|"
    "China: Hongkong|"
    "China: Peking|"
    "China: Shanghai|"
    "(China) Taiwan|"
    "Costa Rica|"
    "Cote d Ivoire|"
    "Dänemark|"_latin9
    "Dänemark: Kopenhagen|"_latin9
    "Dominica|"
    "Dominikanische Republik|"
    "Dschibuti|"
    "Ecuador|"
    "El Salvador|"
    "Eritrea|"
    "Estland|"
    "Fidschi|"
    "Finnland|"
    "Frankreich|"
    "Frankreich: Paris|"
    "Frankreich: Straßburg|"_latin9
    "Gabun|"
    "Gambia|"
    "Georgien|"
    "Ghana|"
    "Griechenland|"
    "Griechenland: Athen|"
    "Grenada|"
    "Guatemala|"
    "Guinea|"
    "Guinea-Bissau|"
    "Guyana|"
    "Haiti|"
    "Honduras|"
    "Indien|"
    "Indien: Bombay|"
    "Indien: Kalkutta|"
    "Indonesien|"
    "Irak|"
    "Iran, Islamische Republik|"
    "Irland|"
    "Island|"
    "Israel|"
    "Israel: Tel Aviv|"
    "Italien|"
    "Italien: Mailand|"
    "Italien: Rom|"
    "Jamaika|"
    "Japan|"
    "Japan: Tokio|"
    "Jemen|"
    "Jordanien|"
    "Jugoslawien (Serbien/ Montenegro)|"
    "Kambodscha|"
    "Kamerun|"
    "Kamerun: Duala|"
    "Kanada|"
    "Kap Verde|"
    "Kasachstan|"
    "Katar|"
    "Kenia|"
    "Kirgisistan|"
    "Kolumbien|"
    "Komoren|"
    "Kongo|"
    "Kongo, Demokratische Republik (früher: Zaire)|"_latin9
    "Korea, Demokratische Volksrepublik|"
    "Korea, Republik|"
    "Kroatien|"
    "Kuba|"
    "Kuwait|"
    "Nigeria: Lagos|"
    "Laotische Demokratische Volksrepublik|"
    "Lesotho|"
    "Lettland|"
    "Libanon|"
    "Liberia|"
    "Libyen|"
    "Liechtenstein|"
    "Litauen|"
    "Luxemburg|"
    "Madagaskar|"
    "Malawi|"
    "Malaysia|"
    "Malediven|"
    "Mali|"
    "Malta|"
    "Marokko|"
    "Mauretanien|"
    "Mauritius|"
    "Mazedonien|"
    "Mexiko|"
    "Moldau, Republik|"
    "Monaco|"
    "Mongolei|"
    "Mosambik|"
    "Myanmar (früher Burma)|"_latin9
    "Namibia|"
    "Nepal|"
    "Neuseeland|"
    "Nicaragua|"
    "Niederlande|"
    "Niger|"
    "Nigeria|"
    "Norwegen|"
    "Oman|"
    "Österreich|"_latin9
    "Österreich: Wien|"_latin9
    "Pakistan|"
    "Pakistan: Islamabad|"
    "Panama|"
    "Papua-Neuguinea|"
    "Paraguay|"
    "Peru|"
    "Philippinen|"
    "Polen|"
    "Polen: Warschau, Krakau|"
    "Portugal|"
    "Portugal: Lissabon|"
    "Ruanda|"
    "Rumänien|"_latin9
    "Rumänien: Bukarest|"_latin9
    "Russische Föderation|"_latin9
    "Russische Föderation: Moskau|"_latin9
    "Russische Föderation: St. Petersburg|"_latin9
    "Sambia|"
    "Samoa|"
    "San Marino|"
    "Sao Tomé und Principe|"_latin9
    "Saudi Arabien|"
    "Saudi Arabien: Riad|"
    "Schweden|"
    "Schweiz|"
    "Senegal|"
    "Sierra Leone|"
    "Simbabwe|"
    "Singapur|"
    "Slowakische Republik|"
    "Slowenien|"
    "Somalia|"
    "Spanien|"
    "Spanien: Barcelona, Madrid|"
    "Spanien: Kanarische Inseln|"
    "Spanien: Palma de Mallorca|"
    "Sri Lanka|"
    "St. Kitts und Nevis|"
    "St. Lucia|"
    "St. Vincent und die Grenadinen|"
    "Südafrika|"_latin9
    "Sudan|"
    "Suriname|"
    "Swasiland|"
    "Syrien, Arabische Republik|"
    "Tadschikistan|"
    "Tansania|"
    "Thailand|"
    "Togo|"
    "Tonga|"
    "Trinidad und Tobago|"
    "Tschad|"
    "Tschechische Republik|"
    "Tunesien|"
    "Türkei|"_latin9
    "Türkei: Ankara, Izmir|"_latin9
    "Turkmenistan|"
    "Uganda|"
    "Ukraine|"
    "Ungarn|"
    "Uruguay|"
    "Usbekistan|"
    "Vatikanstadt|"
    "Venezuela|"
    "Vereinigte Arabische Emirate|"
    "Vereinigte Arabische Emirate: Dubai|"
    "Vereinigte Staaten|"
    "Vereinigte Staaten: Boston, Washington|"
    "Vereinigte Staaten: Houston, Miami|"
    "Vereinigte Staaten: New York Staat, Los Angeles|"
    "Vereinigte Staaten: San Francisco|"
    "Vereinigtes Königreich und Nordirland|"_latin9
    "Vereinigtes Königreich: London|"_latin9
    "Vereinigtes Königreich: Edinburgh|"_latin9
    "Vietnam|"
    "Weißrussland|"_latin9
    "Zentralafrikanische Republik|"
    "Zypern";

// 10: 22 entries
char const* const ListOfTaetigkeitRentenversicherung =
    "Schüler|"_latin9
    "Schülerin|"_latin9
    "Student|"
    "Studentin|"
    "Praktikant|"
    "Praktikantin|"
    "Rentner|"
    "Rentnerin|"
    "Pensionär|"_latin9
    "Pensionärin|"_latin9
    "weiterbeschäftigter Rentner|"_latin9
    "weiterbeschäftigte Rentnerin|"_latin9
    "weiterbeschäftigter Pensionär|"_latin9
    "weiterbeschäftigte Pensionärin|"_latin9
    "Soldat|"
    "Soldatin|"
    "Berufssoldat|"
    "Berufssoldatin|"
    "Richter|"
    "Richterin|"
    "Geistlicher|"
    "Geistliche";

// 11: 5 entries
char const* const ListOfEEL_EM =
    "Krankengeld|"
    "Elterngeld|"
    "Mutterschaftsgeld|"
    "Arbeitslosengeld|"
    "Insolvenzgeld";

// The same kinds of income replacement as for the husband.
char const* const ListOfEEL_EF = ListOfEEL_EM;

// 13: 5 entries
char const* const ListOfKirchensteuer =
    "Kirchensteuer lt. Lohnsteuerbescheinigung Stpfl./Ehemann|"
    "Kirchensteuer lt. Lohnsteuerbescheinigung Ehefrau|"
    "Kirchensteuer-Vorauszahlungen (ohne Kirchensteuer lt. Lohnsteuerbescheinigungen)|"
    "Kirchensteuer-Nachzahlung|"
    "Kirchgeld";

// 14: 4 entries
char const* const ListOfLohn_Entgelt_Ersatz =
    "Krankengeld|"
    "Elterngeld|"
    "Mutterschaftsgeld|"
    "Arbeitslosengeld";

// 15: 7 entries
char const* const ListOfAufwendung_Arbeitsmittel =
    "Werkzeuge|"
    "typische Berufskleidung und Reinigungskosten|"
    "Fachbücher|"_latin9
    "Fachzeitschriften|"
    "Büromöbel|"_latin9
    "Computer|"
    "Büromaterial"_latin9;

// 16: 11 entries
char const* const ListOfAufwendung_Arbeitszimmer =
    "anteilige Miete|"
    "anteilige Gebäudeabschreibung|"_latin9
    "anteilige Schuldzinsen|"
    "anteilige Wasser- und Energiekosten|"
    "anteilige Reinigungskosten|"
    "anteilige Grundsteuer|"
    "anteilige Müllabfuhr|"_latin9
    "anteilige Schornsteinfegerkosten|"
    "anteilige Gebäudeversicherungen|"_latin9
    "(anteilige) Renovierungskosten|"
    "Ausstattung (ohne Büromöbel und Computer)"_latin9;

// 17: 5 entries
char const* const ListOfFortbildungskosten =
    "Fahrtkosten|"
    "Kursgebühren|"_latin9
    "Prüfungsgebühren|"_latin9
    "Fachliteratur|"
    "Schreibmaterial";

// 18: 5 entries
char const* const ListOfBewerbungskosten =
    "Inseratskosten|"
    "Telefonkosten/Porto|"
    "Kosten für Fotokopien|"_latin9
    "Reisekosten|"
    "Schreibmaterial";

// 19: 2 entries
char const* const ListOfUmzugskosten =
    "Transportkosten|"
    "Reise- und Fahrtkosten";

// 20: 13 entries
char const* const ListOfDiv_Werbungskosten_Grundstueck =
    "Grundsteuer|"
    "Straßenreinigung|"_latin9
    "Müllabfuhr|"_latin9
    "Wasserversorgung|"
    "Entwässerung|"_latin9
    "Hausbeleuchtung|"
    "Heizung|"
    "Warmwasser|"
    "Schornsteinreinigung|"
    "Hausversicherungen|"
    "Hauswart|"
    "Treppenreinigung|"
    "Fahrstuhl";

}  // namespace voba::data::lists
