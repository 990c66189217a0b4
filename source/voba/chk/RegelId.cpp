#include "voba/chk/RegelId.h"

#include "vobautil/StringUtil.h"

RegelId::RegelId(int nummer) : id(nummer), text(long2String(nummer)) {}
