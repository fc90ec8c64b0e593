#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/text/PlainFileRead.h"
#include "platform/text/TextFile.h"
#include "tests/support/TempFolder.h"

using testsupport::TempFolder;

namespace {

QStringList traced;

void RecordTrace(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (QByteArrayView(context.category).startsWith("kumohane.")) traced << text;
}

// Collects what the programs' trace categories log while it lives; the rules it was given are
// dropped at its end.
class TraceRecorder {
  public:
    explicit TraceRecorder(const QString& rules = {})
        : previous_(qInstallMessageHandler(RecordTrace)) {
        traced.clear();
        if (!rules.isEmpty()) QLoggingCategory::setFilterRules(rules);
    }
    ~TraceRecorder() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous_);
    }

  private:
    QtMessageHandler previous_;
};

}  // namespace

TEST(Trace, ARefusedWriteIsTracedOnlyWhenTurnedOn) {
    TempFolder temp;
    QDir(temp.path()).mkdir(QStringLiteral("data"));
    temp.write(QStringLiteral("outside"), "kept");
    const QString link = temp.file(QStringLiteral("data/record"));
    ASSERT_TRUE(QFile::link(temp.file(QStringLiteral("outside")), link));
    const auto policy =
        platform::text::WritePolicy::InsideFolder(temp.file(QStringLiteral("data")));
    {
        TraceRecorder recorder;
        EXPECT_EQ(platform::text::WriteFileAtomically(link, "new", policy),
                  platform::text::WriteOutcome::LinkRefused);
        EXPECT_EQ(traced, QStringList{});
    }
    {
        TraceRecorder recorder(QStringLiteral("kumohane.files.info=true"));
        EXPECT_EQ(platform::text::WriteFileAtomically(link, "new", policy),
                  platform::text::WriteOutcome::LinkRefused);
        EXPECT_EQ(
            traced,
            QStringList{
                QStringLiteral("write to %1 refused: a link, but not to a file of the user in %2/")
                    .arg(link, QFileInfo(temp.file(QStringLiteral("data"))).canonicalFilePath())});
    }
    EXPECT_EQ(temp.read(QStringLiteral("outside")), QByteArray("kept"));
}

TEST(Trace, AFailedReadIsTracedOnlyWhenTurnedOn) {
    TempFolder temp;
    QDir(temp.path()).mkdir(QStringLiteral("folder"));
    const QString folder = temp.file(QStringLiteral("folder"));
    {
        TraceRecorder recorder;
        EXPECT_FALSE(platform::text::ReadFileWithSystemCalls(folder));
        EXPECT_EQ(traced, QStringList{});
    }
    {
        TraceRecorder recorder(QStringLiteral("kumohane.*.info=true"));
        EXPECT_FALSE(platform::text::ReadFileWithSystemCalls(folder));
        // A file that is not there is an expected answer, not a failure.
        EXPECT_FALSE(platform::text::ReadFileWithSystemCalls(temp.file(QStringLiteral("none"))));
        EXPECT_EQ(traced,
                  QStringList{QStringLiteral("cannot read %1: Is a directory").arg(folder)});
    }
}
