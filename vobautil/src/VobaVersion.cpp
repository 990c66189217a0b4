#include "vobautil/VobaVersion.h"

#include "vobautil/StringUtil.h"
#include "vobautil/SystemProperties.h"

#include <filesystem>

using voba::VobaString;

VobaVersion::VobaVersion() = default;

VobaVersion::VobaVersion(VobaString const& text) {
    VobaString texte[4];
    splitVersionInfo(text, texte[0], texte[1], texte[2], texte[3]);
    for (std::size_t i = 0; i < teile.size(); ++i) {
        std::int32_t const wert = isNumeric(texte[i]) ? string2Int(texte[i]) : 0;
        teile[i] = wert < 0 ? 0 : wert;
    }
}

VobaVersion::VobaVersion(VobaVersion const& other) = default;
VobaVersion& VobaVersion::operator=(VobaVersion const& other) = default;
VobaVersion::~VobaVersion() = default;

VobaVersion* VobaVersion::getProduktVersion() { return new VobaVersion(VobaString(VOBA_PRODUKT_VERSION)); }

std::int32_t VobaVersion::getTeil(int index) const {
    return index >= 0 && index < 4 ? teile[static_cast<std::size_t>(index)] : 0;
}

VobaString VobaVersion::toString() const {
    return int2String(teile[0]) + "." + int2String(teile[1]) + "." + int2String(teile[2]) + "." + int2String(teile[3]);
}

bool getSharedLibVersionInfo(VobaString const& datei, VobaString& produktVersion, VobaString& dateiVersion) {
    std::filesystem::path pfad{std::string(datei)};
    if (!pfad.has_parent_path()) pfad = std::filesystem::path(std::string(getSystemPropertyVobaHome())) / pfad;
    std::error_code fehler;
    std::filesystem::path const ziel = std::filesystem::canonical(pfad, fehler);
    if (fehler || !std::filesystem::is_regular_file(ziel, fehler)) return false;
    std::string const name = ziel.filename().string();
    std::size_t const so = name.rfind(".so.");
    if (so == std::string::npos || so + 4 >= name.size()) return false;
    VobaString const versionText(name.substr(so + 4));
    for (char c : versionText) {
        if ((c < '0' || c > '9') && c != '.') return false;
    }
    VobaString const text = VobaVersion(versionText).toString();
    produktVersion = text;
    dateiVersion = text;
    return true;
}
