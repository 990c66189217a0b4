#include "vobautil/PropertiesService.h"

#include "vobautil/FileUtil.h"
#include "vobautil/StringUtil.h"
#include "vobautil/SystemProperties.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using voba::VobaString;

namespace {

constexpr char const* zeilenEnde = "\r\n";
constexpr char const* leerraum = " \t";

// The bytes of a regular file, read with one open (which never waits, so a
// named pipe in the file's place is refused at once), one status and, for a
// file that does not grow meanwhile, one read; nothing for anything else or
// on a read error.
std::optional<std::string> liesRegulaereDatei(std::filesystem::path const& pfad) {
    int const datei = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (datei < 0) return std::nullopt;
    std::optional<std::string> inhalt;
    struct stat status {};
    if (::fstat(datei, &status) == 0 && S_ISREG(status.st_mode)) {
        std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
        std::size_t gelesen = 0;
        bool fehler = false;
        while (true) {
            std::size_t const gewollt = bytes.size() - gelesen;
            ssize_t const anzahl = ::read(datei, bytes.data() + gelesen, gewollt);
            if (anzahl < 0) {
                if (errno == EINTR) continue;
                fehler = true;
                break;
            }
            gelesen += static_cast<std::size_t>(anzahl);
            // A short read of a regular file is its end.
            if (static_cast<std::size_t>(anzahl) < gewollt) break;
            bytes.resize(bytes.size() * 2);
        }
        if (!fehler) {
            bytes.resize(gelesen);
            inhalt = std::move(bytes);
        }
    }
    ::close(datei);
    return inhalt;
}

// What one line of a properties file says.
struct Zeile {
    enum Art { Nichts, Abschnitt, Eintrag };
    Art art = Nichts;
    VobaString name;
    VobaString wert;
};

// Reads one line (without its line feed): blank lines, comments and lines
// without '=' say nothing.
Zeile liesZeile(std::string const& zeile) {
    VobaString const text = trim(VobaString(zeile), " \t\r");
    if (text.empty() || text[0] == ';' || text[0] == '#') return {};
    if (text.front() == '[' && text.back() == ']') {
        return {Zeile::Abschnitt, trim(VobaString(text.substr(1, text.size() - 2)), leerraum), VobaString()};
    }
    std::size_t const gleich = text.find('=');
    if (gleich == std::string::npos) return {};
    return {Zeile::Eintrag, trim(VobaString(text.substr(0, gleich)), leerraum),
            trim(VobaString(text.substr(gleich + 1)), leerraum)};
}

bool hatZeilenumbruch(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Whether `[name]` is read back as the section of that name.
bool istSchreibbarerAbschnitt(VobaString const& name) {
    if (name.find_first_of("[]\r\n") != std::string::npos) return false;
    Zeile const zeile = liesZeile("[" + name + "]");
    return zeile.art == Zeile::Abschnitt && zeile.name == name;
}

// Whether `name=wert` is read back as that name with that value.
bool istSchreibbarerEintrag(VobaString const& name, VobaString const& wert) {
    if (hatZeilenumbruch(name) || hatZeilenumbruch(wert)) return false;
    Zeile const zeile = liesZeile(name + "=" + wert);
    return zeile.art == Zeile::Eintrag && zeile.name == name && zeile.wert == wert;
}

// Splits "SECTION.name" at its first dot; false without a section or a name.
bool splitKey(VobaString const& key, VobaString& abschnitt, VobaString& name) {
    std::size_t const dot = key.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == key.size()) return false;
    abschnitt = VobaString(key.substr(0, dot));
    name = VobaString(key.substr(dot + 1));
    return true;
}

std::filesystem::path pathOf(VobaString const& dateiName) {
    return std::filesystem::path(getSystemPropertyVobaHome()) / std::string(dateiName);
}

}  // namespace

// One loaded file: its sections in file order, each with its keys in order.
// Every key ("section.name") is held once, so a section whose name holds a
// dot cannot give a second entry under a key that another section already
// gives; a later line of a key changes the value in its first place.
struct PropertiesService::Datei {
    struct Stelle {
        std::size_t abschnitt;
        std::size_t eintrag;
    };
    struct Abschnitt {
        VobaString name;
        std::vector<std::pair<VobaString, VobaString>> eintraege;
    };
    std::vector<Abschnitt> abschnitte;
    std::unordered_map<std::string, std::size_t> abschnittNummern;
    std::unordered_map<std::string, Stelle> schluessel;

    // The number of the section of that name, appended when it is new.
    std::size_t abschnitt(VobaString const& name) {
        auto const [eintrag, neu] = abschnittNummern.try_emplace(name, abschnitte.size());
        if (neu) abschnitte.push_back({name, {}});
        return eintrag->second;
    }

