// The kind of case and the form identifier read from a text (each line of
// the input). A kind is named by its text in lower case and numbered by the
// text's value; a known form carries the name of the list, which names the
// same form again, and a text with a NUL names none; comparisons are
// consistent.
#include "FuzzHilfe.h"

#include "voba/common/Unterfallart.h"
#include "voba/common/VordruckId.h"
#include "vobautil/StringUtil.h"

#include <cctype>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

// The letters and digits must match regardless of case, any other character
// any other character that is no letter or digit.
bool passtLose(VobaString const& a, VobaString const& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto const x = static_cast<unsigned char>(a[i]);
        auto const y = static_cast<unsigned char>(b[i]);
        bool const xAlnum = x < 0x80 && std::isalnum(x) != 0;
        bool const yAlnum = y < 0x80 && std::isalnum(y) != 0;
        if (xAlnum != yAlnum) return false;
        if (xAlnum && std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

void pruefeUnterfallart(VobaString const& text) {
    VobaString const bisNull(text.c_str());
    Unterfallart const art(text.c_str());
    pruefe(art.getName() == tolower(bisNull), "a kind is named by its text in lower case");
    if (!isNumeric(bisNull)) pruefe(art.getId() == Unterfallart::OHNE_NUMMER, "a kind of a word has no number");
    auto const wert = voba::fuzz::zahl<std::int32_t>(bisNull);
    if (wert) {
        pruefe(art.getId() == *wert, "a kind of a number has that number");
        Unterfallart const ausZahl(*wert);
        if (*wert != Unterfallart::OHNE_NUMMER) pruefe(art == ausZahl, "a kind equals the kind of its number");
        pruefe(ausZahl.getName() == int2String(*wert), "a kind of a number is named by its decimal text");
    }
    Unterfallart const andere(Unterfallart::NICHT_GESETZT);
    pruefe(art.compare(art) == 0 && art.compare(andere) == -andere.compare(art), "comparing kinds is consistent");
}

void pruefeVordruckId(VobaString const& text) {
    VordruckId const id(text);
    pruefe(id == id, "a form equals itself");
    pruefe(id(id) == static_cast<std::uint32_t>(id.getIndex()), "a form hashes as its index");
    if (!id.isBekannt()) {
        pruefe(id.getName() == text && id.getIndex() == 0, "an unknown form keeps its whole text, index 0");
        return;
    }
    pruefe(text.find('\0') == VobaString::npos, "a text with a NUL names no known form");
    pruefe(id.getIndex() >= 0 && id.getIndex() < VordruckId::ANZAHL_VORDRUCKNAMEN, "a known form has its index");
    pruefe(passtLose(id.getName(), text), "a known form's name matches the text loosely");
    VordruckId const wieder(id.getName());
    pruefe(wieder.isBekannt() && wieder.getIndex() <= id.getIndex() && wieder.getName() == VordruckId(wieder.getName()).getName(),
           "a form's name names a known form");
    VordruckId gesetzt;
    gesetzt.setStringWert(text.c_str());
    pruefe(gesetzt == id && gesetzt.getName() == id.getName(), "setting a name gives the same form");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    for (VobaString const& zeile : voba::fuzz::zeilen(daten, groesse, 16)) {
        pruefeUnterfallart(zeile);
        pruefeVordruckId(zeile);
    }
    return 0;
}
