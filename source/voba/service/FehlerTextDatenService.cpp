#include "voba/service/FehlerTextDatenService.h"

namespace voba::service {

FehlerTextDatenService::~FehlerTextDatenService() = default;

}  // namespace voba::service
