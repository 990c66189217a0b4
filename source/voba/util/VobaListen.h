// The texts of the built-in value lists: for each list a constant single-byte
// text with its entries joined by "|", and the list's name "VobaList.<name>".
// The texts are the library's and never change; VobaListFactory turns one
// into a PipeSeparatedList. Each including unit builds its own copies of the
// names.
#pragma once

#include <string>

namespace voba::data::lists {

extern char const* const ListOfLandOfWorld;
extern char const* const ListOfLandOfEU;
extern char const* const ListOfPerson;
extern char const* const ListOfAngaben;
extern char const* const ListOfVerwandtschaft1;
extern char const* const ListOfBeschaeftigung;
extern char const* const ListOfKinderbetreuung;
extern char const* const ListOfHaushaltshilfe;
extern char const* const ListOfVerwandtschaft2;
extern char const* const ListOfReisekosten;
extern char const* const ListOfTaetigkeitRentenversicherung;
extern char const* const ListOfEEL_EM;
extern char const* const ListOfEEL_EF;
extern char const* const ListOfKirchensteuer;
extern char const* const ListOfLohn_Entgelt_Ersatz;
extern char const* const ListOfAufwendung_Arbeitsmittel;
extern char const* const ListOfAufwendung_Arbeitszimmer;
extern char const* const ListOfFortbildungskosten;
extern char const* const ListOfBewerbungskosten;
extern char const* const ListOfUmzugskosten;
extern char const* const ListOfDiv_Werbungskosten_Grundstueck;

static std::string const LIST_LAND_OF_WORLD("VobaList.LandOfWorld");
static std::string const LIST_EU_LAND("VobaList.LandOfEU");
static std::string const LIST_PERSON("VobaList.Person");
static std::string const LIST_ANGABEN("VobaList.Angaben");
static std::string const LIST_VERWANDTSCHAFT1("VobaList.Verwandtschaft1");
static std::string const LIST_BESCHAEFTIGUNG("VobaList.Beschaeftigung");
static std::string const LIST_KINDERBETREUUNG("VobaList.Kinderbetreuung");
static std::string const LIST_HAUSHALTSHILFE("VobaList.Haushaltshilfe");
static std::string const LIST_VERWANDTSCHAFT2("VobaList.Verwandtschaft2");
static std::string const LIST_REISEKOSTEN("VobaList.Reisekosten");
static std::string const LIST_TAETIGKEITEN_RENTENVERSICHERUNG("VobaList.TaetigkeitRentenversicherung");
static std::string const LIST_EINKOMMENS_ERSATZ_LEISTUNG_EM("VobaList.EEL_EM");
static std::string const LIST_EINKOMMENS_ERSATZ_LEISTUNG_EF("VobaList.EEL_EF");
static std::string const LIST_KIRCHENSTEUER("VobaList.Kirchensteuer");
static std::string const LIST_ANDERE_LOHNERSATZLEISTUNGEN_UND_ENTGELTERSATZLEISTUNGEN("VobaList.Lohn_Entgelt_Ersatz");
static std::string const LIST_AUFWENDUNGEN_FUER_ARBEITSMITTEL("VobaList.Aufwendung_Arbeitsmittel");
static std::string const LIST_AUFWENDUNGEN_FUER_HAEUSLICHES_ARBEITSZIMMER("VobaList.Aufwendung_Arbeitszimmer");
static std::string const LIST_FORTBILDUNGSKOSTEN("VobaList.Fortbildungskosten");
static std::string const LIST_BEWERBUNGSKOSTEN("VobaList.Bewerbungskosten");
static std::string const LIST_UMZUGSKOSTEN("VobaList.Umzugskosten");
static std::string const LIST_DIVERSE_WERBUNGSKOSTEN_AUS_DEM_BEBAUTEN_GRUNDSTUECK("VobaList.Div_Werbungskosten_Grundstueck");

}  // namespace voba::data::lists
