// An iterator over the field ids of a field value store, in the store's
// order. The store owns it.
#pragma once

#include "voba/common/VobaString.h"
#include "voba/data/SteuerFallFeldObjektIterator.h"

class SteuerFallFeldNamenIterator : public SteuerFallFeldObjektIterator {
public:
    // The current field id; the empty text when not positioned.
    virtual voba::VobaString getFeldName() const = 0;
};
