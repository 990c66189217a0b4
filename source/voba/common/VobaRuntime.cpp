#include "voba/common/VobaRuntime.h"

#include "voba/common/ManagedObject.h"
#include "vobautil/LogSpur.h"
#include "vobautil/Logger.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/StringUtil.h"
#include "vobautil/UtilServiceFactory.h"

#include <memory>

using voba::VobaString;

namespace voba::common {

namespace {

constexpr char const* kategorie = "voba.common.VobaRuntime";
constexpr int standardModus = 2;

}  // namespace

VobaRuntime::VobaRuntime() : logger(Logger::getInstance(kategorie)) {
    LogSpur const spur(logger, "VobaRuntime", SpurArt::Konstruktor);
}

VobaRuntime::~VobaRuntime() {
    LogSpur const spur(logger, "VobaRuntime", SpurArt::Destruktor);
}

VobaRuntime* VobaRuntime::getRuntime() {
    log4cxx::Log4cxx* log = Logger::getInstance(kategorie);
    LogSpur const spur(log, "VobaRuntime::getRuntime");

    VobaString const key = VobaString("voba.common.") + "VobaRuntime";
    logZeile(log, LogLevel::Debug, "Hole VobaRuntime Instanz");

    VobaRuntime* runtime = findManagedObject<VobaRuntime>(key);
    if (runtime == nullptr) {
        logZeile(log, LogLevel::Debug, "VobaRuntime Instanz nicht gefunden, erzeuge VobaRuntime");
        auto neu = std::unique_ptr<VobaRuntime>(new VobaRuntime());
        ObjectLifetimeManager::instance()->addObject(key, neu.get());
        runtime = neu.release();
    }
    return runtime;
}

int VobaRuntime::getBetriebsModus() const {
    auto* properties = dynamic_cast<PropertiesService*>(UtilServiceFactory::getService(1));
    if (properties == nullptr) {
        logZeile(logger, LogLevel::Warn, "PropertiesService nicht gefunden, Runtime Instanz wahrscheinlich inkorrekt.");
        return standardModus;
    }
    VobaString const handle = properties->load("tdf.dii");
    if (handle.empty()) {
        logZeile(logger, LogLevel::Warn, "tdf.dii konnte nicht geladen werden, Runtime Instanz wahrscheinlich inkorrekt.");
        return standardModus;
    }
    VobaString const modus = properties->get(handle, "VOBA.Betriebsmodus");
    if (!modus.empty()) {
        long const wert = string2Long(modus);
        if (wert >= 1 && wert <= 3) return static_cast<int>(wert);
    }
    VobaString const clearingStelle = properties->get(handle, "DUMP.ClearingStelle");
    if (!clearingStelle.empty() && string2Bool(clearingStelle)) return 1;
    return standardModus;
}

}  // namespace voba::common
