#include "voba/data/IteratorFeldNamenMemImpl.h"

SteuerFallFeldWerteMem::IteratorFeldNamenMemImpl::IteratorFeldNamenMemImpl(FeldMap const& felder)
    : felder(felder), position(felder.begin()) {
    setZustand(position != felder.end() ? GUELTIG : ENDE);
}

void SteuerFallFeldWerteMem::IteratorFeldNamenMemImpl::next() {
    if (getZustand() != GUELTIG) return;
    ++position;
    if (position == felder.end()) setZustand(ENDE);
}

voba::VobaString SteuerFallFeldWerteMem::IteratorFeldNamenMemImpl::getFeldName() const {
    return getZustand() == GUELTIG ? position->first : voba::VobaString();
}
