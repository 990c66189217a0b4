#include "vobautil/UtilServiceFactory.h"

#include "vobautil/HomeService.h"
#include "vobautil/PropertiesService.h"

Service* UtilServiceFactory::getService(int nummer) {
    // Process-wide and never deleted, so that they outlive every caller.
    static auto* const homeService = new HomeService();
    static auto* const propertiesService = new PropertiesService();
    switch (nummer) {
        case 0: return homeService;
        case 1: return propertiesService;
        default: return nullptr;
    }
}
