#include "vobautil/FileUtil.h"

#include "SchreibeGanz.h"
#include "TraegtNamen.h"
#include "vobautil/RegulaereDatei.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using voba::VobaString;

VobaString concatPath(VobaString const& verzeichnis, VobaString const& name) {
    if (verzeichnis.empty()) return name;
    if (verzeichnis.back() == '/') return verzeichnis + name;
    return verzeichnis + "/" + name;
}

VobaString getFullFilename(VobaString const& verzeichnis, VobaString const& dateiName) {
    return concatPath(verzeichnis, dateiName);
}

VobaString getAbsolutePath(VobaString const& pfad) {
    std::error_code error;
    auto const absolut = std::filesystem::absolute(std::filesystem::path(std::string(pfad)), error);
    if (error) return pfad;
    return VobaString(absolut.lexically_normal().string());
}

VobaString getOnlyPathOfFullFilename(VobaString const& voll) {
    std::size_t const schraeg = voll.rfind('/');
    return schraeg == std::string::npos ? VobaString() : VobaString(voll.substr(0, schraeg));
}

VobaString getOnlyFilenameOfFullFilename(VobaString const& voll) {
    std::size_t const schraeg = voll.rfind('/');
    return schraeg == std::string::npos ? voll : VobaString(voll.substr(schraeg + 1));
}

std::int32_t readBinaryFromFile(VobaString const& pfad, unsigned char** buffer) {
    if (buffer == nullptr) return -1;
    *buffer = nullptr;
    RegulaereDatei datei(pfad.c_str(), O_RDONLY);
    long long const laenge = datei.laenge();
    if (laenge < 0 || laenge > std::numeric_limits<std::int32_t>::max()) return -1;
    auto* daten = static_cast<unsigned char*>(std::malloc(laenge > 0 ? static_cast<std::size_t>(laenge) : 1));
    if (daten == nullptr) return -1;
    if (datei.lese(reinterpret_cast<char*>(daten), static_cast<std::size_t>(laenge)) != laenge) {
        std::free(daten);
        return -1;
    }
    *buffer = daten;
    return static_cast<std::int32_t>(laenge);
}

namespace {

// `flags` 0 empties the file first, O_APPEND appends.
bool schreibe(VobaString const& pfad, unsigned char const* bytes, std::int32_t laenge, int flags) {
    if (laenge < 0 || (bytes == nullptr && laenge > 0)) return false;
    RegulaereDatei datei(pfad.c_str(), O_WRONLY | O_CREAT | flags);
    if (!datei.istOffen() || ((flags & O_APPEND) == 0 && !datei.leere())) return false;
    return laenge == 0 || datei.schreibe(reinterpret_cast<char const*>(bytes), static_cast<std::size_t>(laenge));
}

}  // namespace

bool writeString2File(VobaString const& pfad, VobaString const& text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
    return schreibe(pfad, reinterpret_cast<unsigned char const*>(text.data()), static_cast<std::int32_t>(text.size()),
                    0);
}

bool writeBinary2File(VobaString const& pfad, unsigned char const* bytes, std::int32_t laenge) {
    return schreibe(pfad, bytes, laenge, 0);
}

bool appendBinary2File(VobaString const& pfad, unsigned char const* bytes, std::int32_t laenge) {
    return schreibe(pfad, bytes, laenge, O_APPEND);
}

