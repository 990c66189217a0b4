// A service that an extension lends for the lifetime of this holder. The
// holder asks the extension once, when it is made, and gives the service
// back to that extension once, when it goes (also when the service was null
// and when the holder goes because of an exception). It never deletes the
// service. Without an extension it holds nothing and gives nothing back.
#pragma once

#include "vobaplugin/VobaServiceErweiterung.h"

template <class T>
class GeliehenerService {
public:
    explicit GeliehenerService(VobaServiceErweiterung* erweiterung)
        : erweiterung(erweiterung), service(erweiterung != nullptr ? erweiterung->holeService() : nullptr) {}
    GeliehenerService(GeliehenerService const&) = delete;
    GeliehenerService& operator=(GeliehenerService const&) = delete;
    ~GeliehenerService() { zurueckgeben(); }

    // The lent service as T; null when none was lent, it is no T, or it was
    // given back.
    T* get() const { return erweiterung != nullptr ? dynamic_cast<T*>(service) : nullptr; }

    // Gives the service back now instead of at the end; later calls do nothing.
    void zurueckgeben() {
        if (erweiterung == nullptr) return;
        VobaServiceErweiterung* const verleiher = erweiterung;
        erweiterung = nullptr;
        verleiher->release(service);
    }

private:
    VobaServiceErweiterung* erweiterung;
    Service* const service;
};
