/*
 * Turns table rows or vCard cards into records and stores them as files in the chosen group. An
 * entry point asks whether to start, picks the reader by the content of the file, and hands
 * importEach a step that fetches one item and handles it. The handlers build a Record, make it fit
 * code page 932 and pass it to StoreImportedRecord, which stages the file in a BulkWrite;
 * importEach commits that batch after the last item. Counters carries the outcome to the closing
 * message, while answerForAll_, asked_ and quietlyNumbered_ hold the state of the overwrite
 * questions between rows.
 */
#include "converter/CsvImport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>

#include <algorithm>

#include "converter/ContactFields.h"
#include "converter/CsvFileText.h"
#include "converter/CsvHeaderMapping.h"
#include "converter/Form1.h"
#include "converter/GroupView.h"
#include "converter/ImportRun.h"
#include "converter/ProgressBar.h"
#include "converter/ReadingField.h"
#include "converter/TableText.h"
#include "converter/VCard.h"
#include "converter/VCardRecord.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/pictures/PictureFile.h"
#include "platform/system/SystemShell.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
#include "platform/widgets/Twips.h"
#include "store/PicturePath.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace converter {
namespace {

using platform::dialogs::Answer;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using store::Record;

const QString kImportTitle = QStringLiteral("インポート");
// RecordFromCells joins the memo with this and ImportedRecordLines splits at it, so both must use
// the same break.
const QString kCrLf = QStringLiteral("\r\n");

// A count with its thousands grouped, as "1,000,000".
QString Grouped(qint64 count) { return QLocale(QLocale::Japanese).toString(count); }

// A match anywhere in the name is enough, so a heading such as "氏名１" counts too.
bool IsHeaderName(const QString& name) {
    return name.contains(QStringLiteral("氏名")) || name.contains(QStringLiteral("名前"));
}

// The opening bytes of a file, enough to tell a vCard file.
constexpr qint64 kFileStartBytes = 256;

// A file that cannot be opened gives false, so ImportCsvFile goes on to the CSV survey, which has
// its own branch for an unreadable file.
bool IsVCardFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && IsVCardText(file.read(kFileStartBytes));
}

}  // namespace

// A row may be shorter than the record: value() gives an empty string for a missing column, so
// those fields stay empty.
Record RecordFromCells(const QStringList& cells) {
    Record record;
    for (int field = 0; field < Record::Memo1; ++field)
        record.fields[field] = store::SingleLineText(CrLfBreaks(cells.value(field)));
    // The memo cell and every cell after it, each on its own lines; empty cells add nothing.
    QStringList memo;
    // With "a", an empty cell and "b" from the memo column on, the memo becomes "a", CR LF, "b". A
    // row that ends before the memo column skips the loop and leaves the memo empty.
    for (qsizetype column = Record::Memo1; column < cells.size(); ++column) {
        if (!cells[column].isEmpty()) memo.append(CrLfBreaks(cells[column]));
    }
    record.fields[Record::Memo1] = memo.join(kCrLf);
    return record;
}

// Changes the record in place, so a caller must look at the name after this call to see the one
// that is stored. The count is added to `replaced`, which lets one counter run through a whole
// import.
QByteArray MakeStorable(Record& record, qsizetype& replaced) {
    const auto encodeFile = [&record] {
        return platform::text::EncodeCp932(
            platform::text::JoinLinesCrLf(ImportedRecordLines(record)));
    };
    // The lines around the fields are ASCII and every field line ends in a line break, so the
    // file's text holds exactly the fields' unmappable characters: a record without any (nearly
    // every one) is encoded once, for the check and the file alike.
    platform::text::Cp932Encoding encoding = encodeFile();
    // The bytes are a member of a local object, which a return would copy without the explicit
    // move.
    if (encoding.unmappable.isEmpty()) return std::move(encoding.bytes);
    // The characters are replaced field by field, not in the encoded bytes, so that the record and
    // its file keep the same text.
    for (QString& field : record.fields) {
        QList<platform::text::UnmappableCharacter> unmappable;
        field = platform::text::StorableCp932Text(field, &unmappable);
        replaced += unmappable.size();
    }
    // The lambda holds the record by reference, so this second pass encodes the replaced fields.
    return encodeFile().bytes;
}

