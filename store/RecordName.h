#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "platform/text/TextFile.h"

namespace store {

inline const QString kCheckedMark = QStringLiteral("■");
inline const QString kUncheckedMark = QStringLiteral("□");

// A name with any of the eleven characters a file name cannot hold (the double quote and
// \ / : , ; * ? < > |) in its full-width form, every "\" as "￥"; other names as they are.
// Record names and group names follow this rule.
QString FullWidthIfNotFileNameSafe(QStringView name);

// Name 1 made fit to be part of a file name; empty when nothing is left of it.
QString CleanRecordName(QStringView name);

// The longest record file name the file system takes, in the bytes of its file names.
inline constexpr qsizetype kMaxRecordFileNameBytes = 255;

// "■  " or "□  ", the cleaned name and, when number > 0, the number right-aligned in four
// characters. A name too long for the file system is cut at the end of a character so that the
// whole file name, number included, fits in kMaxRecordFileNameBytes; the record itself keeps
// its whole name 1.
QString RecordFileName(bool checked, QStringView name1, int number = 0);

// A record file name is checked when it begins with "■".
bool IsCheckedFileName(QStringView fileName);

// The name part of a record file name: everything from its fourth character.
QString RecordNameOfFile(QStringView fileName);

// The number a record file name ends in: the decimal digits of its last four characters,
// spaces ignored; 0 when they hold no number.
int RecordNameNumber(QStringView fileName);

// The name 1 and number that RecordFileName made the record file name `fileName` of, so that a
// number given after it goes on with its numbering ("山田   1": "山田" and 1). A name that
// RecordFileName does not make of a shorter name and a number is the name 1 itself, without a
// number.
struct NumberedName {
    QString name1;
    int number = 0;
};
NumberedName SplitRecordFileName(QStringView fileName);

// True when the record file `fileName` is registered under the cleaned name 1 `cleanedName`:
// its name part begins with that name (so "山田" matches "山田", "山田   1" and "山田太郎").
// A name too long for a file name matches by the part of it that a numbered file name keeps.
// The part of a cleaned name 1 that the name part of its record files begins with: the whole
// name, or for a name too long for a file name, what a numbered file name keeps of it.
QString MatchedNamePart(QStringView cleanedName);

bool MatchesRecordName(QStringView fileName, QStringView cleanedName);

struct [[nodiscard]] CreatedRecordFile {
    // The file name the record got; when nothing was written, the name that failed.
    QString name;
    bool written = false;
};

// The numbering of record files: a record file for name 1 in `folder` is made under the name
// with `number` (none when 0) and the mark `checked` or, when a file has that name under either
// mark, under the next number that no file has under either mark. `take` makes the file under a
// path; when it answers NameTaken (something has the name, also something another program made
// at that moment) the record moves on to the next number.
CreatedRecordFile TakeNumberedRecordName(
    const QString& folder, bool checked, QStringView name1, int number,
    const std::function<platform::text::CreateOutcome(const QString& path)>& take);

// Creates a new checked record file with `lines` (as code page 932 with CR LF) for name 1 in
// `folder`: under the name with `number` (none when 0) or, when a file has that name under
// either mark, under the next number that no file has under either mark. An existing file is never
// replaced, also not one that another program creates at the same moment: the record then moves on
// to the next number.
CreatedRecordFile CreateNumberedRecordFile(const QString& folder, QStringView name1, int number,
                                           const QStringList& lines,
                                           platform::text::Durability durability);

// CreateNumberedRecordFile as part of bulk work: the record is staged in `bulk` under the first
// name from `number` on that `inUse` does not name under either mark (the caller's listing of the
// folder with the files it staged since), and takes that name (or, when a file the listing did not
// know has it at the commit, the next free one) when `bulk` commits. The folder is not looked at
// here: the commit's create never replaces a file, which answers for names the listing does not
// hold. `bytes` are the file's whole contents.
CreatedRecordFile StageNumberedRecordFile(platform::text::BulkWrite& bulk, const QString& folder,
                                          QStringView name1, int number, const QByteArray& bytes,
                                          const std::function<bool(const QString&)>& inUse);

}  // namespace store
