// Keeps the iterators of one kind that a field value store has handed out:
// it owns them, marks them invalid together when the store changes under
// them, deletes the finished ones once it keeps more than its limit, and
// deletes all of them when it is destroyed. An iterator is deleted only once
// it is no longer positioned and its holder has seen that through `isGueltig`.
#pragma once

#include "voba/data/SteuerFallFeldObjektIterator.h"

#include <cstdint>
#include <list>

class SteuerFallFeldObjektIteratorVerwalter {
public:
    explicit SteuerFallFeldObjektIteratorVerwalter(std::uint32_t limit) : limit(limit) {}
    SteuerFallFeldObjektIteratorVerwalter(SteuerFallFeldObjektIteratorVerwalter const&) = delete;
    SteuerFallFeldObjektIteratorVerwalter& operator=(SteuerFallFeldObjektIteratorVerwalter const&) = delete;
    ~SteuerFallFeldObjektIteratorVerwalter() { deleteAll(); }

    // Keeps a positioned iterator, first deleting the finished and seen ones
    // when more than `limit` are kept; false (nothing kept) for null or an
    // iterator that is not positioned.
    bool add(SteuerFallFeldObjektIterator* iterator);
    // Gives every positioned iterator the state; the number kept.
    int invalidateAll(SteuerFallFeldObjektIterator::Ungueltigkeitsgrund grund);
    // The number deleted.
    int deleteAll();

private:
    std::uint32_t limit;
    std::list<SteuerFallFeldObjektIterator*> iteratoren;
};
