#include "vobautil/PropertiesService.h"

#include "vobautil/StringUtil.h"
#include "vobautil/SystemProperties.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

using voba::VobaString;

// One loaded file: its sections in file order, each with its keys in order.
struct PropertiesService::Datei {
    struct Abschnitt {
        VobaString name;
        std::vector<std::pair<VobaString, VobaString>> eintraege;
    };
    std::vector<Abschnitt> abschnitte;

    Abschnitt* findAbschnitt(VobaString const& name) {
        for (auto& abschnitt : abschnitte) {
            if (abschnitt.name == name) return &abschnitt;
        }
        return nullptr;
    }
};

namespace {

std::filesystem::path pathOf(VobaString const& dateiName) {
    return std::filesystem::path(getSystemPropertyVobaHome()) / std::string(dateiName);
}

// Splits "SECTION.name" at its first dot; false without a section or a name.
bool splitKey(VobaString const& key, VobaString& abschnitt, VobaString& name) {
    std::size_t const dot = key.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == key.size()) return false;
    abschnitt = VobaString(key.substr(0, dot));
    name = VobaString(key.substr(dot + 1));
    return true;
}

}  // namespace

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
    std::ifstream in(pathOf(dateiName), std::ios::binary);
    if (!in) return VobaString();

    auto* datei = new Datei();
    Datei::Abschnitt* aktuell = nullptr;
    std::string zeile;
    while (std::getline(in, zeile)) {
        VobaString const text = trim(VobaString(zeile), " \t\r");
        if (text.empty() || text[0] == ';' || text[0] == '#') continue;
        if (text.front() == '[' && text.back() == ']') {
            VobaString const name = trim(VobaString(text.substr(1, text.size() - 2)), " \t");
            aktuell = datei->findAbschnitt(name);
            if (aktuell == nullptr) {
                datei->abschnitte.push_back({name, {}});
                aktuell = &datei->abschnitte.back();
            }
            continue;
        }
        std::size_t const gleich = text.find('=');
        if (aktuell == nullptr || gleich == std::string::npos) continue;
        VobaString const name = trim(VobaString(text.substr(0, gleich)), " \t");
        VobaString const wert = trim(VobaString(text.substr(gleich + 1)), " \t");
        aktuell->eintraege.emplace_back(name, wert);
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
        for (auto const& eintrag : abschnitt.eintraege) result[abschnitt.name + "." + eintrag.first] = eintrag.second;
    }
    return result;
}

VobaString PropertiesService::get(VobaString const& handle, VobaString const& key) const {
    return get(handle, key, VobaString());
}

VobaString PropertiesService::get(VobaString const& handle, VobaString const& key, VobaString const& standard) const {
    auto const datei = dateien.find(handle);
    VobaString abschnittName;
    VobaString name;
    if (datei == dateien.end() || !splitKey(key, abschnittName, name)) return standard;
    Datei::Abschnitt* abschnitt = datei->second->findAbschnitt(abschnittName);
    if (abschnitt == nullptr) return standard;
    // The last line of a key counts, as when the file is read from top to bottom.
    for (auto it = abschnitt->eintraege.rbegin(); it != abschnitt->eintraege.rend(); ++it) {
        if (it->first == name) return it->second;
    }
    return standard;
}

bool PropertiesService::set(VobaString const& handle, VobaString const& key, VobaString const& value) {
    auto const datei = dateien.find(handle);
    VobaString abschnittName;
    VobaString name;
    if (datei == dateien.end() || !splitKey(key, abschnittName, name)) return false;
    Datei::Abschnitt* abschnitt = datei->second->findAbschnitt(abschnittName);
    if (abschnitt == nullptr) {
        datei->second->abschnitte.push_back({abschnittName, {}});
        abschnitt = &datei->second->abschnitte.back();
    }
    bool gefunden = false;
    for (auto& eintrag : abschnitt->eintraege) {
        if (eintrag.first == name) {
            eintrag.second = value;
            gefunden = true;
        }
    }
    if (!gefunden) abschnitt->eintraege.emplace_back(name, value);
    return true;
}

bool PropertiesService::save(VobaString const& handle) {
    auto const datei = dateien.find(handle);
    if (datei == dateien.end() || !isErlaubterDateiName(handle)) return false;
    std::ofstream out(pathOf(handle), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    bool erster = true;
    for (auto const& abschnitt : datei->second->abschnitte) {
        if (!erster) out << "\r\n";
        erster = false;
        out << '[' << abschnitt.name << "]\r\n";
        for (auto const& eintrag : abschnitt.eintraege) out << eintrag.first << '=' << eintrag.second << "\r\n";
    }
    out.flush();
    return static_cast<bool>(out);
}
