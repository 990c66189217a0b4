#include "vobautil/FileUtil.h"

#include "SchreibeGanz.h"
#include "vobautil/RegulaereDatei.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include <fcntl.h>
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

}  // namespace

bool replaceFileAtomically(VobaString const& pfad, VobaString const& text) {
    std::error_code error;
    std::filesystem::path ziel{std::string(pfad)};
    if (std::filesystem::is_symlink(ziel, error)) {
        ziel = std::filesystem::weakly_canonical(ziel, error);
        if (error) return false;
    }
    mode_t rechte = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    struct stat alt {};
    if (::stat(ziel.c_str(), &alt) == 0) {
        if (!S_ISREG(alt.st_mode)) return false;
        rechte = alt.st_mode & 07777;
    }

    std::string temporaer = ziel.string() + ".XXXXXX";
    int const datei = ::mkostemp(temporaer.data(), O_CLOEXEC);
    if (datei < 0) return false;
    bool ok = ::fchmod(datei, rechte) == 0 && vobautil::detail::schreibeGanz(datei, text.data(), text.size()) && ::fsync(datei) == 0;
    ok = ::close(datei) == 0 && ok;
    ok = ok && ::rename(temporaer.c_str(), ziel.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaer.c_str());
        return false;
    }
    synchronisiereVerzeichnis(ziel.parent_path());
    return true;
}
