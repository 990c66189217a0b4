// Test markers of a case header and the vendor id of DATEV; each including
// source unit builds its own copies.
#pragma once

#include "voba/common/VobaString.h"

static voba::VobaString const _DEFAULT_TEST_MERKER("000000000");
static voba::VobaString const _EMPTY_TEST_MERKER("         ");
static voba::VobaString const _HERSTELLER_ID_DATEV("00200");
