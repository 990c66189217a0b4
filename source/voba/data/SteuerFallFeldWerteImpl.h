// The base of the in-memory field value store: the two puts on top of the
// derived store's `doPut`, a lock that refuses writes and counts the refused
// ones, the mark that no value was ever stored or replaced, the registry of
// change listeners, and the notification of the listeners with veto and
// roll-back. A put notifies no listener; a caller that wants the listeners to
// see and veto a change calls `informiereListener` for it.
//
// The store owns the listeners registered with `eigentum` true and deletes
// them when it is destroyed; the others belong to their callers, who keep
// them alive while they are registered.
#pragma once

#include "voba/data/SteuerFallFeldWerte.h"

#include <cstdint>
#include <list>

class SteuerFallFeldWerteImpl : public SteuerFallFeldWerte {
public:
    struct ListenerInfo {
        FeldWertListener* listener;
        bool eigentum;
    };

    SteuerFallFeldWerteImpl(SteuerFallFeldWerteImpl const&) = delete;
    SteuerFallFeldWerteImpl& operator=(SteuerFallFeldWerteImpl const&) = delete;
    using SteuerFallFeldWerte::operator=;
    ~SteuerFallFeldWerteImpl() override;

    // false while locked (the refusal is counted) and when the store refuses;
    // true when stored, replaced or already equal.
    bool put(FeldSchluessel const& schluessel, voba::VobaString const& wert, bool ueberschreiben) override;
    bool put(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) override;

    bool addFeldWertListener(FeldWertListener* listener, bool eigentum) override;
    // Never deletes the listener, owned or not.
    bool removeFeldWertListener(FeldWertListener* listener) override;

    // Does nothing while locked (the refusal is counted).
    void setIgnoriereKennzahl(FeldSchluessel const& schluessel, bool ignorieren) override;
    bool ignoriereKennzahl(FeldSchluessel const& schluessel) const override;

    // Tells the listeners, in registration order, that the key's value
    // changes from `alt` to `neu`; at the first veto tells those that agreed
    // the change back (texts swapped) and answers false. Changes no value.
    // A listener that throws vetoes; one registered while the listeners are
    // asked is not asked, one removed meanwhile is asked no more.
    bool informiereListener(FeldSchluessel const& schluessel, voba::VobaString const& alt,
                            voba::VobaString const& neu);

    // The number 0 and the empty text that look-ups return when they find
    // nothing; one of each for the whole process.
    VobaNumber const& getUndefinierteNumber() const;
    voba::VobaString const& getUndefiniertenWert() const;

    // The lock: while set, put and setIgnoriereKennzahl change nothing.
    void setGesperrt(bool sperren) { gesperrt = sperren; }
    bool isGesperrt() const { return gesperrt; }
    // The puts and ignore marks refused by the lock.
    std::uint32_t getAbgewieseneAenderungen() const { return abgewieseneAenderungen; }
    // Whether no put ever stored a new value or replaced one.
    bool isUnveraendert() const { return unveraendert; }

protected:
    explicit SteuerFallFeldWerteImpl(SteuerFallId const& id) : SteuerFallFeldWerte(id) {}

    // Put results: 0 refused, 1 new, 2 replaced, 3 unchanged.
    virtual int doPut(FeldSchluessel const& schluessel, voba::VobaString const& wert, bool ueberschreiben) = 0;
    virtual int doPut(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) = 0;
    virtual void doSetIgnoriereKennzahl(FeldSchluessel const& schluessel, bool ignorieren) = 0;
    virtual bool doIgnoriereKennzahl(FeldSchluessel const& schluessel) const = 0;

private:
    bool istRegistriert(FeldWertListener const* listener) const;
    template <class Wert>
    bool schreiben(FeldSchluessel const& schluessel, Wert const& wert, bool ueberschreiben);

    std::list<ListenerInfo*> listenerListe;
    bool unveraendert = true;
    bool gesperrt = false;
    std::uint32_t abgewieseneAenderungen = 0;
};
