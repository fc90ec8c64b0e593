#include "store/RecordName.h"

#include <QFileInfo>

#include "platform/system/SystemShell.h"
#include "platform/text/CharacterForms.h"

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

QString RecordFileName(bool checked, QStringView name1, int number) {
    QString fileName =
        (checked ? kCheckedMark : kUncheckedMark) + QStringLiteral("  ") + CleanRecordName(name1);
    if (number > 0) fileName += QStringLiteral("%1").arg(number, 4);
    return fileName;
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

bool MatchesRecordName(QStringView fileName, QStringView cleanedName) {
    return fileName.size() >= 3 && fileName.mid(3).startsWith(cleanedName);
}

QString NextFreeRecordName(const QString& folder, QStringView name1, int number) {
    QString name = RecordFileName(true, name1, number);
    while (QFileInfo::exists(platform::system::JoinPath(folder, name)))
        name = RecordFileName(true, name1, ++number);
    return name;
}

}  // namespace store
