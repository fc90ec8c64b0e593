/*
 * Starts the CSV converter: answers command-line options, prepares Qt, then builds the converter,
 * starts it and shows its form. An option that is answered ends the program before Qt is set up,
 * and an error from start() is shown as a warning and gives exit code 1.
 */
#include <QApplication>
#include <QClipboard>
#include <QScreen>

#include "converter/Converter.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/options/ProgramOptions.h"
#include "platform/system/DesktopSystemShell.h"
#include "platform/system/IconTheme.h"
#include "platform/system/JapaneseFonts.h"
#include "platform/system/JapaneseTranslation.h"
#include "platform/system/QtStartEnvironment.h"
#include "store/Version.h"

namespace {

const platform::options::ProgramDescription kProgram{
    "towaro", store::VersionText(),
    "使い方: towaro\n"
    "トワロ（住所録のCSV変換）のウィンドウを開きます。\n"};

}  // namespace

int main(int argc, char* argv[]) {
    // Before the application exists: the options open no window and create no file.
    if (const int status = platform::options::AnswerOptionOfArguments(argc, argv, kProgram);
        status >= 0)
        return status;
    // Qt reads its environment variables while the application object is constructed, so this has
    // to come first.
    platform::system::PrepareQtEnvironment();
    QApplication app(argc, argv);
    platform::system::InstallJapaneseFontSubstitutions();
    platform::system::InstallQtJapaneseTranslation();
    platform::system::SetProgramIcon(QStringLiteral(SUITE_PROGRAM_ICON),
                                     QStringLiteral(SUITE_DESKTOP_ID));
    // The converter is given the shell and the dialogs, so they are declared before it and
    // destroyed after it.
    platform::system::DesktopSystemShell shell;
    platform::dialogs::QtDialogs dialogs;
    converter::Converter program(shell, dialogs, *QGuiApplication::clipboard());
    converter::Form1& form = program.form();
    // Set before start(), whose error is reported through these dialogs.
    dialogs.setParent(&form);

    const QString error = program.start();
    if (!error.isEmpty()) {
        dialogs.warn(error, converter::kConverterCaption);
        return 1;
    }
    if (const QScreen* screen = form.screen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    return app.exec();
}
