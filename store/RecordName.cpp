#include "store/RecordName.h"

#include <QFileInfo>
#include <QTextBoundaryFinder>

#include "platform/system/SystemShell.h"
#include "platform/text/CharacterForms.h"
#include "platform/text/TextLines.h"

namespace store {

QString FullWidthIfNotFileNameSafe(QStringView name) {
    static const QString kForbidden = QStringLiteral("\"\\/:,;*?<>|");
    QString cleaned = name.toString();
    for (QChar c : kForbidden) {
        if (cleaned.contains(c)) {
            cleaned = platform::text::ToFullWidth(cleaned);
            break;
        }
    }
    cleaned.replace(u'\\', u'￥');
    return cleaned;
}

QString CleanRecordName(QStringView name) {
    QString cleaned = FullWidthIfNotFileNameSafe(name);
    cleaned.remove(QStringLiteral("\r\n"));
    cleaned.remove(u'\r');
    // A NUL would cut the file name short at the operating system.
    cleaned.remove(QChar(u'\0'));
    return cleaned;
}

namespace {

constexpr int kNumberWidth = 4;

// Measured in UTF-8 on every system: Linux's file systems take 255 bytes of it, and Windows
// takes 255 UTF-16 code units, never more than the bytes; a data folder carried from one
// system to the other keeps its names.
qsizetype FileNameBytes(QStringView text) { return text.toUtf8().size(); }

// The cleaned name cut at the end of a character so that it takes at most `budget` bytes.
QString FittedName(const QString& cleaned, qsizetype budget) {
    // A UTF-16 code unit never takes more than three bytes of a file name.
    if (cleaned.size() * 3 <= budget || FileNameBytes(cleaned) <= budget) return cleaned;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, cleaned);
    qsizetype end = 0;
    qsizetype used = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0;
         next = characters.toNextBoundary()) {
        used += FileNameBytes(QStringView(cleaned).sliced(end, next - end));
        if (used > budget) break;
        end = next;
    }
    return cleaned.left(end);
}

QString NumberSuffix(int number) {
    return number > 0 ? QStringLiteral("%1").arg(number, kNumberWidth) : QString();
}

}  // namespace

QString RecordFileName(bool checked, QStringView name1, int number) {
    const QString start = (checked ? kCheckedMark : kUncheckedMark) + QStringLiteral("  ");
    const QString suffix = NumberSuffix(number);
    const qsizetype budget = kMaxRecordFileNameBytes - FileNameBytes(start) - FileNameBytes(suffix);
    return start + FittedName(CleanRecordName(name1), budget) + suffix;
}

bool IsCheckedFileName(QStringView fileName) { return fileName.startsWith(kCheckedMark); }

QString RecordNameOfFile(QStringView fileName) { return fileName.mid(3).toString(); }

int RecordNameNumber(QStringView fileName) {
    int number = 0;
    for (QChar character : fileName.right(4)) {
        if (character == u' ') continue;
        if (character < u'0' || character > u'9') break;
        number = number * 10 + (character.unicode() - u'0');
    }
    return number;
}

QString MatchedNamePart(QStringView cleanedName) {
    // What a numbered file name keeps of the name: the budget left by the mark, its two spaces
    // and a number.
    static const qsizetype budget =
        kMaxRecordFileNameBytes - FileNameBytes(RecordFileName(true, u"", 1));
    if (cleanedName.size() * 3 <= budget) return cleanedName.toString();
    return FittedName(cleanedName.toString(), budget);
}

bool MatchesRecordName(QStringView fileName, QStringView cleanedName) {
    return fileName.size() >= 3 && fileName.mid(3).startsWith(MatchedNamePart(cleanedName));
}

NumberedName SplitRecordFileName(QStringView fileName) {
    const QString name = RecordNameOfFile(fileName);
    const int number = RecordNameNumber(fileName);
    if (number > 0 && name.size() > kNumberWidth) {
        const QString name1 = name.chopped(kNumberWidth);
        if (RecordFileName(IsCheckedFileName(fileName), name1, number) == fileName)
            return {name1, number};
    }
    return {name, 0};
}

CreatedRecordFile TakeNumberedRecordName(
    const QString& folder, bool checked, QStringView name1, int number,
    const std::function<platform::text::CreateOutcome(const QString& path)>& take) {
    for (;; ++number) {
        CreatedRecordFile created{RecordFileName(checked, name1, number)};
        // Names in use are passed over without writing anything, under either mark: a file
        // under each mark counts as one record (MarkTwins.h), so a new file there would be
        // taken for one.
        if (QFileInfo::exists(platform::system::JoinPath(folder, created.name)) ||
            QFileInfo::exists(
                platform::system::JoinPath(folder, RecordFileName(!checked, name1, number))))
            continue;
        const platform::text::CreateOutcome outcome =
            take(platform::system::JoinPath(folder, created.name));
        if (outcome == platform::text::CreateOutcome::NameTaken) continue;
        created.written = outcome == platform::text::CreateOutcome::Created;
        return created;
    }
}

CreatedRecordFile CreateNumberedRecordFile(const QString& folder, QStringView name1, int number,
                                           const QStringList& lines,
                                           platform::text::Durability durability) {
    const QByteArray bytes =
        platform::text::EncodeCp932(platform::text::JoinLinesCrLf(lines)).bytes;
    return TakeNumberedRecordName(folder, true, name1, number, [&](const QString& path) {
        return platform::text::CreateFileAtomically(path, bytes, durability);
    });
}

CreatedRecordFile StageNumberedRecordFile(platform::text::BulkWrite& bulk, const QString& folder,
                                          QStringView name1, int number, const QByteArray& bytes,
                                          const std::function<bool(const QString&)>& inUse) {
    const QString name = name1.toString();
    for (;; ++number) {
        CreatedRecordFile created{RecordFileName(true, name, number)};
        if (inUse(created.name) || inUse(RecordFileName(false, name, number))) continue;
        created.written = bulk.create(
            [folder, name, number](int attempt) {
                return platform::system::JoinPath(folder,
                                                  RecordFileName(true, name, number + attempt));
            },
            bytes);
        return created;
    }
}

}  // namespace store
