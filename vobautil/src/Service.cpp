#include "vobautil/Service.h"

Service::~Service() = default;
