#include "voba/common/DatenLieferant.h"

DatenLieferant::~DatenLieferant() = default;
