// The registry of long-lived objects. It owns every object filed in it
// through the object's holder (a CleanupAdapter) and deletes it at its
// clean-up: once at process exit, or earlier when `cleanup` is called.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>
#include <list>
#include <map>

// Holder of one registered object; the registry deletes objects only through it.
class CleanupAdapter {
public:
    CleanupAdapter() = default;
    CleanupAdapter(CleanupAdapter const&) = delete;
    CleanupAdapter& operator=(CleanupAdapter const&) = delete;
    virtual ~CleanupAdapter();
    virtual void cleanup();
};

class ObjectLifetimeManager {
public:
    using NamenMap = std::map<voba::VobaString, CleanupAdapter*>;
    using ErzeugungsListe = std::list<CleanupAdapter*>;

    // The one registry of the process; never null.
    static ObjectLifetimeManager* instance();

    ObjectLifetimeManager(ObjectLifetimeManager const&) = delete;
    ObjectLifetimeManager& operator=(ObjectLifetimeManager const&) = delete;

    // Files `object` under `key` in a holder for T; the holder then owns it.
    // Defined by the library that registers its objects.
    template <class T>
    void addObject(voba::VobaString const& key, T* object);

    // The holders by key, the holders in the order of registration, and the
    // number of registrations made. Holders are owned by the registry.
    NamenMap& getNamenMap() { return namen; }
    ErzeugungsListe& getErzeugungsListe() { return erzeugung; }
    std::int32_t& getAnzahl() { return anzahl; }

    // Calls each holder's cleanup, newest first, then deletes the holders and
    // empties the map and the list. The count of registrations stays.
    void cleanup();

private:
    ObjectLifetimeManager() = default;
    ~ObjectLifetimeManager();

    NamenMap namen;
    ErzeugungsListe erzeugung;
    std::int32_t anzahl = 0;
};
