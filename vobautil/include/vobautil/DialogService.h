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
    // Shows a message box; the answer is 1, the first button.
    virtual std::int32_t messageBox(voba::VobaString const& text, voba::VobaString const& titel, std::int32_t flags);
};

// The message box of the dialog service.
std::int32_t messageBox(voba::VobaString const& text, voba::VobaString const& titel, std::int32_t flags);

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