    std::pair<VobaString, VobaString>* finde(VobaString const& key) {
        auto const stelle = schluessel.find(key);
        if (stelle == schluessel.end()) return nullptr;
        return &abschnitte[stelle->second.abschnitt].eintraege[stelle->second.eintrag];
    }

    void setze(std::size_t nummer, VobaString const& name, VobaString const& wert) {
        Abschnitt& ziel = abschnitte[nummer];
        auto const [stelle, neu] = schluessel.try_emplace(ziel.name + "." + name, Stelle{nummer, ziel.eintraege.size()});
        if (neu) {
            ziel.eintraege.emplace_back(name, wert);
        } else {
            abschnitte[stelle->second.abschnitt].eintraege[stelle->second.eintrag].second = wert;
        }
    }

    VobaString text() const {
        std::string result;
        bool erster = true;
        for (auto const& abschnitt : abschnitte) {
            if (!erster) result += zeilenEnde;
            erster = false;
            result += "[" + abschnitt.name + "]" + zeilenEnde;
            for (auto const& eintrag : abschnitt.eintraege) {
                result += eintrag.first + "=" + eintrag.second + zeilenEnde;
            }
        }
        return VobaString(std::move(result));
    }
};

PropertiesService::PropertiesService() = default;

PropertiesService::~PropertiesService() {
    for (auto& entry : dateien) delete entry.second;
}

bool PropertiesService::isErlaubterDateiName(VobaString const& dateiName) {
    return !dateiName.empty() && dateiName.find('/') == std::string::npos &&
           dateiName.find('\\') == std::string::npos && dateiName.find("..") == std::string::npos;
}

VobaString PropertiesService::load(VobaString const& dateiName) {
    if (!isErlaubterDateiName(dateiName)) return VobaString();
    std::filesystem::path const pfad = pathOf(dateiName);
    std::optional<std::string> const inhalt = liesRegulaereDatei(pfad);
    if (!inhalt) return VobaString();

    auto* datei = new Datei();
    bool imAbschnitt = false;
    std::size_t aktuell = 0;
    std::string_view rest(*inhalt);
    while (!rest.empty()) {
        std::size_t const ende = rest.find('\n');
        Zeile const gelesen = liesZeile(std::string(rest.substr(0, ende)));
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        if (gelesen.art == Zeile::Abschnitt) {
            aktuell = datei->abschnitt(gelesen.name);
            imAbschnitt = true;
        } else if (gelesen.art == Zeile::Eintrag && imAbschnitt) {
            datei->setze(aktuell, gelesen.name, gelesen.wert);
        }
    }

    auto const vorhanden = dateien.find(dateiName);
    if (vorhanden != dateien.end()) {
        delete vorhanden->second;
        vorhanden->second = datei;
    } else {
        dateien.emplace(dateiName, datei);
    }
    return dateiName;
}

bool PropertiesService::isLoaded(VobaString const& handle) const { return dateien.count(handle) != 0; }

std::map<VobaString, VobaString> PropertiesService::getAll(VobaString const& handle) const {
    std::map<VobaString, VobaString> result;
    auto const datei = dateien.find(handle);
    if (datei == dateien.end()) return result;
    for (auto const& abschnitt : datei->second->abschnitte) {
        for (auto const& eintrag : abschnitt.eintraege) result.emplace(abschnitt.name + "." + eintrag.first, eintrag.second);
    }
    return result;
}

VobaString PropertiesService::get(VobaString const& handle, VobaString const& key) const {
    return get(handle, key, VobaString());
}

VobaString PropertiesService::get(VobaString const& handle, VobaString const& key, VobaString const& standard) const {
    auto const datei = dateien.find(handle);
    if (datei == dateien.end()) return standard;
    auto const* eintrag = datei->second->finde(key);
    return eintrag == nullptr ? standard : eintrag->second;
}

bool PropertiesService::set(VobaString const& handle, VobaString const& key, VobaString const& value) {
    auto const datei = dateien.find(handle);
    if (datei == dateien.end()) return false;
    if (auto* eintrag = datei->second->finde(key)) {
        if (!istSchreibbarerEintrag(eintrag->first, value)) return false;
        eintrag->second = value;
        return true;
    }
    VobaString abschnittName;
    VobaString name;
    if (!splitKey(key, abschnittName, name) || !istSchreibbarerAbschnitt(abschnittName) ||
        name.find_first_of("[]") != std::string::npos || !istSchreibbarerEintrag(name, value)) {
        return false;
    }
    datei->second->setze(datei->second->abschnitt(abschnittName), name, value);
    return true;
}

bool PropertiesService::save(VobaString const& handle) {
    auto const datei = dateien.find(handle);
    if (datei == dateien.end() || !isErlaubterDateiName(handle)) return false;
    return replaceFileAtomically(VobaString(pathOf(handle).string()), datei->second->text());
}