namespace {

// Makes a rename in the directory last across a crash; where the file system
// cannot sync a directory the rename has still been made.
void synchronisiereVerzeichnis(std::filesystem::path const& verzeichnis) {
    int const handle = ::open(verzeichnis.empty() ? "." : verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

// A save's temporary file is named "<file>.voba-speichern-" and six letters
// or digits (mkstemp's), so that no other file is taken for one.
constexpr std::string_view temporaerMitte = ".voba-speichern-";
constexpr std::size_t temporaerZufall = 6;

bool istTemporaereDateiVon(std::string_view name, std::string_view dateiName) {
    if (name.size() != dateiName.size() + temporaerMitte.size() + temporaerZufall) return false;
    if (name.substr(0, dateiName.size()) != dateiName ||
        name.substr(dateiName.size(), temporaerMitte.size()) != temporaerMitte) {
        return false;
    }
    for (char const zeichen : name.substr(dateiName.size() + temporaerMitte.size())) {
        bool const buchstabeOderZiffer = (zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z') ||
                                         (zeichen >= '0' && zeichen <= '9');
        if (!buchstabeOderZiffer) return false;
    }
    return true;
}

// A new temporary file beside `ziel`, held with an exclusive flock for as
// long as it is open: the mark of a save under way. -1 when none can be made.
int neueTemporaereDatei(std::filesystem::path const& ziel, std::string& temporaer) {
    for (int versuch = 0; versuch < 8; ++versuch) {
        temporaer = ziel.string();
        temporaer += temporaerMitte;
        temporaer.append(temporaerZufall, 'X');
        int const datei = ::mkostemp(temporaer.data(), O_CLOEXEC);
        if (datei < 0) return -1;
        // Until the lock is taken, a cleaning may take the new file for a
        // left one: it then holds the lock or has removed the name.
        if (::flock(datei, LOCK_EX | LOCK_NB) == 0 && vobautil::detail::traegtNamen(datei, temporaer.c_str())) return datei;
        ::close(datei);
    }
    return -1;
}

// The file that a save of `pfad` replaces, beside which its temporary file
// lies: the target of a symbolic link in its place.
bool ersetzteDatei(VobaString const& pfad, std::filesystem::path& ziel) {
    std::error_code keinLink;
    ziel = std::string(pfad);
    if (!std::filesystem::is_symlink(ziel, keinLink)) return true;
    std::error_code error;
    ziel = std::filesystem::weakly_canonical(ziel, error);
    return !error;
}

}  // namespace

void removeAbandonedTemporaryFiles(VobaString const& pfad) {
    std::filesystem::path datei;
    if (!ersetzteDatei(pfad, datei)) return;
    std::string const dateiName = datei.filename().string();
    std::filesystem::path const verzeichnis = datei.parent_path().empty() ? std::filesystem::path(".") : datei.parent_path();
    std::error_code error;
    std::filesystem::directory_iterator ende;
    for (std::filesystem::directory_iterator it(verzeichnis, error); !error && it != ende; it.increment(error)) {
        std::string const name = it->path().filename().string();
        if (!istTemporaereDateiVon(name, dateiName)) continue;
        std::string const temporaer = it->path().string();
        RegulaereDatei uebrig(temporaer.c_str(), O_RDONLY | O_NOFOLLOW);
        // A save under way holds its file's lock; a save ended by a crash or
        // a kill no longer does. Only the caller's own files are removed.
        if (uebrig.istOffen() && uebrig.gehoertAufrufer() && uebrig.sperreExklusiv(std::chrono::milliseconds(0)) &&
            uebrig.traegtNamen(temporaer.c_str())) {
            ::unlink(temporaer.c_str());
        }
    }
}

bool replaceFileAtomically(VobaString const& pfad, VobaString const& text) {
    std::filesystem::path ziel;
    if (!ersetzteDatei(pfad, ziel)) return false;
    mode_t rechte = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    struct stat alt {};
    if (::stat(ziel.c_str(), &alt) == 0) {
        if (!S_ISREG(alt.st_mode)) return false;
        rechte = alt.st_mode & 07777;
    }

    std::string temporaer;
    int const datei = neueTemporaereDatei(ziel, temporaer);
    if (datei < 0) return false;
    bool ok = ::fchmod(datei, rechte) == 0 && vobautil::detail::schreibeGanz(datei, text.data(), text.size()) && ::fsync(datei) == 0;
    // Renamed or removed while its lock is still held; what close could
    // report has been synced already.
    ok = ok && ::rename(temporaer.c_str(), ziel.c_str()) == 0;
    if (!ok) ::unlink(temporaer.c_str());
    ::close(datei);
    if (!ok) return false;
    synchronisiereVerzeichnis(ziel.parent_path());
    return true;
}
