/*
 * Starts the separate merge program, either for a whole group or for the record on screen. For a
 * group the number in the argument is enough; for a single record its fields are first written to
 * a file in the work folder, and the program starts only after that succeeded.
 */
#include "addressbook/mail/MailMerge.h"

#include <QFileInfo>

#include "addressbook/window/RecordOnScreen.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "store/Record.h"

namespace addressbook::mail {
namespace {

using platform::system::JoinPath;

QString ProgramPath(const platform::system::SystemShell& shell) {
    return JoinPath(shell.programFolder(),
                    platform::system::ProgramFileName(QStringLiteral("nokuta")));
}

}  // namespace

bool MailMerge::installed() const { return QFileInfo(ProgramPath(shell_)).isFile(); }

void MailMerge::MergeGroup(int group) {
    // The group number is padded to two digits: 3 gives "kapp5-03" and 12 gives "kapp5-12".
    start(QStringLiteral("kapp5-%1").arg(group, 2, 10, QLatin1Char('0')));
}

// The result is turned round from the usual: a value is the path that could not be written, and no
// value means that the program was started.
std::optional<QString> MailMerge::MergeRecordOnScreen(const window::RecordOnScreen& record,
                                                      const QString& workFolder) {
    const QString path = JoinPath(workFolder, kMergeRecordFile);
    // Lasting before the merge program that reads it starts.
    if (!platform::text::WriteCp932Lines(path, MergeRecordLines(record),
                                         platform::text::WritePolicy::InsideFolder(workFolder),
                                         platform::text::Durability::Synced)
             .written)
        return path;
    start(QStringLiteral("kapp5"));
    return std::nullopt;
}

QStringList MailMerge::MergeRecordLines(const window::RecordOnScreen& record) {
    QStringList lines;
    // One line for each field, in the order of the field numbers, so renumbering the fields in
    // Record would change the layout of the file.
    for (int field = store::Record::PostalCode; field <= store::Record::Data10; ++field)
        lines.append(record.fieldText(field));
    // Joined with CR LF, a memo's own line breaks make lines of the file.
    lines.append(record.fieldText(store::Record::Memo1));
    // Ten empty lines always follow the memo, however many lines it has itself.
    for (int empty = 0; empty < 10; ++empty) lines.append(QString());
    return lines;
}

void MailMerge::start(const QString& argument) {
    shell_.startProgram(ProgramPath(shell_), {argument}, shell_.programFolder());
}

}  // namespace addressbook::mail
