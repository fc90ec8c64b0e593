// The programs at work on a data root, for the power-cut test, which stops this process at a
// moment of its choosing, takes the disk as a power cut would leave it and kills it:
//   disk_worker edit <data root> <ready file>   the address book, "■  山田" selected and its
//                                               address typed (auto-saved); then it waits
//   disk_worker import <data root> <rows>       the converter imports rows into group 0
//   disk_worker copy <data root>                the address book copies all of group 0 to 1
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QThread>

#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "converter/Form1.h"
#include "store/Record.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/AnsweringDialogs.h"

namespace {

using platform::dialogs::Answer;

[[noreturn]] void WaitToBeKilled() {
    for (;;) QThread::sleep(60);
}

int Edit(const QString& dataRoot, const QString& readyFile) {
    testsupport::AddressBookFixture book;
    book.shell.drive = dataRoot;
    if (book.start() != addressbook::StartUpResult::Running) return 1;
    book.select(QStringLiteral("■  山田"));
    book.type(store::Record::Address1, QStringLiteral("新しい住所"));
    QFile ready(readyFile);
    if (!ready.open(QIODevice::WriteOnly)) return 1;
    ready.close();
    WaitToBeKilled();
}

int Import(const QString& dataRoot, int rows) {
    testsupport::FakeSystemShell shell(dataRoot + QStringLiteral("../converter"));
    shell.drive = dataRoot;
    // Yes to starting the import.
    testsupport::AnsweringDialogs dialogs(
        [](const testsupport::AnsweringDialogs::Message&) { return Answer::Yes; });
    converter::Converter program(shell, dialogs, *QGuiApplication::clipboard());
    if (!program.start().isEmpty()) return 1;
    QString text;
    for (int row = 0; row < rows; ++row)
        text += QStringLiteral("%1\t住所%1\t\t\t取込%1\r\n").arg(row);
    QGuiApplication::clipboard()->setText(text);
    emit program.form().Image1[3]->clicked();
    return 0;
}

int Copy(const QString& dataRoot) {
    testsupport::AddressBookFixture book;
    book.shell.drive = dataRoot;
    if (book.start() != addressbook::StartUpResult::Running) return 1;
    book.dialogs.answer(Answer::Yes);
    book.bulkCopyInto(1, 1);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("edit"))
        return Edit(arguments[2], arguments[3]);
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("import"))
        return Import(arguments[2], arguments[3].toInt());
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("copy")) return Copy(arguments[2]);
    return 2;
}
