#include "voba/data/SteuerFallFeldWerteImpl.h"

#include "vobautil/LogSpur.h"

#include <algorithm>

namespace {

// What a listener answers; one that throws refuses the change.
bool frage(SteuerFallFeldWerte::FeldWertListener& listener, FeldSchluessel const& schluessel,
           voba::VobaString const& alt, voba::VobaString const& neu) {
    try {
        return listener.neuerWert(schluessel, alt, neu);
    } catch (...) {
        logZeile(Logger::getInstance("voba.data.SteuerFallFeldWerteImpl"), LogLevel::Debug,
                 [&] { return "Listener zu " + schluessel.toString() + " hat eine Ausnahme geworfen."; });
        return false;
    }
}

}  // namespace

SteuerFallFeldWerteImpl::~SteuerFallFeldWerteImpl() {
    for (ListenerInfo* const info : listenerListe) {
        if (info->eigentum) delete info->listener;
        delete info;
    }
    listenerListe.clear();
}

template <class Wert>
bool SteuerFallFeldWerteImpl::schreiben(FeldSchluessel const& schluessel, Wert const& wert, bool ueberschreiben) {
    if (gesperrt) {
        ++abgewieseneAenderungen;
        return false;
    }
    int const ergebnis = doPut(schluessel, wert, ueberschreiben);
    if (ergebnis == 1 || ergebnis == 2) unveraendert = false;
    return ergebnis != 0;
}

bool SteuerFallFeldWerteImpl::put(FeldSchluessel const& schluessel, voba::VobaString const& wert,
                                  bool ueberschreiben) {
    return schreiben(schluessel, wert, ueberschreiben);
}

bool SteuerFallFeldWerteImpl::put(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) {
    return schreiben(schluessel, wert, ueberschreiben);
}

bool SteuerFallFeldWerteImpl::addFeldWertListener(FeldWertListener* listener, bool eigentum) {
    auto const gleich = [listener](ListenerInfo const* info) { return info->listener == listener; };
    if (std::any_of(listenerListe.begin(), listenerListe.end(), gleich)) return false;
    listenerListe.push_back(new ListenerInfo{listener, eigentum});
    return true;
}

bool SteuerFallFeldWerteImpl::removeFeldWertListener(FeldWertListener* listener) {
    auto const gleich = [listener](ListenerInfo const* info) { return info->listener == listener; };
    auto const eintrag = std::find_if(listenerListe.begin(), listenerListe.end(), gleich);
    if (eintrag == listenerListe.end()) return false;
    delete *eintrag;
    listenerListe.erase(eintrag);
    return true;
}

void SteuerFallFeldWerteImpl::setIgnoriereKennzahl(FeldSchluessel const& schluessel, bool ignorieren) {
    if (gesperrt) {
        ++abgewieseneAenderungen;
        return;
    }
    doSetIgnoriereKennzahl(schluessel, ignorieren);
}

bool SteuerFallFeldWerteImpl::ignoriereKennzahl(FeldSchluessel const& schluessel) const {
    return doIgnoriereKennzahl(schluessel);
}

bool SteuerFallFeldWerteImpl::informiereListener(FeldSchluessel const& schluessel, voba::VobaString const& alt,
                                                 voba::VobaString const& neu) {
    auto const veto = std::find_if(listenerListe.begin(), listenerListe.end(), [&](ListenerInfo const* info) {
        return info->listener != nullptr && !frage(*info->listener, schluessel, alt, neu);
    });
    if (veto == listenerListe.end()) return true;
    for (auto info = listenerListe.begin(); info != veto; ++info) {
        if ((*info)->listener != nullptr) frage(*(*info)->listener, schluessel, neu, alt);
    }
    return false;
}

VobaNumber const& SteuerFallFeldWerteImpl::getUndefinierteNumber() const {
    static VobaNumber const null(0, 1);
    return null;
}

voba::VobaString const& SteuerFallFeldWerteImpl::getUndefiniertenWert() const {
    static voba::VobaString const leer;
    return leer;
}
