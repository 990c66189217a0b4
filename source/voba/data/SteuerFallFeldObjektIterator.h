// The state that every iterator of a field value store carries: positioned
// on an element, past the last one, or invalidated because the store changed
// under it, and whether its holder has read the last change of that state.
// The store keeps every iterator it hands out and deletes it (callers never
// delete one); after `isGueltig` has answered false the holder does not touch
// the iterator again.
#pragma once

#include <cstdint>

class SteuerFallFeldObjektIterator {
public:
    enum Ungueltigkeitsgrund : std::int32_t { GUELTIG = 1, ENDE = 2, GEAENDERT = 4 };

    SteuerFallFeldObjektIterator() = default;
    SteuerFallFeldObjektIterator(SteuerFallFeldObjektIterator const&) = delete;
    SteuerFallFeldObjektIterator& operator=(SteuerFallFeldObjektIterator const&) = delete;
    virtual ~SteuerFallFeldObjektIterator() = default;

    // Moves to the next element, or past the last one.
    virtual void next() = 0;

    // Whether the iterator stands on an element; marks the state as read.
    bool isGueltig() {
        zustandGelesen = true;
        return zustand == GUELTIG;
    }

    // A new state clears the read mark; the same state again changes nothing.
    void setZustand(Ungueltigkeitsgrund neu) {
        if (neu == zustand) return;
        zustandGelesen = false;
        zustand = neu;
    }

    Ungueltigkeitsgrund getZustand() const { return zustand; }
    bool isZustandGelesen() const { return zustandGelesen; }

private:
    // 0 until the concrete iterator sets its first state.
    Ungueltigkeitsgrund zustand = static_cast<Ungueltigkeitsgrund>(0);
    bool zustandGelesen = false;
};
