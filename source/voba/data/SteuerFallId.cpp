#include "voba/data/SteuerFallId.h"

bool stimmtUeberein(SteuerFallId const& eine, SteuerFallId const& andere) {
    return eine.steuerId.teil1 == andere.steuerId.teil1 && eine.unterfallart == andere.unterfallart &&
           eine.veranlagungszeitraum == andere.veranlagungszeitraum;
}