// A refused link or a failed write raises `failed` as well as its own counter. importVCardFile
// relies on this when it subtracts both from `failed` to find the cards without a name.
bool CsvImport::CountStored(StoreResult result, Counters& counters) {
    if (result == StoreResult::Stored) return true;
    ++counters.failed;
    if (result == StoreResult::NotWritten) ++counters.notWritten;
    if (result == StoreResult::LinkRefused) ++counters.refusedLinks;
    return false;
}

// The position of a line is what tells the fields apart, so an empty field still gets its line.
QStringList ImportedRecordLines(const Record& record) {
    QStringList lines;
    for (int field = 0; field < Record::Memo1; ++field) {
        if (field == store::kRecordHeaderLine) lines.append(store::kRecordHeader);
        lines.append(store::EscapeCommas(record.fields[field]));
    }
    // An empty memo still gives one empty line here, as splitting an empty string yields one empty
    // part.
    lines += store::EscapeCommas(record.fields[Record::Memo1]).split(kCrLf);
    lines.append(store::kTextEndMarker);
    return lines;
}

// Keeps references to everything passed in, so those objects must outlive the import object.
CsvImport::CsvImport(Form1& form, GroupView& groups, ProgressBar& progress,
                     const ReadingFieldChoice& reading, platform::dialogs::Dialogs& dialogs,
                     QClipboard& clipboard)
    : form_(form),
      groups_(groups),
      progress_(progress),
      dialogs_(dialogs),
      clipboard_(clipboard),
      reading_(reading) {}

