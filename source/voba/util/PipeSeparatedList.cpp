#include "voba/util/PipeSeparatedList.h"

#include "voba/common/ReturnCode.h"
#include "vobautil/Logger.h"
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
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginDestruct("~PipeSeparatedList()");
    if (logger != nullptr && logger->isDebugEnabled()) logger->endDestruct("~PipeSeparatedList()");
}

void PipeSeparatedList::zerlege(voba::VobaString const& text) {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginConstruct(KLASSE + ("(\"" + text + "\")"));
    voba::VobaString rest(text);
    // Each call shortens a non-empty rest, so the loop ends.
    while (!rest.empty()) {
        voba::VobaString stueck = extractLeftToken(rest, _CONST_PIPE_SYMBOL_STRING);
        if (stueck != _CONST_PIPE_SYMBOL_STRING) eintraege.push_back(std::move(stueck));
    }
    if (logger != nullptr && logger->isDebugEnabled()) logger->endConstruct(KLASSE);
}

int PipeSeparatedList::getSize() {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginMethod("getSize()");
    int const anzahl = static_cast<int>(eintraege.size());
    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod("getSize()");
    return anzahl;
}

voba::VobaString PipeSeparatedList::getElementAt(int index) {
    auto const spur = [index] { return "getElementAt(" + int2String(index) + ")"; };
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginMethod(spur());
    voba::VobaString eintrag;
    if (index >= 0 && static_cast<std::size_t>(index) < eintraege.size()) {
        eintrag = eintraege[static_cast<std::size_t>(index)];
    }
    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod(spur());
    return eintrag;
}

voba::VobaString PipeSeparatedList::toString() {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginMethod("toString()");
    voba::VobaString text;
    int const anzahl = getSize();
    for (int index = 0; index < anzahl; ++index) {
        if (text != _CONST_EMPTY_STRING) text += _CONST_PIPE_SYMBOL_STRING;
        text += getElementAt(index);
    }
    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod("toString()");
    return text;
}

int PipeSeparatedList::indexOf(voba::VobaString gesucht) {
    auto const spur = [&gesucht] { return "indexOf(" + gesucht + ")"; };
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginMethod(spur());
    int gefunden = -1;
    int const anzahl = getSize();
    for (int index = 0; index < anzahl; ++index) {
        if (getElementAt(index) == gesucht) {
            gefunden = index;
            break;
        }
    }
    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod(spur());
    return gefunden;
}

std::vector<voba::VobaString> PipeSeparatedList::getVector() {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginMethod("getVector()");
    std::vector<voba::VobaString> kopie(eintraege);
    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod("getVector()");
    return kopie;
}

std::list<voba::VobaString> PipeSeparatedList::getList() {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginMethod("getList()");
    std::list<voba::VobaString> kopie;
    int const anzahl = getSize();
    for (int index = 0; index < anzahl; ++index) kopie.push_back(getElementAt(index));
    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod("getList()");
    return kopie;
}
