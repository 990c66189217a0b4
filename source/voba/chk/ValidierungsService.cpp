#include "voba/chk/ValidierungsService.h"

namespace voba::service {

ValidierungsService::~ValidierungsService() = default;

}  // namespace voba::service
