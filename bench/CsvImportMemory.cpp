// The converter's peak memory while it imports a CSV file, for measuring by hand:
//   csv_import_memory write <file> <rows>   writes a code page 932 CSV file of generated records
//   csv_import_memory import <file> [digest] imports it as a user does (dropped on the import
//                                           icon, Yes to starting, No for all to writing over a
//                                           record) into the empty group of a temporary data
//                                           set, and prints the peak memory before and after;
//                                           with "digest", also a digest of the group's files
//                                           (their names and bytes), by which the imports of two
//                                           builds are compared (its reading raises the peak
//                                           that time reports)
// The two steps run as separate processes, so that the import's figure holds no generated text.
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>

#include <iostream>

#include "bench/BenchServices.h"
#include "bench/DataSet.h"
#include "converter/ActionIcon.h"
#include "converter/CsvLayout.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"

namespace {

// The peak resident memory of this process so far, in MB.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The resident memory's parts now (pages of the program's own memory, pages of files such as its
// libraries and fonts) and the heap's bytes in use, so that the peak can be told apart.
void PrintMemoryParts() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("RssAnon") || line.startsWith("RssFile"))
                std::cout << line.simplified().toStdString() << '\n';
    const struct mallinfo2 heap = mallinfo2();
    std::cout << "heap: " << heap.uordblks / 1048576 << " MB in use, " << heap.fordblks / 1048576
              << " MB free\n";
}

// The SHA-1 of the names and bytes of the files of a folder, in name order.
QByteArray FolderDigest(const QString& folder) {
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QString& name : store::ListRecordFiles(folder).toStringList()) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::ReadOnly)) return "unreadable: " + name.toUtf8();
        digest.addData(name.toUtf8() + '\n' + QByteArray::number(file.size()) + '\n');
        digest.addData(file.readAll());
    }
    return digest.result().toHex();
}

int WriteCsvFile(const QString& path, int rows) {
    bench::RecordGenerator generator(3);
    QString text = converter::HeaderLine() + QStringLiteral("\r\n");
    for (int row = 0; row < rows; ++row)
        text += converter::DataLine(generator.next()) + QStringLiteral("\r\n");
    const bool written =
        platform::text::WriteFileAtomically(path, platform::text::EncodeCp932(text).bytes,
                                            platform::text::WritePolicy::ChosenByUser()) ==
        platform::text::WriteOutcome::Written;
    if (!written) std::cerr << "cannot write " << path.toStdString() << '\n';
    return written ? 0 : 1;
}

int ImportCsvFile(const QString& path, bool digest) {
    QTemporaryDir temp;
    bench::FolderShell shell{temp.path(), QStringLiteral("Towaro")};
    bench::DataSetOptions options;
    options.groupSizes = {0};
    const bench::DataSetSummary summary = bench::WriteDataSet(shell.driveRoot(), options);
    if (!temp.isValid() || !summary.error.isEmpty()) bench::FailSetUp(summary.error);
    bench::AnsweringDialogs dialogs;
    dialogs.answer = [](const platform::dialogs::Message& message) {
        return message.title == QStringLiteral("インポート")
                   ? bench::AnsweringDialogs::Answer::Yes
                   : bench::AnsweringDialogs::Answer::NoToAll;
    };
    const std::unique_ptr<converter::Converter> program = bench::StartConverter(shell, dialogs);
    const long started = PeakMegabytes();
    emit program->form().Image1[3]->filesDropped({path});
    const QString folder = store::GroupFolderPath(shell.driveRoot(), 0);
    std::cout << "peak memory with the window shown: " << started << " MB\n"
              << "peak memory after the import: " << PeakMegabytes() << " MB\n"
              << dialogs.lastMessage().toStdString() << '\n'
              << store::ListRecordFiles(folder).size() << " record files\n";
    PrintMemoryParts();
    if (digest) std::cout << "files' digest: " << FolderDigest(folder).toStdString() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("write"))
        return WriteCsvFile(arguments[2], arguments[3].toInt());
    if ((arguments.size() == 3 || (arguments.size() == 4 && arguments[3] == u"digest")) &&
        arguments[1] == QStringLiteral("import"))
        return ImportCsvFile(arguments[2], arguments.size() == 4);
    std::cerr << "usage: csv_import_memory write <file> <rows> | import <file> [digest]\n";
    return 2;
}
