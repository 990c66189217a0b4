// The name iterator of the in-memory field value store: walks the store's
// map of field nodes in place, in its order, listing every field id that a
// put has reached, with or without values. The store owns it.
#pragma once

#include "voba/data/SteuerFallFeldNamenIterator.h"
#include "voba/data/SteuerFallFeldWerteMem.h"

class SteuerFallFeldWerteMem::IteratorFeldNamenMemImpl : public SteuerFallFeldNamenIterator {
public:
    // Stands on the first field, or at the end of an empty map.
    explicit IteratorFeldNamenMemImpl(FeldMap const& felder);

    void next() override;
    voba::VobaString getFeldName() const override;

private:
    FeldMap const& felder;
    FeldMap::const_iterator position;
};
