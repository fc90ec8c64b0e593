/*
 * Checks how the converter is launched, using a fake shell that records starts and opened pages
 * and dialogs that answer from a script. Whether the program file exists in the program folder
 * decides between starting it and offering its installation.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "addressbook/exchange/CompanionLaunch.h"
#include "platform/system/SystemShell.h"
#include "store/Maker.h"
#include "tests/support/FakeSystemShell.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"

using namespace addressbook::exchange;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using testsupport::StartedProgram;

namespace {

const QString kCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");

class CompanionLaunchTest : public ::testing::Test {
  protected:
    testsupport::TempFolder temp;
    testsupport::FakeSystemShell shell{temp.path()};
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(CompanionLaunchTest, ConverterStartsFromTheProgramFolderWhenInstalled) {
    const QString program = platform::system::ProgramFileName(QStringLiteral("towaro"));
    // The file's presence is what makes the converter count as installed; its content is never
    // run, as the fake shell just records the start.
    temp.write("program/" + program, "#!/bin/sh\n");
    LaunchConverter(shell, dialogs, kCaption);
    EXPECT_EQ(shell.started,
              (QList<StartedProgram>{{shell.program + u'/' + program, {}, shell.program}}));
    // The launch also changes the current folder of this process. Canonical paths are compared
    // because a temporary folder may be reached through a symbolic link.
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
              QFileInfo(shell.program).canonicalFilePath());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CompanionLaunchTest, MissingConverterOffersTheInstallation) {
    const Message offer{
        QStringLiteral("トワロ をインストールする必要があります。\r\nインストールしますか？"),
        kCaption, MessageIcon::None, MessageButtons::YesNo, Answer::Yes};
    // Each answer is set before the launch that asks for it. The lists accumulate over both
    // launches, so two offers but one opened page are expected at the end.
    dialogs.answer(Answer::No);
    LaunchConverter(shell, dialogs, kCaption);
    EXPECT_TRUE(shell.opened.isEmpty());
    dialogs.answer(Answer::Yes);
    LaunchConverter(shell, dialogs, kCaption);
    EXPECT_EQ(dialogs.messages(), (QList<Message>{offer, offer}));
    EXPECT_EQ(shell.opened, QStringList{store::kMakerHomePage});
    EXPECT_TRUE(shell.started.isEmpty());
}

}  // namespace
