#include "voba/service/FeldInfoDatenService.h"

namespace voba::service {

FeldInfoDatenService::~FeldInfoDatenService() = default;

}  // namespace voba::service