// An empty `target` after the search means a new file, numbered from `number` on, where 0 stands
// for the plain name; a filled one names the entry to overwrite. The callers have already turned
// away records whose cleaned name is empty.
StoredRecord CsvImport::StoreImportedRecord(const Record& record, const QByteArray& fileBytes,
                                            platform::text::BulkWrite& bulk) {
    const QString& name = record.fields[Record::Name1];
    const QString cleaned = store::CleanRecordName(name);
    const QString folder = groups_.groupFolder();
    QString target;
    int number = 0;
    if (answerForAll_) {
        // Answered for all rows, the walk below ends at the first entry of the name (Yes) or
        // numbers on from the last one (No): only those two are looked for, as a common name
        // of a large group has hundreds of entries.
        const store::RecordNameIndex::MatchingEnds ends = groups_.entriesNamedEnds(cleaned);
        // With Yes to all and no entry of the name, `target` stays empty and the record becomes a
        // new file.
        if (*answerForAll_ == Answer::YesToAll)
            target = ends.first;
        else if (!ends.last.isEmpty())
            number = store::RecordNameNumber(ends.last) + 1;
    } else {
        // Each declined entry moves `number` one past its own. If the entries carry the numbers 0
        // and 1 and both are declined, the new file is tried from 2 on.
        for (const QString& entry : groups_.entriesNamed(cleaned)) {
            number = store::RecordNameNumber(entry) + 1;
            // answerForAll_ is empty when the walk starts but can be filled during it: after No to
            // all, the remaining entries take that answer without another question.
            Answer answer = answerForAll_.value_or(Answer::No);
            if (!answerForAll_) {
                answer =
                    dialogs_.showMessage({name + QStringLiteral(" は既に登録されています。\r\n'") +
                                              entry + QStringLiteral("' に上書き保存しますか？"),
                                          kConverterCaption, MessageIcon::Question,
                                          MessageButtons::YesNoToAll, Answer::Yes});
                // importEach passes this flag to the run after the row and clears it before the
                // next one.
                asked_ = true;
                if (answer == Answer::YesToAll || answer == Answer::NoToAll) answerForAll_ = answer;
            }
            // Once an entry is chosen, `number` no longer matters, as the overwrite below uses
            // `target` alone.
            if (answer == Answer::Yes || answer == Answer::YesToAll) {
                target = entry;
                break;
            }
        }
    }
    bool written = false;
    bool linkRefused = false;
    if (target.isEmpty()) {
        // A numbered name already taken (or a name that differs only in case on a file
        // system that ignores case, or one that another program takes meanwhile) moves on to
        // the next free number, never over a record.
        // The list holds the folder's files as read and every record staged since.
        const store::CreatedRecordFile created = store::StageNumberedRecordFile(
            bulk, folder, name, number, fileBytes,
            [this](const QString& fileName) { return groups_.hasEntry(fileName); });
        target = created.name;
        written = created.written;
        // The second test catches the case where `number` was 0 but staging still had to choose
        // another name. The user is told of the name in both cases.
        if (number > 0 || target != store::RecordFileName(true, name)) {
            // After No to all, a message for each row would defeat the answer, so these rows are
            // counted and resultDetails gives their total.
            if (answerForAll_ == Answer::NoToAll)
                ++quietlyNumbered_;
            else
                dialogs_.inform(target + QStringLiteral("として登録します"), kConverterCaption);
        }
    } else {
        // The entry keeps its file name here. A refused link is told apart from a failed write
        // because the result message has a line for each.
        const platform::text::WriteOutcome outcome =
            bulk.replace(platform::system::JoinPath(folder, target), fileBytes);
        written = outcome == platform::text::WriteOutcome::Written;
        linkRefused = outcome == platform::text::WriteOutcome::LinkRefused;
    }
    // Re-reading the whole folder after every row would make an import grow with the square of
    // its rows; the list is kept current here and the summary is refreshed when the import ends.
    if (written) groups_.addEntry(target);
    if (linkRefused) return {StoreResult::LinkRefused, target};
    return {written ? StoreResult::Stored : StoreResult::NotWritten, target};
}

bool CsvImport::askToStart() {
    return dialogs_.showMessage(
               {QStringLiteral("インポートを開始しますか？\r\n"
                               "※すでに同名の登録がある場合は上書きされる可能性があります"
                               "ので、ご注意下さい"),
                kImportTitle, MessageIcon::Exclamation, MessageButtons::YesNo, Answer::Yes}) ==
           Answer::Yes;
}

// For the ways out between progress_.start() and the import itself: the bar must be hidden again
// before the user is told why nothing was imported.
void CsvImport::stopWithoutImport() {
    groups_.RefreshGroupSummary();
    progress_.hide();
}

// The row is counted as handled first and then at most once as failed or as a header; what is left
// counts as stored. With 10 handled, 1 header and 2 failed, stored() gives 7.
void CsvImport::handleRow(const TableRow& row, Counters& counters,
                          platform::text::BulkWrite& bulk) {
    ++counters.handled;
    if (row.tooLong) {
        ++counters.failed;
        ++counters.tooLong;
        return;
    }
    Record record = RecordFromCells(row.cells);
    // Must come before the name check, so that the name tested here is the one the file will hold.
    const QByteArray fileBytes = MakeStorable(record, counters.replacedCharacters);
    const QString& name = record.fields[Record::Name1];
    // The order matters: a row without a name or a header row is counted as such even when the
    // group is full, and only a row that would be stored can end the import.
    if (store::CleanRecordName(name).isEmpty()) {
        ++counters.failed;
    } else if (IsHeaderName(name)) {
        ++counters.headers;
    } else if (!groupFull(counters)) {
        CountStored(StoreImportedRecord(record, fileBytes, bulk).result, counters);
    }
}

