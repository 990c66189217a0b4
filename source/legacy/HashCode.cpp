#include "legacy/HashCode.h"

#include "legacy/MD5.h"
#include "legacy/VkUti.h"
#include "voba/common/Latin9.h"
#include "voba/common/VobaString.h"
#include "vobautil/DialogService.h"
#include "vobautil/LogSpur.h"
#include "vobautil/RegulaereDatei.h"
#include "vobautil/StringUtil.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <fcntl.h>

using voba::VobaString;
using namespace voba::literals;

namespace {

constexpr char const* hashCodeTitel = "...::: Hashcode-Ermittlung :::...";
constexpr char const* hashCodeKopf = "Hashcode für Datei "_latin9;
constexpr char const* nichtLesbar = "Die Datei ist nicht lesbar: "_latin9;
constexpr std::int32_t hashCodeFlags = 0x30;

using Digest = unsigned char[vobabasis::md5Laenge];

// The two hexadecimal characters of a digest byte, the high half first.
void schreibeHex(unsigned char byte, char* ziel) {
    ziel[0] = ConvertToHex(static_cast<unsigned char>(byte >> 4));
    ziel[1] = ConvertToHex(static_cast<unsigned char>(byte & 0x0F));
}

void schreibeHashCode(int ergebnis, Digest const& digest, char* hashCode) {
    if (hashCode == nullptr) return;
    if (ergebnis != vobabasis::md5Ok) {
        hashCode[0] = '\0';
        return;
    }
    for (int i = 0; i < vobabasis::md5Laenge; ++i) schreibeHex(digest[i], hashCode + 2 * i);
    hashCode[2 * vobabasis::md5Laenge] = '\0';
}

}  // namespace

char ConvertToHex(unsigned char value) {
    if (value <= 9) return static_cast<char>('0' + value);
    if (value <= 15) return static_cast<char>('A' + value - 10);
    return '\0';
}

int utiCreateHashCode_CharReturn(const char* path, char* hashCode) {
    LogSpur const spur(getLogger(), "utiCreateHashCode_CharReturn");
    Digest digest;
    schreibeHashCode(MDFile(path, digest), digest, hashCode);
    return 0;
}

int utiCreateHashCode_CharInput_CharReturn(const char* text, char* hashCode) {
    Digest digest;
    schreibeHashCode(MDChar(text, digest), digest, hashCode);
    return 0;
}

int utiCreateHashCode(const char* path) {
    LogSpur const spur(getLogger(), "utiCreateHashCode");
    if (path == nullptr) return 0;
    Digest digest;
    if (MDFile(path, digest) != vobabasis::md5Ok) {
        messageBox(VobaString(nichtLesbar) + path, hashCodeTitel, hashCodeFlags);
        return 0;
    }
    // The colons stand in one column: one blank less from byte 10 on.
    VobaString text = VobaString(hashCodeKopf) + path + ": \n0x\n";
    for (int i = 0; i < vobabasis::md5Laenge; ++i) {
        char hex[2];
        schreibeHex(digest[i], hex);
        text += "\n[" + int2String(i) + (i < 10 ? "] : " : "]: ");
        text.append(hex, 2);
    }
    messageBox(text, hashCodeTitel, hashCodeFlags);
    return 0;
}

int ReadCompleteFileForHashing(const char* path, char* buffer) {
    return ReadCompleteFileForHashing(path, buffer, vobabasis::hashPufferGroesse);
}

int ReadCompleteFileForHashing(const char* path, char* buffer, std::size_t size) {
    LogSpur const spur(getLogger(), "ReadCompleteFileForHashing");
    if (path == nullptr || buffer == nullptr) return 0;
    RegulaereDatei datei(path, O_RDONLY);
    long long const gelesen = datei.lese(buffer, std::min<std::size_t>(size, INT_MAX));
    return gelesen > 0 ? static_cast<int>(gelesen) : 0;
}
