// The properties files: the input holds the bytes of "vk.ini", of
// "tdf.dii" and lines "key=value" to set, separated by bytes 0x01. They are
// written into a temporary home and read through the properties service and
// the operating mode. Every listed key is found with its value; a set that
// is accepted is read back, one that is refused changes nothing; a save
// succeeds and the saved file reads back as the keys were in memory.
#include "FuzzHilfe.h"

#include "voba/common/VobaRuntime.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/StringUtil.h"

#include <filesystem>
#include <string>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

std::filesystem::path home;

void schreibe(char const* name, std::string_view inhalt) { voba::fuzz::schreibeDatei(home / name, inhalt); }

std::string_view teil(std::string_view& rest) {
    std::size_t const ende = rest.find('\x01');
    std::string_view const stueck = rest.substr(0, ende);
    rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    return stueck;
}

void pruefeDatei(char const* name, std::vector<std::pair<VobaString, VobaString>> const& setzungen) {
    PropertiesService service;
    VobaString const handle = service.load(name);
    pruefe(handle == name && service.isLoaded(handle), "a written file is loaded");
    auto const alle = service.getAll(handle);
    for (auto const& [key, wert] : alle) pruefe(service.get(handle, key, "\x02") == wert, "every listed key is found");

    for (auto const& [key, wert] : setzungen) {
        auto const vorher = service.getAll(handle);
        if (service.set(handle, key, wert)) {
            pruefe(service.get(handle, key, "\x02") == wert, "an accepted value is read back");
            pruefe(service.getAll(handle).count(key) == 1, "an accepted key is listed");
        } else {
            pruefe(service.getAll(handle) == vorher, "a refused set changes nothing");
        }
    }
    auto const gesetzt = service.getAll(handle);
    for (auto const& [key, wert] : gesetzt) pruefe(service.get(handle, key, "\x02") == wert, "every listed key is found");
    pruefe(service.save(handle), "a loaded file is saved into a writable home");
    PropertiesService wieder;
    pruefe(wieder.getAll(wieder.load(name)) == gesetzt, "a saved file reads back as it was in memory");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    home = voba::fuzz::temporaeresHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::string_view rest(reinterpret_cast<char const*>(daten), groesse);
    std::string_view const vkIni = teil(rest);
    std::string_view const tdfDii = teil(rest);
    std::vector<std::pair<VobaString, VobaString>> setzungen;
    for (VobaString const& zeile : voba::fuzz::zeilen(reinterpret_cast<std::uint8_t const*>(rest.data()), rest.size(), 16)) {
        std::size_t const gleich = zeile.find('=');
        if (gleich != std::string::npos) setzungen.emplace_back(zeile.substr(0, gleich), zeile.substr(gleich + 1));
    }
    schreibe("vk.ini", vkIni);
    schreibe("tdf.dii", tdfDii);

    // The operating mode as its keys give it.
    PropertiesService leser;
    VobaString const handle = leser.load("tdf.dii");
    long const modus = string2Long(leser.get(handle, "VOBA.Betriebsmodus"));
    int const erwartet = !leser.get(handle, "VOBA.Betriebsmodus").empty() && modus >= 1 && modus <= 3
                             ? static_cast<int>(modus)
                             : (string2Bool(leser.get(handle, "DUMP.ClearingStelle")) ? 1 : 2);
    pruefe(voba::common::VobaRuntime::getRuntime()->getBetriebsModus() == erwartet, "the operating mode follows its keys");

    pruefeDatei("vk.ini", setzungen);
    pruefeDatei("tdf.dii", setzungen);
    return 0;
}
