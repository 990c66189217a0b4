#include "legacy/LogDatei.h"

#include "legacy/VkUti.h"
#include "vobautil/FileUtil.h"
#include "vobautil/LogSpur.h"
#include "vobautil/PrivateDatei.h"
#include "vobautil/SystemProperties.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

using voba::VobaString;

namespace {

constexpr int logOk = 0;
constexpr int logSchreibfehler = 402;
constexpr char const* logDateiName = "vk.log";

VobaString umgebung(char const* name) {
    char const* wert = std::getenv(name);
    return wert != nullptr ? VobaString(wert) : VobaString();
}

VobaString standardLogDatei() {
    VobaString verzeichnis = umgebung("TEMP");
    if (verzeichnis.empty()) verzeichnis = umgebung("TMP");
    if (verzeichnis.empty()) verzeichnis = getSystemPropertyTempHome();
    return concatPath(verzeichnis, logDateiName);
}

int schreibeStandardLog(char const* text1, char const* text2) {
    PrivateDatei datei(standardLogDatei());
    if (!datei.schreibe(text1, std::strlen(text1))) return logSchreibfehler;
    return datei.schreibe(text2, std::strlen(text2)) ? logOk : logSchreibfehler;
}

int schreibeLog(char const* pfad, char const* text1, char const* text2) {
    std::size_t const laenge1 = std::strlen(text1);
    std::size_t const laenge2 = std::strlen(text2);
    constexpr std::size_t grenze = std::numeric_limits<std::int32_t>::max();
    if (laenge1 > grenze || laenge2 > grenze) return logSchreibfehler;
    if (!writeBinary2File(pfad, reinterpret_cast<unsigned char const*>(text1), static_cast<std::int32_t>(laenge1))) {
        return logSchreibfehler;
    }
    return appendBinary2File(pfad, reinterpret_cast<unsigned char const*>(text2), static_cast<std::int32_t>(laenge2))
               ? logOk
               : logSchreibfehler;
}

}  // namespace

int utiLog(short, const char* text1, const char* text2, const char* path) {
    LogSpur const spur(getLogger(), "utiLog");
    if (text1 == nullptr || text2 == nullptr) return logSchreibfehler;
    return path == nullptr ? schreibeStandardLog(text1, text2) : schreibeLog(path, text1, text2);
}
