#include "vobautil/DialogService.h"

#include "vobautil/LogSpur.h"
#include "vobautil/UtilServiceFactory.h"

using voba::VobaString;

DialogService::~DialogService() = default;

std::int32_t DialogService::messageBox(VobaString const& text, VobaString const& titel, std::int32_t flags) {
    log4cxx::Log4cxx* logger = Logger::getInstance("vobautil.DialogService");
    logZeile(logger, LogLevel::Warn, titel + ": " + text);
    return antwortDerErstenTaste(flags);
}

std::int32_t messageBox(VobaString const& text, VobaString const& titel, std::int32_t flags) {
    auto* dialoge = dynamic_cast<DialogService*>(UtilServiceFactory::getService(3));
    return dialoge != nullptr ? dialoge->messageBox(text, titel, flags) : antwortDerErstenTaste(flags);
}

std::int32_t antwortDerErstenTaste(std::int32_t flags) {
    constexpr std::int32_t ok = 1, abbrechen = 2, beenden = 3, wiederholen = 4, ja = 6;
    switch (flags & 0xF) {
        case 0x2: return beenden;
        case 0x3:
        case 0x4: return ja;
        case 0x5: return wiederholen;
        case 0x6: return abbrechen;
        default: return ok;
    }
}

bool isDialogEnabled() { return false; }

void initDialog(VobaString const&, VobaString const&, VobaString const&, VobaString const&, VobaString const&,
                VobaString const&, VobaString const&, VobaString const&, VobaString const&, VobaString const&, short,
                short) {}

void updateDialog(VobaString const&, VobaString const&, VobaString const&, VobaString const&, VobaString const&,
                  VobaString const&, VobaString const&, VobaString const&, VobaString const&, VobaString const&, short,
                  short) {}

void closeDialog() {}
