#include "legacy/Konfiguration.h"

#include "legacy/VkUti.h"
#include "vobautil/FileUtil.h"
#include "vobautil/LogSpur.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/RegulaereDatei.h"
#include "vobautil/SystemProperties.h"
#include "vobautil/UtilServiceFactory.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using voba::VobaString;

namespace {

char const* dateiName(int datei) { return datei == vobabasis::vkIni ? "vk.ini" : "tdf.dii"; }

PropertiesService* propertiesService() { return dynamic_cast<PropertiesService*>(UtilServiceFactory::getService(1)); }

VobaString vollerSchluessel(VobaString const& section, VobaString const& key) { return section + "." + key; }

bool hatZeilenende(char const* text) { return std::strpbrk(text, "\r\n") != nullptr; }

// The file's names and values are read without blanks and tabs at their ends.
bool hatLeerraumAmRand(char const* text) {
    std::size_t const laenge = std::strlen(text);
    auto const leer = [](char zeichen) { return zeichen == ' ' || zeichen == '\t'; };
    return laenge != 0 && (leer(text[0]) || leer(text[laenge - 1]));
}

// A key line "key=value" reads back as another setting when the key holds
// '=' (the line splits there), or as no setting when it begins like a
// section or a comment.
bool istSchreibbarerKey(char const* key) {
    return std::strchr(key, '=') == nullptr && key[0] != '[' && key[0] != ';' && key[0] != '#';
}

// A fresh installation has no properties files yet: the first setting
// creates its file, empty, in the home directory. Nothing that exists there
// under that name is opened or followed, a symbolic link included.
void legeLeereDateiAn(char const* name) {
    constexpr mode_t lesbarFuerAlle = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    VobaString const pfad = concatPath(getSystemPropertyVobaHome(), name);
    int const fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, lesbarFuerAlle);
    if (fd >= 0) ::close(fd);
}

// Whether a set may go on to take the lock of a properties file: a missing
// file (it is created under the lock), or one that a load reads. Anything
// else is refused before the lock file is made, so that such a refusal
// touches no file.
bool istLadbarOderFehlt(char const* name) {
    struct stat status {};
    // A dangling link is no missing file: nothing is created through it.
    if (::lstat(concatPath(getSystemPropertyVobaHome(), name).c_str(), &status) != 0) return errno == ENOENT;
    return PropertiesService::isLesbar(name);
}

// How long a set waits for the lock that another set holds.
constexpr std::chrono::seconds sperreWartezeit{5};
constexpr char const* sperreBelegt = "Sperrdatei bleibt belegt, Einstellung nicht gespeichert: ";

// The access that a new lock file gets: owner and group as the properties
// file allows them (read and write), others none.
mode_t rechteDerSperre(char const* name) {
    struct stat status {};
    constexpr mode_t lesenSchreiben = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
    if (::stat(concatPath(getSystemPropertyVobaHome(), name).c_str(), &status) != 0) return S_IRUSR | S_IWUSR | S_IRGRP;
    return (status.st_mode & lesenSchreiben) | S_IRUSR | S_IWUSR;
}

// Holds the lock file beside a properties file ("vk.ini.lock") exclusively
// while one setting is loaded, set and saved, so that the saves of processes
// setting at the same time do not drop each other's settings. Readers take
// no lock: a save replaces the file in one step. The lock file is created
// when missing, closed to others, and stays; a lock file of the caller that
// others could open loses their access. A link or anything else than a
// regular file in its place is refused without waiting; a lock that stays
// held elsewhere for sperreWartezeit is given up with a warning.
class Schreibsperre {
public:
    explicit Schreibsperre(char const* name)
        : pfad(concatPath(getSystemPropertyVobaHome(), VobaString(name) + ".lock")),
          datei(pfad.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW, rechteDerSperre(name)) {
        if (!datei.istOffen()) return;
        if (datei.gehoertAufrufer()) datei.entziehAnderenDenZugriff();
        if (!datei.sperreExklusiv(sperreWartezeit)) {
            logZeile(getLogger(), LogLevel::Warn, [&] { return sperreBelegt + pfad; });
            datei.schliesse();
        }
    }

    bool gehalten() const { return datei.istOffen(); }

private:
    VobaString const pfad;
    // Closing the file releases the lock.
    RegulaereDatei datei;
};

int laengeAlsInt(std::size_t laenge) { return static_cast<int>(std::min<std::size_t>(laenge, INT_MAX)); }

// Loads the file, sets the key and saves, under the file's lock: the
// result of SetKonfiguration.
int setzeUnterSperre(PropertiesService& service, char const* name, VobaString const& schluessel, char const* value) {
    VobaString handle = service.load(name);
    if (handle.empty()) {
        // The file is made only for a setting that it will take.
        if (!PropertiesService::isSchreibbarerNeuerSchluessel(schluessel, value)) return -1;
        legeLeereDateiAn(name);
        handle = service.load(name);
        if (handle.empty()) return -1;
    }
    // A key that the service does not take would be reported as saved
    // although it never reaches the file.
    if (!service.set(handle, schluessel, value) || !service.save(handle)) return -1;
    return laengeAlsInt(std::strlen(value));
}