// Expects that the caller has already counted the item as handled, and takes that back. If the
// sixth item finds the group full, `handled` returns to 5 and fullFromRow becomes 6, which also
// ends the loop in importEach. The check comes before the name is looked up, so an item that would
// overwrite a record is held back as well.
bool CsvImport::groupFull(Counters& counters) const {
    if (groups_.entryCount() < kMaxImportGroupRecords) return false;
    --counters.handled;
    counters.fullFromRow = counters.handled + 1;
    return true;
}

// Differs from handleRow in having no test for a header name: the header row was already counted
// by ImportCsvFile, so a later row with "名前" in its name is stored as a record.
void CsvImport::handleMappedRow(const HeaderMapping& mapping, const TableRow& row,
                                Counters& counters, platform::text::BulkWrite& bulk) {
    ++counters.handled;
    if (row.tooLong) {
        ++counters.failed;
        ++counters.tooLong;
        return;
    }
    Record record = RecordFromMappedRow(mapping, row.cells, reading_.field());
    const QByteArray fileBytes = MakeStorable(record, counters.replacedCharacters);
    if (store::CleanRecordName(record.fields[Record::Name1]).isEmpty()) {
        ++counters.failed;
    } else if (!groupFull(counters)) {
        CountStored(StoreImportedRecord(record, fileBytes, bulk).result, counters);
    }
}

// The picture is decoded before the record is encoded, because a picture that fails adds a line to
// the memo and that line must be in the file's bytes.
void CsvImport::handleCard(const VCard& card, Counters& counters, platform::text::BulkWrite& bulk) {
    ++counters.handled;
    VCardContact contact = RecordFromVCard(card, reading_.field());
    QImage picture;
    if (!contact.picture.isEmpty()) {
        // fromData gives a null image for bytes it cannot decode. `picture` is also null for a
        // card without one, which is what the later test for null relies on.
        picture = QImage::fromData(contact.picture);
        if (picture.isNull()) {
            // Kept in the memo as what it was, as the picture cannot be stored.
            QString& memo = contact.record.fields[Record::Memo1];
            if (!memo.isEmpty()) memo += kCrLf;
            memo += QStringLiteral("写真: (読み込めない画像 %1バイト)").arg(contact.picture.size());
            ++contact.movedToMemo;
        }
    }
    const QByteArray fileBytes = MakeStorable(contact.record, counters.replacedCharacters);
    if (store::CleanRecordName(contact.record.fields[Record::Name1]).isEmpty()) {
        ++counters.failed;
        return;
    }
    if (groupFull(counters)) return;
    const StoredRecord stored = StoreImportedRecord(contact.record, fileBytes, bulk);
    // The picture follows only a stored record: its path comes from the file name the record got,
    // which may be a numbered one. The items moved to the memo are likewise counted only for cards
    // that were stored.
    if (!CountStored(stored.result, counters)) return;
    counters.movedToMemo += contact.movedToMemo;
    if (picture.isNull()) return;
    const QImage square = platform::pictures::SquarePicture(
        picture, platform::widgets::TwipsToPixels(store::kStoredPictureTwips));
    // The picture takes its place with the record. The converter makes no picture folder at its
    // start; the address book makes it at its own.
    const QString path = groups_.picturePath(stored.fileName);
    // If the folder cannot be made, the write is not tried. Either failure counts against the
    // picture alone, and the record stays stored.
    if (!QDir().mkpath(QFileInfo(path).path()) ||
        bulk.replace(path, platform::pictures::BitmapFileBytes(square)) !=
            platform::text::WriteOutcome::Written)
        ++counters.picturesNotStored;
}

// Fetches the row before calling begin(), so reaching the end of the rows does not move the bar.
CsvImport::Counters CsvImport::importRows(const std::function<std::optional<TableRow>()>& nextRow,
                                          const std::function<double(qint64 row)>& progressAt) {
    return importEach(
        [&](qint64, Counters& counters, platform::text::BulkWrite& bulk, const auto& begin) {
            const std::optional<TableRow> row = nextRow();
            if (!row) return false;
            begin();
            handleRow(*row, counters, bulk);
            return true;
        },
        progressAt);
}

