// The print template file names and heads: the input's parts, separated by
// bytes 0x01, are pairs of a file name and its bytes, written into the
// "printxml" directory of a temporary home (a '/' or NUL of a name becomes
// '_'); an odd last part is a request "kind<TAB>year". The service keeps one
// record per file whose name ends with "xml" or "XML", with that name and the
// directory; its versions read back as themselves; a request for a record's
// kind and year, and the input's request, hand out exactly the bytes of the
// file named year_kind.xml, or answer false and leave the text alone.
#include "FuzzHilfe.h"

#include "voba/print/VobaPrintXMLServiceImpl.h"
#include "vobautil/StringUtil.h"

#include <filesystem>
#include <map>
#include <string>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

std::filesystem::path const& verzeichnis() {
    static std::filesystem::path const pfad = voba::fuzz::temporaeresHome() / "printxml";
    return pfad;
}

std::vector<std::string_view> teile(std::string_view rest) {
    std::vector<std::string_view> result;
    while (!rest.empty() && result.size() < 9) {
        std::size_t const ende = result.size() == 8 ? std::string_view::npos : rest.find('\x01');
        result.push_back(rest.substr(0, ende));
        rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    }
    return result;
}

std::string dateiName(std::string_view teil) {
    std::string name(teil.substr(0, 200));
    for (char& zeichen : name) {
        if (zeichen == '/' || zeichen == '\0') zeichen = '_';
    }
    return name;
}

bool endetMitXml(std::string const& name) {
    return name.size() >= 3 && (name.compare(name.size() - 3, 3, "xml") == 0 || name.compare(name.size() - 3, 3, "XML") == 0);
}

void pruefeAnfrage(VobaPrintXMLServiceImpl& service, Unterfallart const& art, Veranlagungszeitraum const& zeitraum,
                   std::map<std::string, std::string> const& dateien) {
    std::string const name = int2String(zeitraum.getJahr()) + "_" + art.getName() + ".xml";
    auto const datei = dateien.find(name);
    VobaString text = "\x02vorher";
    bool const gefunden = service.getPrintXML(art, zeitraum, text);
    if (datei == dateien.end()) {
        pruefe(!gefunden && text == "\x02vorher", "no template of that name answers false and leaves the text");
    } else {
        pruefe(gefunden && text == datei->second, "a template is handed out byte for byte");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    verzeichnis();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::error_code fehler;
    std::filesystem::remove_all(verzeichnis(), fehler);
    std::filesystem::create_directories(verzeichnis());

    std::vector<std::string_view> const stuecke = teile(std::string_view(reinterpret_cast<char const*>(daten), groesse));
    std::map<std::string, std::string> dateien;
    for (std::size_t i = 0; i + 1 < stuecke.size(); i += 2) {
        std::string const name = dateiName(stuecke[i]);
        if (name.empty() || name == "." || name == "..") continue;
        dateien[name] = std::string(stuecke[i + 1]);
    }
    for (auto const& [name, inhalt] : dateien) voba::fuzz::schreibeDatei(verzeichnis() / name, inhalt);

    VobaPrintXMLServiceImpl service;
    auto const records = service.getVorlagenInformation(nullptr, nullptr);
    std::size_t vorlagen = 0;
    for (auto const& [name, inhalt] : dateien) vorlagen += endetMitXml(name) ? 1 : 0;
    pruefe(records.size() == vorlagen, "one record per file whose name ends with xml");
    for (auto const& record : records) {
        std::string const name(record.getDateiname());
        pruefe(dateien.count(name) == 1 && endetMitXml(name), "a record names a template file");
        pruefe(std::filesystem::path(std::string(record.getPath())) == verzeichnis(), "a record names the directory");
        for (VobaVersion const& version : {record.getProduktVersion(), record.getDateiVersion()}) {
            pruefe(VobaVersion(version.toString()).toString() == version.toString(), "a version reads back as itself");
        }
        Unterfallart const art = record.getUnterfallart();
        for (auto const& passend : service.getVorlagenInformation(&art, nullptr)) {
            pruefe(passend.getUnterfallart().compare(art) == 0, "records filter by their kind");
        }
        pruefeAnfrage(service, art, record.getVeranlagungszeitraum(), dateien);
    }

    if (stuecke.size() % 2 == 1) {
        std::string_view anfrage = stuecke.back();
        std::size_t const tab = anfrage.find('\t');
        std::string const art(anfrage.substr(0, tab));
        std::int32_t const jahr =
            tab == std::string_view::npos ? 2009 : voba::fuzz::zahl<std::int32_t>(anfrage.substr(tab + 1)).value_or(2009);
        pruefeAnfrage(service, Unterfallart(art.c_str()), Veranlagungszeitraum(jahr, "YYYY"), dateien);
    }
    return 0;
}
