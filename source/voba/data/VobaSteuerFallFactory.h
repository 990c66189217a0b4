// The one process-wide owner of the tax cases that callers create. It makes a
// case of a kind through the allocator registered for that kind, files it in
// the order of filing, finds it by kind and identity, and deletes it through
// the same allocator when the caller releases it.
//
// Ownership: the factory owns every allocator handed to it and deletes each
// once: a refused one at once (unless it is filed under another kind), the
// filed ones at unload. A case stays the factory's until the
// caller releases it; a caller may instead delete it, and its destructor takes
// it out of the list. Detaching, clear and the factory's own deletion at
// unload leave the cases alive and the caller's to release or delete.
//
// The factory is made by the first getFactory, which the load-time
// registration of the declaration's allocator performs, and is deleted by an
// exit handler when the library unloads. It takes no lock.
#pragma once

#include "voba/data/SteuerFallId.h"
#include "voba/data/VobaSteuerFallBase.h"
#include "vobautil/UUID.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace log4cxx {
class Log4cxx;
}

namespace voba::data {

class SteuerfallAllocator;
class VobaErklSteuerFall;

class VobaSteuerFallFactory {
public:
    // The factory, made on the first call; never null.
    static VobaSteuerFallFactory* getFactory();
    // The factory when it lives, without making one: null before the first
    // getFactory and after the factory was deleted at unload.
    static VobaSteuerFallFactory* getVorhandeneFactory();

    VobaSteuerFallFactory(VobaSteuerFallFactory const&) = delete;
    VobaSteuerFallFactory& operator=(VobaSteuerFallFactory const&) = delete;
    // Deletes the allocators in ascending kind; leaves the cases alive.
    virtual ~VobaSteuerFallFactory();

    // A new case of the kind, filed at the end of the list; null when the kind
    // has no allocator or its allocator makes none. A case of the same kind
    // and identity as a filed one is made and filed all the same.
    VobaSteuerFallBase* createSteuerFall(VobaSteuerfallType kind, SteuerFallId const& id);
    VobaSteuerFallBase* createSteuerFall(VobaSteuerfallType kind, SteuerId const& steuerId,
                                         Unterfallart const& unterfallart,
                                         Veranlagungszeitraum const& veranlagungszeitraum);

    // The first filed case of the kind whose identity matches, or null.
    VobaSteuerFallBase* getSteuerFall(VobaSteuerfallType kind, SteuerFallId const& id) const;
    VobaSteuerFallBase* getSteuerFall(VobaSteuerfallType kind, SteuerId const& steuerId,
                                      Unterfallart const& unterfallart,
                                      Veranlagungszeitraum const& veranlagungszeitraum) const;
    // The last filed case, or null.
    VobaSteuerFallBase* getLastSteuerFall() const;
    std::int32_t getSteuerfallAnzahl() const;
    // The most recently filed declaration, or null.
    VobaErklSteuerFall* getFirstSteuerFallFromVobaData() const;

    // Takes the case out of the list and deletes it through the allocator of
    // its kind. Null, and a pointer that is no live case the factory has
    // filed (a case released before, or one it never saw), are not touched.
    void releaseSteuerFall(VobaSteuerFallBase* fall);
    // Takes the case out of the list without deleting it; a case that is not
    // listed is left alone.
    void detachSteuerFall(VobaSteuerFallBase* fall);
    // Files the case at the end of the list, moving it there when it is
    // listed already; false when another listed case has its UUID. The flag
    // is not read.
    bool insertInSteuerfallMap(VobaSteuerFallBase* fall, bool flag);
    // Writes the current position of every listed case into the UUID index.
    void updateIndex();
    // Empties the list; deletes nothing.
    void clear();

    // The allocator of the kind, or null; a kind asked for without an
    // allocator is recorded without one, and can then not be registered.
    SteuerfallAllocator* getAllocator(int kind);
    // Files the allocator under the kind unless the kind is recorded; the
    // factory takes the allocator over either way.
    void registerSteuerfallAllocator(int kind, SteuerfallAllocator* allocator);

private:
    friend class VobaSteuerFallBase;
    struct Abbau;

    VobaSteuerFallFactory();

    // Called by every case as it is destroyed: it is no longer a live case.
    void steuerfallZerstoert(VobaSteuerFallBase const* fall);
    bool istBekannt(VobaSteuerFallBase const* fall) const;
    bool istVergeben(SteuerfallAllocator const* allocator) const;
    void protokolliere(voba::VobaString const& text) const;

    static VobaSteuerFallFactory* instance;

    std::vector<VobaSteuerFallBase*> steuerfaelle;
    std::map<voba::common::UUID, std::uint32_t> index;
    std::map<int, SteuerfallAllocator*> allocatoren;
    log4cxx::Log4cxx* logger;
    // Every case that was filed and is not yet destroyed, listed or not.
    std::set<VobaSteuerFallBase const*> bekannteFaelle;
};

}  // namespace voba::data
