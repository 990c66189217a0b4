/*
 * Tests the dialog service in a setting without a user interface: a message box turns into a log
 * line and answers at once.
 */
#include "vobautil/DialogService.h"
#include "vobautil/LogCapture.h"
#include "vobautil/UtilServiceFactory.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DialogService, MessageBoxBecomesAWarningAndAnswersTheFirstButton) {
    ASSERT_NE(dynamic_cast<DialogService*>(UtilServiceFactory::getService(3)), nullptr);
    LogCapture const capture("vobautil.DialogService");
    EXPECT_EQ(messageBox("Datei fehlt", "QUELSO", 0x31), 1);
    EXPECT_EQ(capture.getTexte(LogLevel::Warn), std::vector<voba::VobaString>({"QUELSO: Datei fehlt"}));
}

// With dialogs disabled, the three calls only have to return; nothing else is checked.
TEST(DialogService, ProgressDialogIsNeverEnabled) {
    EXPECT_FALSE(isDialogEnabled());
    initDialog(" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", 100, 0);
    updateDialog(" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", 50, 0);
    closeDialog();
}
