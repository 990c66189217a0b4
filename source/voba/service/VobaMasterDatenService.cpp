#include "voba/service/VobaMasterDatenService.h"

namespace voba::service {

VobaMasterDatenService::~VobaMasterDatenService() = default;

}  // namespace voba::service
