#include "vobautil/ObjectLifetimeManager.h"

#include <cstdlib>

CleanupAdapter::~CleanupAdapter() = default;

void CleanupAdapter::cleanup() {}

namespace {

ObjectLifetimeManager* registry = nullptr;

void cleanupAtExit() { registry->cleanup(); }

}  // namespace

ObjectLifetimeManager* ObjectLifetimeManager::instance() {
    if (registry == nullptr) {
        // Never deleted: objects of other libraries may still ask for it
        // while the process ends. Its objects are deleted at exit.
        registry = new ObjectLifetimeManager();
        std::atexit(cleanupAtExit);
    }
    return registry;
}

ObjectLifetimeManager::~ObjectLifetimeManager() { cleanup(); }

void ObjectLifetimeManager::cleanup() {
    // An object's destructor may register new objects; those are cleaned up
    // in a later round.
    while (!erzeugung.empty()) {
        ErzeugungsListe holders;
        holders.swap(erzeugung);
        namen.clear();
        for (auto it = holders.rbegin(); it != holders.rend(); ++it) (*it)->cleanup();
        for (auto it = holders.rbegin(); it != holders.rend(); ++it) delete *it;
    }
    namen.clear();
}
