// The kinds of case that the library names. Every source unit that includes
// this header builds its own copies when the library is loaded.
#pragma once

#include "voba/common/Unterfallart.h"

namespace voba::unterfallarten {

static Unterfallart const EST(10);
static Unterfallart const UST(50);
static Unterfallart const GEWST(20);
static Unterfallart const GEWSTZERL(21);
static Unterfallart const USTVA(58);
static Unterfallart const LSTA(64);
static Unterfallart const KST(30);
static Unterfallart const FEIN(90);
static Unterfallart const EUER(77);
static Unterfallart const KAPESTA("KapEStA");
static Unterfallart const BILANZ("Bilanz");

}  // namespace voba::unterfallarten
