/*
 * Reads words, page counts, page sizes and pictures from PDF files by running the poppler tools.
 * Each public function works on a PlainCopy, passes its file names through ToolPath() to Run(),
 * and then parses the tool's output or the file it left. The copy must live until that file is
 * read, because its folder goes with it. A failed copy, a missing tool or a failed run ends in an
 * empty optional.
 */
#include "tests/support/PdfWords.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#endif

namespace testsupport {
namespace {

// A point is 1/72 inch, so 72 points come to 25.4 mm.
constexpr double kMillimetresPerPoint = 25.4 / 72;

// A copy of a PDF file under a plain name in a folder of its own, where the tools write: a
// host tool under Wine takes its arguments in the host's character set.
class PlainCopy {
  public:
    // input() already needs the folder here. That works because work_ is declared before copied_
    // and is therefore built first; keep the members in that order.
    explicit PlainCopy(const QString& pdfPath)
        : copied_(work_.isValid() && QFile::copy(pdfPath, input())) {}
    bool copied() const { return copied_; }
    QString input() const { return work_.filePath(QStringLiteral("input.pdf")); }
    QString output(const QString& name) const { return work_.filePath(name); }

  private:
    QTemporaryDir work_;
    bool copied_;
};

// The poppler tools are the system's; under Wine they are the host's, Linux programs that take
// the host's names of files.
#ifdef Q_OS_WIN
QString ToolPath(const QString& path) {
    using UnixFileName = char*(CDECL*)(LPCWSTR);
    // Only Wine's kernel32 exports this function. On plain Windows the lookup finds nothing and
    // the path is returned unchanged.
    const FARPROC proc =
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    if (!proc) return path;
    const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(proc));
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    char* name = unixFileName(reinterpret_cast<LPCWSTR>(native.utf16()));
    if (!name) return path;
    const QString unixPath = QString::fromUtf8(name);
    // Wine allocates the name on the process heap and leaves freeing it to the caller.
    HeapFree(GetProcessHeap(), 0, name);
    return unixPath;
}

// Wine starts a host program without waiting for it (nor handing it our pipes): the host's
// shell runs the tool with its output into the work folder, then puts its exit status there,
// which is awaited.
std::optional<QString> Run(const QString& name, const QStringList& arguments,
                           const PlainCopy& work) {
    const QString tool = QStringLiteral("/usr/bin/") + name;
    // Wine maps Z: to the host's root by default, so the check goes through Z: while the shell is
    // given the host's own path.
    if (!QFileInfo(QStringLiteral("Z:") + tool).isFile()) return std::nullopt;
    const QString status = work.output(QStringLiteral("status"));
    // "sh" becomes $0 and the status path $1; after the shift "$@" holds the tool and its
    // arguments. The exit status is written to a .part file and then renamed, so the waiting loop
    // cannot see the status file before it is complete.
    const QStringList shellArguments =
        QStringList{QStringLiteral("-c"),
                    QStringLiteral(
                        R"(s=$1; shift; "$@" >"$s.out"; echo $? >"$s.part" && mv "$s.part" "$s")"),
                    QStringLiteral("sh"), ToolPath(status), tool} +
        arguments;
    QString commandLine = QStringLiteral("\"Z:/bin/sh\"");
    // Each argument is quoted and its inner quotes are escaped, which keeps the script, full of
    // quotes and spaces, a single argument.
    for (QString argument : shellArguments)
        commandLine +=
            QStringLiteral(" \"") + argument.replace(u'"', QStringLiteral("\\\"")) + u'"';
    // CreateProcessW may write to its command line, so it needs a buffer that can be changed.
    std::wstring line = commandLine.toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return std::nullopt;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const QDeadlineTimer deadline(30000);
    while (!QFileInfo::exists(status)) {
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(20);
    }
    QFile statusFile(status);
    // The shell's echo ends the number with a line break, hence the trim; any status but 0 gives
    // nothing.
    if (!statusFile.open(QIODevice::ReadOnly) || statusFile.readAll().trimmed() != "0")
        return std::nullopt;
    QFile output(status + QStringLiteral(".out"));
    if (!output.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(output.readAll());
}
#else
QString ToolPath(const QString& path) { return path; }

// The tool's standard output, or nothing when it is missing or fails.
std::optional<QString> Run(const QString& name, const QStringList& arguments, const PlainCopy&) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}
#endif

// The pages and words of a PDF file with their boxes, as "pdftotext -bbox" writes them.
std::optional<QString> BoundingBoxes(const QString& pdfPath) {
    const PlainCopy copy(pdfPath);
    const QString boxes = copy.output(QStringLiteral("boxes.html"));
    // The tool writes to the named file, so its standard output may well be empty. The test is
    // whether Run() returned a value, and an empty text counts as one.
    if (!copy.copied() ||
        !Run("pdftotext", {"-bbox", ToolPath(copy.input()), ToolPath(boxes)}, copy))
        return std::nullopt;
    QFile file(boxes);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

}  // namespace

std::optional<QList<PdfWord>> ReadPdfWords(const QString& pdfPath) {
    const std::optional<QString> html = BoundingBoxes(pdfPath);
    if (!html) return std::nullopt;
    // One pattern finds both page starts and words, so the matches come in document order and a
    // word belongs to the last page start before it.
    static const QRegularExpression kItem(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    // The first page start raises this to 0; page, word, page, word gives the words pages 0 and 1.
    int page = -1;
    for (const QRegularExpressionMatch& match : kItem.globalMatch(*html)) {
        if (match.captured(0) == "<page ") {
            ++page;
            continue;
        }
        // Going through HTML turns entities back into characters, so "A&amp;B" becomes "A&B".
        words.append({page, QTextDocumentFragment::fromHtml(match.captured(5)).toPlainText(),
                      match.captured(1).toDouble() * kMillimetresPerPoint,
                      match.captured(2).toDouble() * kMillimetresPerPoint,
                      match.captured(3).toDouble() * kMillimetresPerPoint,
                      match.captured(4).toDouble() * kMillimetresPerPoint});
    }
    return words;
}

std::optional<QImage> RenderPdfPage(const QString& pdfPath, int dotsPerInch) {
    const PlainCopy copy(pdfPath);
    const QString stem = copy.output(QStringLiteral("page"));
    // With -singlefile the tool renders just one page and adds no page number to the name, so the
    // stem "page" yields page.png. At 254 dots per inch a millimetre is 10 pixels.
    if (!copy.copied() || !Run("pdftoppm",
                               {"-png", "-gray", "-singlefile", "-r", QString::number(dotsPerInch),
                                ToolPath(copy.input()), ToolPath(stem)},
                               copy))
        return std::nullopt;
    QImage page(stem + ".png");
    if (page.isNull()) return std::nullopt;
    return page;
}

std::optional<int> PdfPageCount(const QString& pdfPath) {
    const std::optional<QString> html = BoundingBoxes(pdfPath);
    if (!html) return std::nullopt;
    // Counts page tags instead of words, so pages without text are included.
    return int(html->count(QStringLiteral("<page ")));
}

std::optional<QSizeF> PdfPageSize(const QString& pdfPath) {
    const PlainCopy copy(pdfPath);
    if (!copy.copied()) return std::nullopt;
    const std::optional<QString> info = Run("pdfinfo", {ToolPath(copy.input())}, copy);
    if (!info) return std::nullopt;
    static const QRegularExpression kSize(R"re(^Page size:\s+([\d.]+) x ([\d.]+))re",
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression kRotation(R"re(^Page rot:\s+(\d+))re",
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch size = kSize.match(*info);
    if (!size.hasMatch()) return std::nullopt;
    const QSizeF page(size.captured(1).toDouble(), size.captured(2).toDouble());
    // Without a rotation line the capture is empty and toInt() gives 0, meaning unrotated. A page
    // of 595 x 842 turned by 90 is returned as 842 x 595, and one turned by 180 keeps its size.
    const int rotation = kRotation.match(*info).captured(1).toInt();
    return rotation % 180 == 0 ? page : page.transposed();
}

}  // namespace testsupport
