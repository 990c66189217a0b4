#include "voba/service/VobaFinanzamtsDatenService.h"

namespace voba::service {

VobaFinanzamtsDatenService::~VobaFinanzamtsDatenService() = default;

}  // namespace voba::service
