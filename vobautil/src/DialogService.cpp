#include "vobautil/DialogService.h"

#include "vobautil/LogSpur.h"
#include "vobautil/UtilServiceFactory.h"

using voba::VobaString;

DialogService::~DialogService() = default;

std::int32_t DialogService::messageBox(VobaString const& text, VobaString const& titel, std::int32_t) {
    log4cxx::Log4cxx* logger = Logger::getInstance("vobautil.DialogService");
    logZeile(logger, LogLevel::Warn, titel + ": " + text);
    return 1;
}

std::int32_t messageBox(VobaString const& text, VobaString const& titel, std::int32_t flags) {
    auto* dialoge = dynamic_cast<DialogService*>(UtilServiceFactory::getService(3));
    return dialoge != nullptr ? dialoge->messageBox(text, titel, flags) : 1;
}

bool isDialogEnabled() { return false; }

void initDialog(VobaString const&, VobaString const&, VobaString const&, VobaString const&, VobaString const&,
                VobaString const&, VobaString const&, VobaString const&, VobaString const&, VobaString const&, short,
                short) {}

void updateDialog(VobaString const&, VobaString const&, VobaString const&, VobaString const&, VobaString const&,
                  VobaString const&, VobaString const&, VobaString const&, VobaString const&, VobaString const&, short,
                  short) {}

void closeDialog() {}
