#include "voba/service/VobaServiceFactory.h"

#include "voba/chk/VobaMasterValidierungsServiceImpl.h"
#include "voba/common/ManagedObject.h"
#include "voba/print/VobaPrintXMLServiceImpl.h"
#include "voba/service/impl/VobaFehlerTextServiceImpl.h"
#include "voba/service/impl/VobaFinanzamtsDatenServiceImplLocal.h"
#include "voba/service/impl/VobaMasterDatenServiceImpl.h"
#include "vobautil/LogSpur.h"

#include <array>
#include <cstdint>
#include <memory>

using voba::VobaString;

namespace voba::service {

namespace {

constexpr char const* kategorie = "voba.service.VobaServiceFactory";
constexpr char const* registryPraefix = "voba.service.";

// The service names by number; the registry name is the prefix and the name.
constexpr std::array<char const*, 5> serviceNamen = {
    "VobaMasterValidierungsService", "VobaMasterDatenService", "VobaPrintXMLService", "VobaFehlerTextService",
    "VobaFinanzamtsDatenService",
};

Service* erzeuge(std::uint32_t nummer) {
    switch (nummer) {
        case SERVICE_MASTER_VALIDIERUNG: return new VobaMasterValidierungsServiceImpl();
        case SERVICE_MASTER_DATEN: return new impl::VobaMasterDatenServiceImpl();
        case SERVICE_PRINT_XML: return new VobaPrintXMLServiceImpl();
        case SERVICE_FEHLER_TEXT: return new impl::VobaFehlerTextServiceImpl();
        case SERVICE_FINANZAMTS_DATEN: return impl::VobaFinanzamtsDatenServiceImplLocal::create();
        default: return nullptr;
    }
}

}  // namespace

Service* VobaServiceFactory::getService(voba_service_typ_t typ) {
    log4cxx::Log4cxx* logger = Logger::getInstance(kategorie);
    logSpurBeginn(logger, SpurArt::Methode, "getService");
    ObjectLifetimeManager* registry = ObjectLifetimeManager::instance();

    // Negative numbers read as unsigned lie above 4 too.
    auto const nummer = static_cast<std::uint32_t>(typ);
    if (nummer >= serviceNamen.size()) return nullptr;

    VobaString const serviceName(serviceNamen[nummer]);
    VobaString const registryName = registryPraefix + serviceName;
    logZeile(logger, LogLevel::Debug, [&serviceName] { return "Erzeuge Service: " + serviceName; });

    if (Service* vorhanden = findManagedObject<Service>(registryName); vorhanden != nullptr) return vorhanden;

    std::unique_ptr<Service> service(erzeuge(nummer));
    if (service != nullptr) registry->addObject<Service>(registryName, service.get());
    return service.release();
}

VobaMasterValidierungsService* getMasterValidierungsService() {
    return dynamic_cast<VobaMasterValidierungsService*>(VobaServiceFactory::getService(SERVICE_MASTER_VALIDIERUNG));
}

VobaMasterDatenService* getMasterDatenService() {
    return dynamic_cast<VobaMasterDatenService*>(VobaServiceFactory::getService(SERVICE_MASTER_DATEN));
}

VobaPrintXMLService* getPrintXMLService() {
    return dynamic_cast<VobaPrintXMLService*>(VobaServiceFactory::getService(SERVICE_PRINT_XML));
}

VobaFehlerTextDatenService* getFehlerTextDatenService() {
    return dynamic_cast<VobaFehlerTextDatenService*>(VobaServiceFactory::getService(SERVICE_FEHLER_TEXT));
}

VobaFinanzamtsDatenService* getFinanzamtsDatenService() {
    return dynamic_cast<VobaFinanzamtsDatenService*>(VobaServiceFactory::getService(SERVICE_FINANZAMTS_DATEN));
}

}  // namespace voba::service
