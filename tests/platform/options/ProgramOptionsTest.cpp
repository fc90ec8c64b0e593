/*
 * Checks how single words map to options, then runs the built programs as child processes and
 * compares exit status, standard output and standard error with what each option must give.
 * RunProgram does the running and hands back a ProgramRun. The table test makes a new temporary
 * home for each row, so anything a program leaves behind is seen in that row. SUITE_PROGRAM_FOLDER
 * has to come from the build as a string literal, because it is joined to "/" at compile time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <string_view>

#include "platform/options/ProgramOptions.h"
#include "tests/support/TempFolder.h"

using platform::options::OptionOf;
using platform::options::ProgramOption;

namespace {

// The match is exact and case-sensitive. A leading dash with any other spelling is Unknown, even a
// lone "-" or "--help=1"; a word without a dash, or the empty word, is None. "-1,a,b" has the
// comma-separated shape of kibune's argument, yet its dash makes it an option.
TEST(ProgramOptions, WordsBeginningWithADashAreOptions) {
    const struct {
        std::string_view word;
        ProgramOption option;
    } rows[] = {
        {"--help", ProgramOption::Help},       {"-h", ProgramOption::Help},
        {"--version", ProgramOption::Version}, {"-V", ProgramOption::Version},
        {"--Help", ProgramOption::Unknown},    {"--help=1", ProgramOption::Unknown},
        {"-", ProgramOption::Unknown},         {"-1,a,b", ProgramOption::Unknown},
        {"kapp5", ProgramOption::None},        {"", ProgramOption::None},
    };
    for (const auto& row : rows) EXPECT_EQ(OptionOf(row.word), row.option) << row.word;
    EXPECT_EQ(OptionOf(std::u16string_view(u"--version")), ProgramOption::Version);
    EXPECT_EQ(OptionOf(std::u16string_view(u"--ヘルプ")), ProgramOption::Unknown);
}

struct ProgramRun {
    // No row expects -1, so a run that never started, timed out or crashed fails the status check.
    int status = -1;
    QString output;
    QString error;
};

// Runs a built program as from a terminal without a display, in an empty home.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& home) {
    QProcess process;
    // A default-constructed environment is empty, so the child inherits no display and no XDG
    // variables from the test, only the two values inserted here.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home);
    process.start(QStringLiteral(SUITE_PROGRAM_FOLDER "/") + program, arguments);
    // A failed start and a run past 30 seconds both make waitForFinished return false. A crash has
    // no usable exit code, so it too gives the default ProgramRun.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString kRupinaUsage = QStringLiteral("使い方: rupina [kapp5]\n");
const QString kTowaroUsage = QStringLiteral("使い方: towaro\n");
const QString kHatoriUsage = QStringLiteral("使い方: hatori 部品ファイルのパス\n");
const QString kKibuneUsage =
    QStringLiteral("使い方: kibune 番号,ショートカットのパス,プログラムのパス\n");

// The options answer before anything else: no window (there is no display to open one on), no
// folder or file in the home, not even the work folder or the data folders.
TEST(ProgramOptions, EveryProgramAnswersItsOptionsAndLeavesTheHomeEmpty) {
    // Answered options exit with 0 and write to standard output alone; unknown ones exit with 2
    // and write the message and the usage to standard error. The row "kapp5 -h" shows that an
    // option also counts after an ordinary word.
    const struct {
        const char* program;
        QStringList arguments;
        int status;
        QString outputStart;  // the usage's first line, or the whole version line
        QString errorStart;
    } rows[] = {
        {"rupina", {"--version"}, 0, "rupina Ver. 27.00\n", ""},
        {"rupina", {"kapp5", "-h"}, 0, kRupinaUsage, ""},
        {"rupina", {"--bogus"}, 2, "", "rupina: 不明なオプションです: --bogus\n" + kRupinaUsage},
        {"towaro", {"--help"}, 0, kTowaroUsage, ""},
        {"towaro", {"-V"}, 0, "towaro Ver. 27.00\n", ""},
        {"towaro", {"-x"}, 2, "", "towaro: 不明なオプションです: -x\n" + kTowaroUsage},
        {"hatori", {"--version"}, 0, "hatori Ver. 27.00\n", ""},
        {"hatori", {"--help"}, 0, kHatoriUsage, ""},
        {"hatori", {"-x.dll"}, 2, "", "hatori: 不明なオプションです: -x.dll\n" + kHatoriUsage},
        {"kibune", {"--help"}, 0, kKibuneUsage, ""},
        {"kibune", {"--version"}, 0, "kibune Ver. 27.00\n", ""},
        {"kibune", {"-1"}, 2, "", "kibune: 不明なオプションです: -1\n" + kKibuneUsage},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.program + (u' ' + row.arguments.join(u' ')).toStdString());
        const testsupport::TempFolder home;
        const ProgramRun run =
            RunProgram(QString::fromUtf8(row.program), row.arguments, home.path());
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.output.left(row.outputStart.size()), row.outputStart);
        EXPECT_EQ(run.error.left(row.errorStart.size()), row.errorStart);
        // left(0) of any text is empty, so an empty expected start would match everything; these
        // two checks make sure the unused stream really stays silent.
        EXPECT_EQ(run.output.isEmpty(), row.outputStart.isEmpty());
        EXPECT_EQ(run.error.isEmpty(), row.errorStart.isEmpty());
        // The usage follows the first line; the version line is all.
        EXPECT_EQ(run.output.count(u'\n') > 1,
                  row.outputStart.startsWith(QStringLiteral("使い方")));
        // Hidden entries are listed too, so a created .config or .local would fail the row.
        EXPECT_EQ(
            QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{});
    }
}

TEST(ProgramOptions, TheUsageEndsWithTheOptionsEveryProgramAnswers) {
    const testsupport::TempFolder home;
    // Compares the whole output, whereas the table above looks only at how it starts.
    EXPECT_EQ(RunProgram(QStringLiteral("towaro"), {QStringLiteral("--help")}, home.path()).output,
              QStringLiteral("使い方: towaro\n"
                             "トワロ（住所録のCSV変換）のウィンドウを開きます。\n"
                             "  -h, --help      この説明を表示して終了します\n"
                             "  -V, --version   版を表示して終了します\n"));
}

}  // namespace
