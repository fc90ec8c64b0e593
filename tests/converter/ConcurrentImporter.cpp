// Imports rows named "佐藤" from the clipboard into group 0 of the data root under the given
// folder through the converter's window, answering every overwrite question with No, as a
// second program storing the same names does at the same time. Field 0 of each row carries the
// row's own text, so that the caller can find every record afterwards.
#include <QApplication>
#include <QClipboard>
#include <QDialog>

#include <cstdio>

#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "converter/Form1.h"
#include "platform/dialogs/Dialogs.h"
#include "tests/support/FakeSystemShell.h"

namespace {

using platform::dialogs::Answer;

// Starts the import and declines every overwrite.
class DecliningDialogs : public platform::dialogs::Dialogs {
  public:
    Answer showMessage(const platform::dialogs::Message& message) override {
        if (message.buttons == platform::dialogs::MessageButtons::Ok) return Answer::Ok;
        return message.title == QStringLiteral("インポート") ? Answer::Yes : Answer::No;
    }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString chooseFileToOpen(const QString&, const QString&,
                             const QList<platform::dialogs::FileFilter>&) override {
        return QString();
    }
    QString chooseFileToSave(const QString&, const QString&,
                             const QList<platform::dialogs::FileFilter>&) override {
        return QString();
    }
    int runModal(QDialog&) override { return QDialog::Rejected; }
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) return 2;
    testsupport::FakeSystemShell shell(arguments[1]);
    DecliningDialogs dialogs;
    converter::Converter program(shell, dialogs, *QGuiApplication::clipboard());
    if (!program.start().isEmpty()) return 1;
    QString rows;
    for (int row = 0; row < arguments[2].toInt(); ++row)
        rows += QStringLiteral("%1%2\t\t\t\t佐藤\r\n").arg(arguments[3]).arg(row);
    QGuiApplication::clipboard()->setText(rows);
    emit program.form().Image1[3]->clicked();
    return 0;
}
