#include "voba/chk/PruefErgebnisId.h"

#include "vobautil/StringUtil.h"

PruefErgebnisId::PruefErgebnisId(std::int32_t nummer) : id(nummer), text(long2String(nummer)) {}
