#include "vobautil/HomeService.h"

#include "vobautil/SystemProperties.h"

HomeService::~HomeService() = default;

voba::VobaString HomeService::getBasisVerzeichnis() const { return getSystemPropertyVobaHome(); }
