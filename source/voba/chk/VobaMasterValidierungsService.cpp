#include "voba/chk/VobaMasterValidierungsService.h"

namespace voba::service {

VobaMasterValidierungsService::~VobaMasterValidierungsService() = default;

}  // namespace voba::service
