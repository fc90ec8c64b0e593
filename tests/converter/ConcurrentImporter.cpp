// Imports rows named "佐藤" from the clipboard into group 0 of the data root under the given
// folder through the converter's window, answering every overwrite question with No, as a
// second program storing the same names does at the same time. Field 0 of each row carries the
// row's own text, so that the caller can find every record afterwards.
#include <QApplication>
#include <QClipboard>

#include <cstdio>

#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "converter/Form1.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/FakeSystemShell.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) return 2;
    testsupport::FakeSystemShell shell(arguments[1]);
    // Starts the import and declines every overwrite.
    testsupport::AnsweringDialogs dialogs(
        [](const testsupport::AnsweringDialogs::Message& message) {
            using Answer = testsupport::AnsweringDialogs::Answer;
            return message.title == QStringLiteral("インポート") ? Answer::Yes : Answer::No;
        });
    converter::Converter program(shell, dialogs, *QGuiApplication::clipboard());
    if (!program.start().isEmpty()) return 1;
    QString rows;
    for (int row = 0; row < arguments[2].toInt(); ++row)
        rows += QStringLiteral("%1%2\t\t\t\t佐藤\r\n").arg(arguments[3]).arg(row);
    QGuiApplication::clipboard()->setText(rows);
    emit program.form().Image1[3]->clicked();
    return 0;
}
