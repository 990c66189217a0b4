#include "voba/service/FinanzamtsDatenService.h"

namespace voba::service {

FinanzamtsDatenService::~FinanzamtsDatenService() = default;

}  // namespace voba::service