// The shared frame of every import: it resets the state of the questions, runs the steps, commits
// the batch and corrects the counters by what the commit could not write. A stop or a full group
// ends the loop early, but the records staged until then are still committed.
CsvImport::Counters CsvImport::importEach(
    const std::function<bool(qint64, Counters&, platform::text::BulkWrite&,
                             const std::function<void()>&)>& step,
    const std::function<double(qint64)>& progressAt) {
    Counters counters;
    // An answer for all rows must not reach into the next import, where it would overwrite or
    // number records without asking.
    answerForAll_.reset();
    quietlyNumbered_ = 0;
    ImportRun run(form_, groups_, dialogs_);
    // The records take their places together, after their bytes are on the disk.
    platform::text::BulkWrite bulk(platform::text::WritePolicy::InsideFolder(groups_.dataRoot()));
    // A step that finds the group full still returns true; fullFromRow is what ends the loop then.
    for (qint64 index = 0; counters.fullFromRow == 0; ++index) {
        if (run.stopRequested()) {
            counters.stopped = true;
            break;
        }
        // The bar moves and the question flag clears when an item is there to be handled.
        const auto begin = [&] {
            progress_.set(progressAt(index));
            asked_ = false;
        };
        // False means there was no item, so afterRow is not called for it.
        if (!step(index, counters, bulk, begin)) break;
        run.afterRow(asked_);
    }
    (void)bulk.commit();
    // Records and pictures share one batch, so the folder of a failed path tells which of the two
    // it was.
    const QString pictures = store::PictureFolderPath(groups_.dataRoot());
    for (const QString& path : bulk.failedPaths()) {
        if (path.startsWith(pictures)) {
            ++counters.picturesNotStored;
        } else {
            // These records counted as stored when they were staged. Raising `failed` lowers
            // stored() to match: 10 handled with 1 failed gives 9, and one failed path here makes
            // it 8.
            ++counters.failed;
            ++counters.notWritten;
        }
    }
    return counters;
}

// `readAs` tells how the file was read (encoding, column mapping) and goes last, after the counts
// and their details.
void CsvImport::showResult(const Counters& counters, const QString& readAs) {
    QString text =
        QStringLiteral("%1件成功　%2件失敗しました").arg(counters.stored()).arg(counters.failed);
    text += resultDetails(counters);
    if (!readAs.isEmpty()) text += QStringLiteral("\r\n") + readAs;
    dialogs_.inform(text, kImportTitle);
}

// Each part starts with its own line break, so the text can be appended to any first line, and an
// import without incidents adds nothing. quietlyNumbered_ is read from the object, so this must
// run before another import resets it.
QString CsvImport::resultDetails(const Counters& counters) const {
    QString text;
    if (counters.stopped) text += QStringLiteral("\r\n途中でインポートを中止しました");
    if (counters.fullFromRow > 0)
        text += QStringLiteral(
                    "\r\nグループの登録件数が上限の%1件に達したため、%2行目から後は"
                    "インポートしませんでした")
                    .arg(Grouped(kMaxImportGroupRecords), Grouped(counters.fullFromRow));
    if (counters.tooLong > 0)
        text +=
            QStringLiteral("\r\n%1行は1行の長さの上限（%2文字）を超えるため読み込みませんでした")
                .arg(Grouped(counters.tooLong), Grouped(kMaxRowCharacters));
    if (quietlyNumbered_ > 0)
        text += QStringLiteral("\r\n%1件は同名の登録があるため番号を付けて登録しました")
                    .arg(quietlyNumbered_);
    if (counters.notWritten > 0)
        text += QStringLiteral("\r\n%1件はファイルに書き込めませんでした").arg(counters.notWritten);
    if (counters.refusedLinks > 0)
        text +=
            QStringLiteral("\r\n%1件はデータフォルダーの外を指すリンクのため書き込みませんでした")
                .arg(counters.refusedLinks);
    if (counters.replacedCharacters > 0)
        text += QStringLiteral("\r\n保存できない文字%1文字を「?」に置き換えました")
                    .arg(counters.replacedCharacters);
    if (counters.picturesNotStored > 0)
        text += QStringLiteral("\r\n%1件の写真はファイルに書き込めませんでした")
                    .arg(counters.picturesNotStored);
    return text;
}

