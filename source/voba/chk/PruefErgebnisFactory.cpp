#include "voba/chk/PruefErgebnisFactory.h"

#include "voba/chk/PruefErgebnisImpl.h"

PruefErgebnis* PruefErgebnisFactory::createPruefErgebnis(voba::data::VobaSteuerFallBase const& steuerFall) {
    return new PruefErgebnisImpl(steuerFall);
}
