#include "vobautil/VobaVersion.h"

#include "vobautil/StringUtil.h"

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