// Reads the whole file into memory and splits it into cards before the first is stored, so the
// number of cards is known for the bar and the message.
void CsvImport::importVCardFile(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    // One test covers both a failed open and a failed read, as QFile keeps the error of either.
    if (file.error() != QFileDevice::NoError) {
        stopWithoutImport();
        dialogs_.warn(QStringLiteral("ファイルを読み込めません\r\n") + path, kImportTitle);
        return;
    }
    const QList<VCard> cards = ReadVCards(bytes);
    const Counters counters = importEach(
        [&](qint64 card, Counters& counts, platform::text::BulkWrite& bulk, const auto& begin) {
            if (card >= cards.size()) return false;
            begin();
            handleCard(cards[card], counts, bulk);
            return true;
        },
        [&](qint64 card) { return double(card) / double(std::max<qsizetype>(1, cards.size())); });
    QString text = QStringLiteral("vCardの連絡先%1件のうち%2件を登録しました")
                       .arg(cards.size())
                       .arg(counters.stored());
    // What remains of the failures once the write problems are taken out: with 5 failed, 2 not
    // written and 1 refused link, 2 cards had no name. The write problems get their own lines from
    // resultDetails.
    const int nameless = counters.failed - counters.notWritten - counters.refusedLinks;
    if (nameless > 0)
        text += QStringLiteral("\r\n%1件は名前がないため登録しませんでした").arg(nameless);
    if (counters.movedToMemo > 0)
        text += QStringLiteral("\r\n登録先のない項目%1件をメモ１に入れました")
                    .arg(counters.movedToMemo);
    text += resultDetails(counters);
    dialogs_.inform(text, kImportTitle);
    progress_.hide();
    groups_.RefreshGroupSummary();
}

// The bar starts before the question, so each early way out has to hide it again through
// stopWithoutImport.
void CsvImport::ImportCsvFile(const QString& path) {
    progress_.start();
    if (!askToStart()) return stopWithoutImport();
    // Tested before the CSV survey, so a vCard file is never read as a table.
    if (IsVCardFile(path)) return importVCardFile(path);
    CsvFile file(path);
    const CsvSurvey& survey = file.survey();
    if (survey.kind == CsvKind::Unreadable) {
        stopWithoutImport();
        dialogs_.warn(QStringLiteral("ファイルを読み込めません\r\n") + path, kImportTitle);
        return;
    }
    if (survey.kind == CsvKind::NotText) {
        stopWithoutImport();
        dialogs_.warn(path + QStringLiteral("\r\nはCSVファイルではないため読み込めません\r\n"
                                            "表計算ソフトでCSV形式で保存したファイルを"
                                            "ドロップして下さい"),
                      kImportTitle);
        return;
    }
    TableRowReader rows = file.rows();
    // At least 1, so that the division below is defined for a file without filled lines.
    const double lines = double(std::max<qint64>(1, survey.filledLines));
    // The line count is only a measure for the bar, so the fraction is capped at 1. With 4 filled
    // lines, row 2 sets the bar to 0.5.
    const auto progressAt = [&](qint64 row) { return std::min(1.0, row / lines); };
    QString notes = survey.kind == CsvKind::Utf8
                        ? QStringLiteral("文字コード：UTF-8のファイルとして読み込みました")
                        : QString();
    // The file of a contacts program is read by the names of its columns; every other file
    // keeps its columns by position.
    std::optional<TableRow> first = rows.next();
    // Without a first row, or with one that is too long, there is no mapping and the file goes the
    // way of columns by position.
    const std::optional<HeaderMapping> mapping =
        first && !first->tooLong ? MappingOfHeader(first->cells) : std::nullopt;
    if (!mapping) {
        // The first row was taken from the reader to look for a header and here it may be data.
        // The exchange hands it out once and empties `first`, so later calls go on with the
        // reader.
        const Counters counters = importRows(
            [&] { return first ? std::exchange(first, std::nullopt) : rows.next(); }, progressAt);
        showResult(counters, notes);
    } else {
        const Counters counters = importEach(
            [&](qint64 index, Counters& counts, platform::text::BulkWrite& bulk,
                const auto& begin) {
                // Item 0 stands for the header row, which has already been read. Counting it as
                // both handled and header keeps it out of stored() and lets the row number in the
                // message for a full group include it.
                if (index == 0) {
                    begin();
                    ++counts.handled;
                    ++counts.headers;
                    return true;
                }
                const std::optional<TableRow> row = rows.next();
                if (!row) return false;
                begin();
                handleMappedRow(*mapping, *row, counts, bulk);
                return true;
            },
            progressAt);
        // The break is needed only when the encoding note stands before the summary of the
        // columns.
        if (!notes.isEmpty()) notes += kCrLf;
        showResult(counters,
                   notes + MappingSummary(*mapping, reading_.field(), reading_.fieldName()));
    }
    progress_.hide();
    groups_.RefreshGroupSummary();
}

