#include "voba/data/SteuerFallFeldWerteImpl.h"

#include "vobautil/LogSpur.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    // Taken out of the store first: an owned listener whose destructor
    // removes itself finds nothing to remove.
    std::list<ListenerInfo*> const eintraege = std::move(listenerListe);
    listenerListe.clear();
    for (ListenerInfo* const info : eintraege) {
        if (info->eigentum) delete info->listener;
        delete info;
    }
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
    if (istRegistriert(listener)) return false;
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

bool SteuerFallFeldWerteImpl::istRegistriert(FeldWertListener const* listener) const {
    return std::any_of(listenerListe.begin(), listenerListe.end(),
                       [listener](ListenerInfo const* info) { return info->listener == listener; });
}

bool SteuerFallFeldWerteImpl::informiereListener(FeldSchluessel const& schluessel, voba::VobaString const& alt,
                                                 voba::VobaString const& neu) {
    // A listener may register or remove listeners while it is asked: the walk
    // goes over the listeners registered at the start and asks each only
    // while it is still registered.
    std::vector<FeldWertListener*> gefragt;
    for (ListenerInfo const* const info : listenerListe) {
        if (info->listener != nullptr) gefragt.push_back(info->listener);
    }
    std::size_t zugestimmt = 0;
    while (zugestimmt < gefragt.size()) {
        FeldWertListener* const listener = gefragt[zugestimmt];
        if (istRegistriert(listener) && !frage(*listener, schluessel, alt, neu)) break;
        ++zugestimmt;
    }
    if (zugestimmt == gefragt.size()) return true;
    for (std::size_t i = 0; i < zugestimmt; ++i) {
        if (istRegistriert(gefragt[i])) frage(*gefragt[i], schluessel, neu, alt);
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
