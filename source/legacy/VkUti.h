// The older family of exported plain functions: the logger they share and
// the functions that are kept for their callers and do nothing.
#pragma once

#include "vobautil/Logger.h"

namespace vobabasis {

inline constexpr char const* vkUtiKategorie = "vobabasis.vkuti";

}  // namespace vobabasis

// The logger of the category "vobabasis.vkuti", or null when the utility
// library gives none; it belongs to the utility library.
log4cxx::Log4cxx* getLogger();

// Kept for their callers: they return 0 and do nothing else.
int utiCheckSum();
int utiControlSum();
void DisplayDeveloper();
