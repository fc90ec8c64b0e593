#include <QApplication>
#include <QClipboard>
#include <QScreen>

#include "converter/Converter.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/DesktopSystemShell.h"
#include "platform/system/IconTheme.h"
#include "platform/system/JapaneseFonts.h"
#include "platform/system/JapaneseTranslation.h"
#include "platform/system/QtStartEnvironment.h"

int main(int argc, char* argv[]) {
    platform::system::PrepareQtEnvironment();
    QApplication app(argc, argv);
    platform::system::InstallJapaneseFontSubstitutions();
    platform::system::InstallQtJapaneseTranslation();
    platform::system::SetProgramIcon(QStringLiteral(SUITE_PROGRAM_ICON));
    platform::system::DesktopSystemShell shell;
    platform::dialogs::QtDialogs dialogs;
    converter::Converter program(shell, dialogs, *QGuiApplication::clipboard());
    converter::Form1& form = program.form();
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
