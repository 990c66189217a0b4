#include "voba/data/SteuerFallFeldObjektIteratorVerwalter.h"

bool SteuerFallFeldObjektIteratorVerwalter::add(SteuerFallFeldObjektIterator* iterator) {
    if (iterator == nullptr || !iterator->isGueltig()) return false;
    if (iteratoren.size() > limit) {
        iteratoren.remove_if([](SteuerFallFeldObjektIterator* kept) {
            bool const fertig =
                kept->getZustand() != SteuerFallFeldObjektIterator::GUELTIG && kept->isZustandGelesen();
            if (fertig) delete kept;
            return fertig;
        });
    }
    iteratoren.push_back(iterator);
    return true;
}

int SteuerFallFeldObjektIteratorVerwalter::invalidateAll(SteuerFallFeldObjektIterator::Ungueltigkeitsgrund grund) {
    for (SteuerFallFeldObjektIterator* const iterator : iteratoren) {
        if (iterator->getZustand() == SteuerFallFeldObjektIterator::GUELTIG) iterator->setZustand(grund);
    }
    return static_cast<int>(iteratoren.size());
}

int SteuerFallFeldObjektIteratorVerwalter::deleteAll() {
    int const anzahl = static_cast<int>(iteratoren.size());
    for (SteuerFallFeldObjektIterator* const iterator : iteratoren) delete iterator;
    iteratoren.clear();
    return anzahl;
}
