// Registration of the library's long-lived objects in the utility library's
// registry: each object is filed under its key in a ManagedObject holder,
// through which the registry deletes it once.
#pragma once

#include "voba/common/VobaException.h"
#include "vobautil/ObjectLifetimeManager.h"

#include <sstream>

template <class T>
class ManagedObject : public CleanupAdapter {
public:
    explicit ManagedObject(T* object) : object(object) {}
    ~ManagedObject() override { delete object; }

    // Deletes the object; calling it again does nothing.
    void cleanup() override {
        delete object;
        object = nullptr;
    }

    T* getObject() const { return object; }

private:
    T* object;
};

// The object filed under `key`, or null when there is none or it was cleaned up.
template <class T>
T* findManagedObject(voba::VobaString const& key) {
    auto& namen = ObjectLifetimeManager::instance()->getNamenMap();
    auto const found = namen.find(key);
    if (found == namen.end()) return nullptr;
    auto* holder = dynamic_cast<ManagedObject<T>*>(found->second);
    return holder != nullptr ? holder->getObject() : nullptr;
}

// Registering the object already filed under `key` changes nothing; another
// object under a key that holds a live one raises code 17 and stays the
// caller's. A key whose object was cleaned up keeps its entry in the map.
template <class T>
void ObjectLifetimeManager::addObject(voba::VobaString const& key, T* object) {
    if (T* const vorhanden = findManagedObject<T>(key); vorhanden != nullptr) {
        if (vorhanden == object) return;
        std::ostringstream meldung;
        meldung << "ManagedObject mit Key \"" << key << "\" existiert schon an anderer Adresse!"
                << " gefundene Addresse: " << static_cast<void const*>(vorhanden)
                << " neue Adresse: " << static_cast<void const*>(object);
        throw voba::exception::VobaException(0, 17, voba::VobaString(meldung.str()));
    }
    auto* holder = new ManagedObject<T>(object);
    erzeugung.push_back(holder);
    namen.emplace(key, holder);
    ++anzahl;
}
