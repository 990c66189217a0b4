#include "voba/print/VobaPrintXMLService.h"

VobaPrintXMLService::~VobaPrintXMLService() = default;