void CsvImport::ImportClipboard() {
    const QString text = clipboard_.text();
    // Text of nothing but quotation marks counts as empty. The marks are removed from a copy, as
    // SplitTableText needs them in the original.
    if (QString(text).remove(u'"').isEmpty()) {
        // Without cells to import, a file can be chosen as it could be dropped.
        const QString path = dialogs_.chooseFileToOpen(
            QStringLiteral("インポートするファイルの選択"), QString(),
            {{QStringLiteral("vCard・CSVファイル"), QStringLiteral("*.vcf;*.csv;*.txt")},
             {QStringLiteral("すべてのファイル"), QStringLiteral("*")}});
        // An empty path means that no file was chosen. The bar has not been started yet on this
        // way, so there is nothing to hide.
        if (!path.isEmpty()) return ImportCsvFile(path);
        dialogs_.inform(QStringLiteral("説明書をよくお読みの上クリックして下さい"), kImportTitle);
        return;
    }
    progress_.start();
    if (!askToStart()) return stopWithoutImport();
    const TableText table = SplitTableText(text, u"\t");
    // Splitting the text takes the first half of the bar and the rows share the second: with 8
    // rows and 2 too long ones, row 5 stands at 0.75.
    progress_.set(0.5);
    if (table.endedRows == 0) {
        dialogs_.warn(QStringLiteral("データがありません\r\n"
                                     "※説明書をよくお読みの上クリックして下さい"),
                      kImportTitle);
        return stopWithoutImport();
    }
    // The lambda below captures these by reference and uses them as its position between calls, so
    // they must live until importRows returns. `tooLong` is counted down, which is why the bar
    // reads table.tooLongRows instead.
    const qsizetype count = table.rows.size();
    qsizetype tooLong = table.tooLongRows;
    qsizetype next = 0;
    const Counters counters = importRows(
        [&]() -> std::optional<TableRow> {
            // The rows left out as too long come first: they fail as any row without a name.
            if (tooLong > 0) {
                --tooLong;
                return TableRow{{}, true, true};
            }
            if (next == count) return std::nullopt;
            return TableRow{table.rows[next++], true, false};
        },
        [&](qint64 row) { return 0.5 + 0.5 * double(row) / double(count + table.tooLongRows); });
    showResult(counters);
    progress_.hide();
    groups_.RefreshGroupSummary();
}

}  // namespace converter
