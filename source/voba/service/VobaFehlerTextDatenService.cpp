#include "voba/service/VobaFehlerTextDatenService.h"

namespace voba::service {

VobaFehlerTextDatenService::~VobaFehlerTextDatenService() = default;

}  // namespace voba::service
