#include "voba/util/PipeSeparatedList.h"

#include "voba/common/ReturnCode.h"
#include "vobautil/LogSpur.h"
#include "vobautil/StringUtil.h"

namespace {

// Plain texts, so that lists built while the library loads find them ready.
constexpr char const* KATEGORIE = "vobabasis.voba.util.PipeSeparatedList";
constexpr char const* KLASSE = "PipeSeparatedList";

}  // namespace

PipeSeparatedList::PipeSeparatedList(std::vector<voba::VobaString> const& eintraege)
    : logger(Logger::getInstance(KATEGORIE)), eintraege(eintraege) {}

PipeSeparatedList::PipeSeparatedList(std::list<voba::VobaString> const& eintraege)
    : logger(Logger::getInstance(KATEGORIE)), eintraege(eintraege.begin(), eintraege.end()) {}

PipeSeparatedList::PipeSeparatedList(voba::VobaString const& text) : logger(Logger::getInstance(KATEGORIE)) {
    zerlege(text);
}

PipeSeparatedList::PipeSeparatedList(char const* text) : logger(Logger::getInstance(KATEGORIE)) {
    zerlege(text != nullptr ? voba::VobaString(text) : voba::VobaString());
}

PipeSeparatedList::PipeSeparatedList(voba::VobaString const* array) : logger(Logger::getInstance(KATEGORIE)) {
    if (array == nullptr) return;
    for (voba::VobaString const* element = array; *element != _CONST_EMPTY_STRING && *element != _CONST_ENDE_STRING;
         ++element) {
        eintraege.push_back(*element);
    }
}

PipeSeparatedList::~PipeSeparatedList() {
    LogSpur const spur(logger, "~PipeSeparatedList()", SpurArt::Destruktor);
}

void PipeSeparatedList::zerlege(voba::VobaString const& text) {
    logSpurBeginn(logger, SpurArt::Konstruktor, [&text] { return KLASSE + ("(\"" + text + "\")"); });
    voba::VobaString rest(text);
    // Each call shortens a non-empty rest, so the loop ends.
    while (!rest.empty()) {
        voba::VobaString stueck = extractLeftToken(rest, _CONST_PIPE_SYMBOL_STRING);
        if (stueck != _CONST_PIPE_SYMBOL_STRING) eintraege.push_back(std::move(stueck));
    }
    logSpurEnde(logger, SpurArt::Konstruktor, KLASSE);
}

int PipeSeparatedList::getSize() {
    LogSpur const spur(logger, "getSize()");
    return static_cast<int>(eintraege.size());
}

voba::VobaString PipeSeparatedList::getElementAt(int index) {
    LogSpur const spur(logger, [index] { return "getElementAt(" + int2String(index) + ")"; });
    voba::VobaString eintrag;
    if (index >= 0 && static_cast<std::size_t>(index) < eintraege.size()) {
        eintrag = eintraege[static_cast<std::size_t>(index)];
    }
    return eintrag;
}

voba::VobaString PipeSeparatedList::toString() {
    LogSpur const spur(logger, "toString()");
    voba::VobaString text;
    int const anzahl = getSize();
    for (int index = 0; index < anzahl; ++index) {
        if (text != _CONST_EMPTY_STRING) text += _CONST_PIPE_SYMBOL_STRING;
        text += getElementAt(index);
    }
    return text;
}

int PipeSeparatedList::indexOf(voba::VobaString gesucht) {
    LogSpur const spur(logger, [&gesucht] { return "indexOf(" + gesucht + ")"; });
    int gefunden = -1;
    int const anzahl = getSize();
    for (int index = 0; index < anzahl; ++index) {
        if (getElementAt(index) == gesucht) {
            gefunden = index;
            break;
        }
    }
    return gefunden;
}

std::vector<voba::VobaString> PipeSeparatedList::getVector() {
    LogSpur const spur(logger, "getVector()");
    return eintraege;
}

std::list<voba::VobaString> PipeSeparatedList::getList() {
    LogSpur const spur(logger, "getList()");
    std::list<voba::VobaString> kopie;
    int const anzahl = getSize();
    for (int index = 0; index < anzahl; ++index) kopie.push_back(getElementAt(index));
    return kopie;
}
