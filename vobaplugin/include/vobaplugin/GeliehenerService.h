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
    ~GeliehenerService() {
        if (erweiterung != nullptr) erweiterung->release(service);
    }

    // The lent service as T; null when none was lent or it is no T.
    T* get() const { return dynamic_cast<T*>(service); }

private:
    VobaServiceErweiterung* const erweiterung;
    Service* const service;
};
