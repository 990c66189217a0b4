#include "vobautil/UtilServiceFactory.h"

#include "vobautil/DialogService.h"
#include "vobautil/HomeService.h"
#include "vobautil/PropertiesService.h"

Service* UtilServiceFactory::getService(int nummer) {
    // Process-wide and never deleted, so that they outlive every caller.
    static auto* const homeService = new HomeService();
    static auto* const propertiesService = new PropertiesService();
    static auto* const dialogService = new DialogService();
    switch (nummer) {
        case 0: return homeService;
        case 1: return propertiesService;
        case 3: return dialogService;
        default: return nullptr;
    }
}
