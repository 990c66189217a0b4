// Whether the library can handle a kind of case in a period: the installed
// plug-ins offer its validation and its field information, and its print
// template can be read.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"

namespace voba {

// Asks the plug-ins for both extensions and reads the print template on
// every call, whatever the earlier answers; true only when all three
// answers are. False without an extension manager or print template service.
bool istDatenartUnterstuetzt(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum);

}  // namespace voba