struct Vorgabe {
    int datei;
    char const* section;
    char const* key;
    char const* value;
};

Vorgabe const vorgaben[] = {
    {vobabasis::vkIni, "VKEXE", "Path", ""},          {vobabasis::vkIni, "VKEXE", "Archiv", ""},
    {vobabasis::vkIni, "VKEXE", "UST", ""},           {vobabasis::vkIni, "VKEXE", "LST", ""},
    {vobabasis::vkIni, "PRODUCER", "ID", "00000"},    {vobabasis::vkIni, "NET", "UserName", ""},
    {vobabasis::vkIni, "DUMP", "LogPlausi", "NO"},    {vobabasis::vkIni, "CHECK", "TestCheck", "0"},
    {vobabasis::vkIni, "CHECK", "OnlyFirstPage", "0"}, {vobabasis::vkIni, "SEND", "Multisend", ""},
    {vobabasis::vkIni, "PRINT", "PRINTERNAME", ""},   {vobabasis::vkIni, "PRINT", "COPIES", "2"},
    {vobabasis::vkIni, "PRINT", "PRINTDIALOG", "1"},  {vobabasis::vkIni, "LOG", "DeleteLog", "1"},
    {vobabasis::tdfDii, "DUMP", "CommProtPath", ""},  {vobabasis::tdfDii, "DUMP", "VInfoPath", ""},
};

}  // namespace

namespace vobabasis {

VobaString leseKonfiguration(VobaString const& section, VobaString const& key, VobaString const& standard,
                             int datei) {
    PropertiesService* service = propertiesService();
    if (service == nullptr) return standard;
    VobaString const handle = service->load(dateiName(datei));
    return service->get(handle, vollerSchluessel(section, key), standard);
}

}  // namespace vobabasis

int SetKonfiguration(const char* section, const char* key, const char* value, int file) {
    LogSpur const spur(getLogger(), "SetKonfiguration");
    // Every refusal comes before the lock, so that a refused call touches nothing.
    if (section == nullptr || key == nullptr || value == nullptr) return -1;
    if (hatZeilenende(section) || hatZeilenende(key) || hatZeilenende(value)) return -1;
    if (!istSchreibbarerKey(key)) return -1;
    if (hatLeerraumAmRand(section) || hatLeerraumAmRand(key) || hatLeerraumAmRand(value)) return -1;
    PropertiesService* service = propertiesService();
    if (service == nullptr) return -1;
    char const* const name = dateiName(file);
    VobaString const schluessel = vollerSchluessel(section, key);
    if (!PropertiesService::isSchreibbarerNeuerSchluessel(schluessel, value)) {
        // Only a key that the file holds takes it; no value holds a line feed,
        // so that default tells a missing key.
        VobaString const gelesen = service->load(name);
        if (gelesen.empty() || service->get(gelesen, schluessel, "\n") == "\n") return -1;
    }
    if (!istLadbarOderFehlt(name)) return -1;
    Schreibsperre const sperre(name);
    if (!sperre.gehalten()) return -1;
    removeAbandonedTemporaryFiles(concatPath(getSystemPropertyVobaHome(), name));
    return setzeUnterSperre(*service, name, schluessel, value);
}

int GetKonfiguration(const char* section, const char* key, const char* defaultValue, char* buffer,
                     unsigned long size, int file) {
    LogSpur const spur(getLogger(), "GetKonfiguration");
    if (section == nullptr || key == nullptr || defaultValue == nullptr) return -1;
    if (buffer == nullptr && size != 0) return -1;
    if (hatZeilenende(section) || hatZeilenende(key)) return -1;
    VobaString const wert = vobabasis::leseKonfiguration(section, key, defaultValue, file);
    std::size_t const laenge = std::strlen(wert.c_str());
    if (size != 0) {
        std::size_t const kopiert = std::min<std::size_t>(laenge, size);
        std::memcpy(buffer, wert.data(), kopiert);
        std::memset(buffer + kopiert, '\0', size - kopiert);
        buffer[size - 1] = '\0';
    }
    return laengeAlsInt(laenge);
}

int Intern_QUELSO_SET_IniDefaults() {
    LogSpur const spur(getLogger(), "Intern_QUELSO_SET_IniDefaults");
    PropertiesService* service = propertiesService();
    if (service == nullptr) return 0;
    // The table holds the settings of "vk.ini" first. One lock holds for all
    // of a file's settings: a lock that stays held elsewhere costs one wait,
    // and no other set comes between two of them.
    for (int const datei : {vobabasis::vkIni, vobabasis::tdfDii}) {
        char const* const name = dateiName(datei);
        if (!istLadbarOderFehlt(name)) continue;
        Schreibsperre const sperre(name);
        if (!sperre.gehalten()) continue;
        removeAbandonedTemporaryFiles(concatPath(getSystemPropertyVobaHome(), name));
        for (Vorgabe const& vorgabe : vorgaben) {
            if (vorgabe.datei != datei) continue;
            LogSpur const satz(getLogger(), "SetKonfiguration");
            setzeUnterSperre(*service, name, vollerSchluessel(vorgabe.section, vorgabe.key), vorgabe.value);
        }
    }
    return 0;
}
