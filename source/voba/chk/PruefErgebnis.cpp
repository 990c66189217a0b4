#include "voba/chk/PruefErgebnis.h"

PruefErgebnis::~PruefErgebnis() = default;
