// Message boxes and the progress dialog of the client. This build runs
// without a window system: a message box becomes one warning line of the
// category "vobautil.DialogService" ("<title>: <text>") and is answered as if
// its first button were pressed; the progress dialog is never enabled.
#pragma once

#include "vobautil/Service.h"
#include "voba/common/VobaString.h"

#include <cstdint>

// Utility service 3.
class DialogService : public Service {
public:
    ~DialogService() override;
    // Shows a message box; the answer is that of its first button
    // (antwortDerErstenTaste).
    virtual std::int32_t messageBox(voba::VobaString const& text, voba::VobaString const& titel, std::int32_t flags);
};

// The message box of the dialog service; without the service, the answer of
// its first button and no line.
std::int32_t messageBox(voba::VobaString const& text, voba::VobaString const& titel, std::int32_t flags);

// The answer of a message box whose first button is pressed. The low four
// bits of the flags name the box's buttons (the other bits, such as the
// icon, do not count): OK (0) and OK/Cancel (1) answer 1, OK;
// Abort/Retry/Ignore (2) 3, Abort; Yes/No/Cancel (3) and Yes/No (4) 6, Yes;
// Retry/Cancel (5) 4, Retry; Cancel/Try again/Continue (6) 2, Cancel. Any
// other button set answers 1.
std::int32_t antwortDerErstenTaste(std::int32_t flags);

// Whether a progress dialog can be shown; false in this build, and the three
// dialog calls then do nothing.
bool isDialogEnabled();
void initDialog(voba::VobaString const& t1, voba::VobaString const& t2, voba::VobaString const& t3,
                voba::VobaString const& t4, voba::VobaString const& t5, voba::VobaString const& t6,
                voba::VobaString const& t7, voba::VobaString const& t8, voba::VobaString const& t9,
                voba::VobaString const& t10, short wert1, short wert2);
void updateDialog(voba::VobaString const& t1, voba::VobaString const& t2, voba::VobaString const& t3,
                  voba::VobaString const& t4, voba::VobaString const& t5, voba::VobaString const& t6,
                  voba::VobaString const& t7, voba::VobaString const& t8, voba::VobaString const& t9,
                  voba::VobaString const& t10, short wert1, short wert2);
void closeDialog();
