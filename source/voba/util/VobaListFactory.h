// Hands out the built-in value lists. Each call makes a new PipeSeparatedList
// that the caller owns and deletes; the factory keeps no reference to it.
#pragma once

#include "voba/util/PipeSeparatedList.h"
#include "voba/util/VobaListId.h"

class VobaListFactory {
public:
    // A new list of the entries of the list `id`, or null (and an error line)
    // for a number that names no list.
    static PipeSeparatedList* getList(VobaListId id);
};
