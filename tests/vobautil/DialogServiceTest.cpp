/*
 * Checks that the dialog functions work without a user: a message box is answered at once from its
 * flags and leaves a warning in the log, and the progress dialog reports itself as disabled while
 * its calls still return. The free function and the service object under number 3 must give the
 * same answers.
 */
#include "vobautil/DialogService.h"
#include "vobautil/LogCapture.h"
#include "vobautil/UtilServiceFactory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(DialogService, MessageBoxBecomesAWarningAndAnswersTheFirstButton) {
    ASSERT_NE(dynamic_cast<DialogService*>(UtilServiceFactory::getService(3)), nullptr);
    LogCapture const capture("vobautil.DialogService");
    // The low four bits of 0x31 are 1, and that button set is answered with 1. The title is passed
    // second but stands first in the logged line.
    EXPECT_EQ(messageBox("Datei fehlt", "QUELSO", 0x31), 1);
    EXPECT_EQ(capture.getTexte(LogLevel::Warn), std::vector<voba::VobaString>({"QUELSO: Datei fehlt"}));
}

TEST(DialogService, MessageBoxAnswersTheFirstButtonOfItsButtonSet) {
    struct Fall {
        std::int32_t flags;
        std::int32_t antwort;
    };
    // The low four bits name the buttons; icons (0x10 to 0x40), the default
    // button (0x100) and the modality (0x1000) do not count.
    std::vector<Fall> const faelle = {
        {0x0, 1},  {0x1, 1},  {0x2, 3},  {0x3, 6},  {0x4, 6},    {0x5, 4},     {0x6, 2},
        {0x30, 1}, {0x31, 1}, {0x24, 6}, {0x33, 6}, {0x112, 3},  {0x1015, 4}, {0x46, 2},
    };
    auto* dialoge = dynamic_cast<DialogService*>(UtilServiceFactory::getService(3));
    ASSERT_NE(dialoge, nullptr);
    LogCapture const capture("vobautil.DialogService");
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.flags);
        EXPECT_EQ(antwortDerErstenTaste(fall.flags), fall.antwort);
        EXPECT_EQ(dialoge->messageBox("Text", "Titel", fall.flags), fall.antwort);
        EXPECT_EQ(messageBox("Text", "Titel", fall.flags), fall.antwort);
    }
    // Both message box calls log one warning, antwortDerErstenTaste none: 14 cases make 28 lines.
    EXPECT_EQ(capture.getTexte(LogLevel::Warn).size(), 2 * faelle.size());
}

TEST(DialogService, ProgressDialogIsNeverEnabled) {
    EXPECT_FALSE(isDialogEnabled());
    initDialog(" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", 100, 0);
    updateDialog(" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", 50, 0);
    closeDialog();
}
