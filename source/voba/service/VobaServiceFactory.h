// The library's five process-wide services, each chosen by a number. A
// service is made at the first request of its number and filed in the
// utility library's object registry under "voba.service." and its service
// name; from then on the registry's object is handed out. The registry owns
// the services and deletes them at its clean-up; callers never delete them.
// A request after the clean-up makes and files a new service.
#pragma once

#include "vobautil/Service.h"

#include <cstdint>

class VobaPrintXMLService;

namespace voba::service {

class VobaMasterValidierungsService;
class VobaMasterDatenService;
class VobaFehlerTextDatenService;
class VobaFinanzamtsDatenService;

enum voba_service_typ_t : std::int32_t {
    SERVICE_MASTER_VALIDIERUNG = 0,
    SERVICE_MASTER_DATEN = 1,
    SERVICE_PRINT_XML = 2,
    SERVICE_FEHLER_TEXT = 3,
    SERVICE_FINANZAMTS_DATEN = 4,
};

class VobaServiceFactory {
public:
    // The service of the number; null for a number outside 0 to 4.
    static Service* getService(voba_service_typ_t typ);
};

// Each gives the service of its number as its interface, or null.
VobaMasterValidierungsService* getMasterValidierungsService();
VobaMasterDatenService* getMasterDatenService();
VobaPrintXMLService* getPrintXMLService();
VobaFehlerTextDatenService* getFehlerTextDatenService();
VobaFinanzamtsDatenService* getFinanzamtsDatenService();

}  // namespace voba::service
