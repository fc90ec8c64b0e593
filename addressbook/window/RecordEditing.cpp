/*
 * Moves one record between its file and the form, and decides when an edit reaches the disk.
 * Changes in the form arrive as signals, pass through onFieldChanged or onTitleChanged and end in
 * writeRecord, which stores only while name 1 is filled, saving is not suspended and
 * currentRecordPath_ names a file. Code that replaces the whole record suspends saving first, or a
 * mixture of two records could be written. Auto-saved files are remembered in unsyncedPath_ and
 * synced when another record is loaded, the fields are cleared or the form closes.
 */
#include "addressbook/window/RecordEditing.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "addressbook/window/AppContext.h"
#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/MemoEdit.h"
#include "addressbook/window/RecordList.h"
#include "addressbook/window/VisibleList.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/Cp932.h"
#include "platform/text/PlainFileRead.h"
#include "platform/text/TextFile.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace addressbook::window {
namespace {

using platform::text::Durability;
using store::Record;

const QString kCrLf = QStringLiteral("\r\n");

// Every character of `text` that code page 932 cannot hold, each once, in text order.
void CollectUnstorable(const QString& text, QString& storable, QStringList& replaced) {
    QList<platform::text::UnmappableCharacter> unmappable;
    storable = platform::text::StorableCp932Text(text, &unmappable);
    for (const platform::text::UnmappableCharacter& character : unmappable) {
        // A character beyond the basic plane, such as U+1F600, takes two QChars, so the text is
        // built from the full code point and not from one QChar.
        const QString shown = QString::fromUcs4(&character.character, 1);
        // The list is shared by the calls for all fields and titles, so a character found in two
        // fields is still named once.
        if (!replaced.contains(shown)) replaced.append(shown);
    }
}

}  // namespace

// Marks the editor's own rewriting of fields, so that it is not taken for the user's edits.
class RecordEditing::Quiet {
  public:
    // A count lets scopes nest: with two alive, the end of the inner one leaves quiet_ at 1 and
    // the change reactions stay off.
    explicit Quiet(RecordEditing& editing) : editing_(editing) { ++editing_.quiet_; }
    ~Quiet() { --editing_.quiet_; }
    // A copy would lower the count a second time and bring it below zero.
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

  private:
    RecordEditing& editing_;
};

RecordEditing::RecordEditing(Form1& form, const AppContext& context, RecordList& list,
                             VisibleList& visibleList)
    : form_(form), context_(context), list_(list), visibleList_(visibleList) {
    connect(&form_, &Form1::fieldChanged, this, &RecordEditing::onFieldChanged);
    connect(&form_, &Form1::titleChanged, this, &RecordEditing::onTitleChanged);
    // One filter serves the fields and both title boxes; eventFilter tells them apart by the
    // watched object.
    for (int index = 0; index < Form1::kFieldCount; ++index)
        form_.Text1(index)->installEventFilter(this);
    for (int index = 0; index < 2; ++index) form_.ComboKEISYOU(index)->installEventFilter(this);
    // Closing the form is the last chance to sync a record that was never left for another one.
    connect(&form_, &Form1::closing, this, &RecordEditing::syncAutoSavedRecord);
}

Record RecordEditing::recordOnScreen() const {
    Record record;
    for (int index = 0; index < Record::kFieldCount; ++index)
        record.fields[index] = form_.fieldText(index);
    record.title1 = form_.titleText(0);
    record.title2 = form_.titleText(1);
    return record;
}

// Sets the fields one after another, so in between the form holds parts of two records. The caller
// must have suspended saving, as the change reactions are not silenced here.
void RecordEditing::showRecord(const Record& record) {
    for (int index = 0; index < Record::kFieldCount; ++index)
        form_.setFieldText(index, record.fields[index]);
    form_.ComboKEISYOU(0)->setEditText(record.title1);
    form_.ComboKEISYOU(1)->setEditText(record.title2);
}

void RecordEditing::LoadRecord(const QString& path) {
    // This comes before the new text, while unsyncedPath_ still names the file of the record being
    // left.
    syncAutoSavedRecord();
    // Suspending does two things in onFieldChanged: the new name 1 does not clear
    // currentRecordPath_, and the other fields write nothing. The path itself is not set here; the
    // caller sets it.
    saveSuspended_ = true;
    showRecord(store::ReadRecordFile(path));
    // Receivers run while saving is still suspended, so a field they change is not stored as an
    // edit.
    emit recordLoaded(path);
    saveSuspended_ = false;
}

bool RecordEditing::RefuseTooLargeRecord(const QString& path) {
    if (!store::IsTooLargeForRecord(path)) return false;
    // The path goes first because ClearRecord does not touch it and allows saving again at its
    // end. A pending sync is not lost, since unsyncedPath_ is kept apart from this path.
    currentRecordPath_.clear();
    ClearRecord();
    context_.dialogs.warn(
        QStringLiteral("ファイルが大きすぎるため、このデータは開けません（%1MBまで）\r\n%2\r\n"
                       "ファイルはそのまま残してあります")
            .arg(platform::text::kMaxWholeFileBytes >> 20)
            .arg(path),
        kMainCaption);
    return true;
}

void RecordEditing::onFieldChanged(int index) {
    if (quiet_ > 0) return;
    // Name 1 is one line; removing its line breaks is itself a change of name 1.
    const QString name1 = form_.fieldText(Record::Name1);
    // Runs for a change in any field. Setting name 1 enters this method again, where the text has
    // no line break left, so it goes no deeper: "A\r\nB" becomes "AB".
    if (name1.contains(kCrLf)) form_.setFieldText(Record::Name1, QString(name1).remove(kCrLf));
    if (index == Record::Name1) {
        // A new name makes the fields a new record; the old file stays as it is.
        if (!saveSuspended_) {
            // Without the empty path, the next edit of another field would write the new name into
            // the old person's file. Saving stays off until a record is registered, loaded or
            // cleared.
            currentRecordPath_.clear();
            saveSuspended_ = true;
        }
        return;
    }
    if (autoSaveOn()) SaveRecord();
}

void RecordEditing::onTitleChanged() {
    if (quiet_ > 0) return;
    if (autoSaveOn()) SaveRecord();
}

// Rewrites only the fields and titles that change, and gathers the replaced characters of all of
// them for a single warning at the end.
void RecordEditing::makeStorable(bool name1IsEdit) {
    QStringList replaced;
    QString storable;
    for (int index = 0; index < Record::kFieldCount; ++index) {
        CollectUnstorable(form_.fieldText(index), storable, replaced);
        if (storable == form_.fieldText(index)) continue;
        if (index == Record::Name1 && name1IsEdit) {
            // Left audible on purpose: onFieldChanged then detaches the fields from their file, as
            // it does for a typed name.
            form_.setFieldText(index, storable);
        } else {
            // Silent, because writeRecord reaches this code while storing; an audible change would
            // start another save from inside the first.
            const Quiet quiet(*this);
            form_.setFieldText(index, storable);
        }
    }
    for (int index = 0; index < 2; ++index) {
        CollectUnstorable(form_.titleText(index), storable, replaced);
        if (storable == form_.titleText(index)) continue;
        const Quiet quiet(*this);
        form_.ComboKEISYOU(index)->setEditText(storable);
    }
    if (replaced.isEmpty()) return;
    context_.dialogs.warn(QStringLiteral("次の文字はShift-JISで保存できないため、"
                                         "「?」に置き換えました。\r\n%1")
                              .arg(replaced.join(QStringLiteral(" "))),
                          kMainCaption);
}

void RecordEditing::SaveRecord() { writeRecord(Durability::Ordered); }

// Works on the form itself and reads the record back from it, so the screen and the file hold the
// same text. It can show a warning, so it is called once for each write.
Record RecordEditing::recordToStore() {
    {
        // Covers name 1 too: an audible change of it would clear currentRecordPath_ in the middle
        // of a write.
        const Quiet quiet(*this);
        for (int index = 0; index < Record::kFirstMemoField; ++index)
            form_.setFieldText(index, store::SingleLineText(form_.fieldText(index)));
    }
    // Here a changed name 1 is no edit, as the record is already on its way to a file.
    makeStorable(false);
    return recordOnScreen();
}

void RecordEditing::warnNotSaved(const QString& path) {
    context_.dialogs.warn(QStringLiteral("データを保存できませんでした。\r\n%1").arg(path),
                          kMainCaption);
}

void RecordEditing::writeRecord(Durability durability) {
    if (form_.fieldText(Record::Name1).isEmpty() || saveSuspended_) return;
    // Fields that belong to no file (a record whose file was deleted) have nowhere to go.
    if (currentRecordPath_.isEmpty()) return;
    // In bulk work the record is only staged and `durability` has no effect; otherwise it is
    // written at once, under the data root's write policy.
    const store::RecordWrite write =
        bulk_ ? store::StageRecordFile(*bulk_, currentRecordPath_, recordToStore())
              : store::WriteRecordFile(currentRecordPath_, recordToStore(),
                                       platform::text::WritePolicy::InsideFolder(context_.dataRoot),
                                       durability);
    // Tested before the general failure, so that the user reads the particular reason and gets one
    // message, not two.
    if (write.linkRefused)
        return context_.dialogs.warn(store::RefusedLinkText(currentRecordPath_), kMainCaption);
    if (!write.written) return warnNotSaved(currentRecordPath_);
    // A record's new name lasts at the latest when the editor leaves it; bulk work syncs at its
    // commit.
    if (!bulk_ && durability == Durability::Ordered)
        unsyncedPath_ = currentRecordPath_;
    else if (unsyncedPath_ == currentRecordPath_)
        unsyncedPath_.clear();
    emit recordStored(currentRecordPath_);
}

// Returning early leaves unsyncedPath_ set, so the file is still known to be waiting.
void RecordEditing::syncAutoSavedRecord() {
    // Bulk work that walks the list under the busy pointer syncs once at its end instead.
    if (unsyncedPath_.isEmpty() || BusyPointer::Shown(form_)) return;
    platform::text::SyncFile(unsyncedPath_);
    unsyncedPath_.clear();
}

// Reads the file afresh, not the form. Name 2 gets a line only when it is filled, but the eight
// fields after it keep their lines even when empty, so the summary has 9 or 10 lines, each ended
// by a line break.
QString RecordEditing::RecordSummary(const QString& path) {
    const Record record = store::ReadRecordFile(path);
    QStringList parts{record.fields[Record::Name1] + u' ' + record.title1};
    if (!record.fields[Record::Name2].isEmpty())
        parts.append(record.fields[Record::Name2] + u' ' + record.title2);
    for (int field : {Record::PostalCode, Record::Address1, Record::Address2, Record::Company,
                      Record::Phone1, Record::Phone2, Record::MailAddress, Record::WebAddress})
        parts.append(record.fields[field]);
    QString summary;
    for (const QString& part : parts) summary += part + kCrLf;
    return summary;
}

// Cleans name 1, asks about each entry of the group that matches it, then either overwrites the
// accepted one or creates a new numbered file. Both ways end with the fields belonging to the
// stored file and its entry selected.
void RecordEditing::RegisterRecord() {
    makeStorable(true);
    const QString cleaned = store::CleanRecordName(form_.fieldText(Record::Name1));
    // If cleaning alters the name, this counts as an edit and detaches the fields from their old
    // file, which also makes the merge question below possible.
    form_.setFieldText(Record::Name1, cleaned);
    const QString name1 = form_.fieldText(Record::Name1);
    if (name1.isEmpty()) {
        context_.dialogs.warn(QStringLiteral("氏名１が入力されていません"), kMainCaption);
        return;
    }

    FileListBox& list = *form_.FileG;
    QString target;
    int number = 0;
    {
        const BusyPointer busy(form_);
        for (const QString& entry : list.entries()) {
            if (!store::MatchesRecordName(entry, name1)) continue;
            // Each match replaces the number of the one before. If all are declined and the last
            // holds 3, the search for a free name starts at 4; with no match it starts at 0.
            number = store::RecordNameNumber(entry) + 1;
            const QString question =
                name1 + kCrLf + QStringLiteral("は既に登録されています。上書き保存しますか？") +
                kCrLf + QStringLiteral("--------------------") + kCrLf + entry + kCrLf + kCrLf +
                RecordSummary(list.filePath(entry));
            if (context_.dialogs.askYesNo(question, kMainCaption)) {
                target = entry;
                break;
            }
        }
    }

    const bool overwrite = !target.isEmpty();
    if (!overwrite) {
        // The number of the last match can name a file that is there already (after ABC 1
        // comes ABCD, whose end holds no number), or the folder changed since it was read:
        // a declined match is never overwritten, so the next free number is taken. The file is
        // created under a name nobody has, even when another program stores the same name.
        const store::CreatedRecordFile created = store::CreateNumberedRecordFile(
            list.path(), name1, number, store::RecordFileLines(recordToStore()),
            Durability::Synced);
        if (!created.written) {
            // The fields stay on screen as an unsaved new record, so further typing stores nothing
            // until the save button is used again.
            currentRecordPath_.clear();
            saveSuspended_ = true;
            return warnNotSaved(list.filePath(created.name));
        }
        target = created.name;
    } else if (currentRecordPath_.isEmpty() &&
               context_.dialogs.askYesNo(
                   QStringLiteral("データ合成しますか？\r\n(空白の項目を以前のデータから読み込む)"),
                   kMainCaption)) {
        // Empty fields take the stored record's text; the fills store nothing by themselves.
        const Record stored = store::ReadRecordFile(list.filePath(target));
        // Only the fields are merged; both titles keep what is on screen. The filled fields reach
        // the file with the overwrite below.
        const Quiet quiet(*this);
        for (int index = 0; index < Record::kFieldCount; ++index)
            if (form_.fieldText(index).isEmpty()) form_.setFieldText(index, stored.fields[index]);
    }

    context_.dialogs.inform(target + QStringLiteral("として登録します"), kMainCaption);
    // Path and flag must both be set before writeRecord, which returns without storing when the
    // path is empty or saving is suspended.
    currentRecordPath_ = list.filePath(target);
    saveSuspended_ = false;
    // A created file already holds the record, so only the signal is due; in the overwrite case
    // writeRecord sends it after a successful write.
    if (overwrite)
        writeRecord(Durability::Synced);
    else
        emit recordStored(currentRecordPath_);
    // The lists are read again before the selection, since a newly created file has no entry to
    // find until then.
    list_.RefreshRecordCount();
    list.setFocus();
    const BusyPointer busy(form_);
    visibleList_.SortAgainIfShown();
    visibleList_.select(int(visibleList_.entries().indexOf(target)));
}

// Empties the fields without storing the empty state. currentRecordPath_ is left as it is, so a
// caller that wants a new record clears it first.
void RecordEditing::ClearRecord() {
    syncAutoSavedRecord();
    saveSuspended_ = true;
    for (int index = 0; index < Record::kFieldCount; ++index) form_.setFieldText(index, QString());
    emit recordCleared();
    saveSuspended_ = false;
}

void RecordEditing::StartNewRecord() {
    currentRecordPath_.clear();
    ClearRecord();
    form_.Text1(Record::Name1)->setFocus();
}

void RecordEditing::CopyRecordToClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QString text;
    // Each field ends with a line break, empty ones too, so a missing value does not pull the
    // later ones up. The titles are not included.
    for (int index = 0; index < Record::kFieldCount; ++index)
        text += form_.fieldText(index) + kCrLf;
    clipboard->setText(text);
}

void RecordEditing::DeleteRecord() {
    if (visibleList_.sortedListShown()) {
        deleteSortedEntry();
        return;
    }
    FileListBox& list = *form_.FileG;
    const int position = list.selectedIndex();
    if (position < 0) {
        context_.dialogs.warn(QStringLiteral("削除するデータを選択して下さい"), kMainCaption);
        return;
    }
    const QString entry = list.entry(position);
    const QString path = list.filePath(entry);
    // Another program may have removed the file since the list was read; then the list is only
    // brought up to date.
    if (!QFile::exists(path)) {
        list_.RefreshRecordCount();
        return;
    }
    if (!context_.dialogs.askYesNo(entry + QStringLiteral(" を削除しますか？"), kMainCaption))
        return;

    {
        const BusyPointer busy(form_);
        if (!QFile::remove(path)) {
            context_.dialogs.warn(QStringLiteral("データを削除できませんでした。\r\n%1").arg(entry),
                                  kMainCaption);
        } else {
            // Sent before the list is read again and before another record is selected.
            emit recordDeleted(entry, list_.currentGroup());
            // Fields of a deleted record belong to no file: they are a new record that only
            // the save button stores again.
            if (currentRecordPath_ == path) {
                currentRecordPath_.clear();
                saveSuspended_ = true;
            }
            list.refresh();
            int next = position;
            // The following entry has moved up into this position. Deleting position 4 of 5 leaves
            // 4 entries, so next goes from 4 to 3; deleting the only entry gives -1 and no
            // selection.
            if (next == list.count()) --next;
            if (next >= 0)
                list.setSelectedIndex(next);
            else
                list.setFocus();
        }
    }
    list_.RefreshRecordCount();
}

// As in the record list, but without the busy pointer, so that the record selected afterwards
// enters the history; the sorted list loses the entry in place and keeps its order.
void RecordEditing::deleteSortedEntry() {
    QListWidget& sorted = *form_.ListNarabi;
    const int position = sorted.currentRow();
    if (position < 0) {
        context_.dialogs.warn(QStringLiteral("削除するデータを選択して下さい"), kMainCaption);
        return;
    }
    const QString entry = sorted.item(position)->text();
    const QString path = form_.FileG->filePath(entry);
    if (!QFile::exists(path)) {
        list_.RefreshRecordCount();
        return;
    }
    if (!context_.dialogs.askYesNo(entry + QStringLiteral(" を削除しますか？"), kMainCaption))
        return;
    if (!QFile::remove(path)) {
        context_.dialogs.warn(QStringLiteral("データを削除できませんでした。\r\n%1").arg(entry),
                              kMainCaption);
        list_.RefreshRecordCount();
        return;
    }
    emit recordDeleted(entry, list_.currentGroup());
    if (currentRecordPath_ == path) {
        currentRecordPath_.clear();
        saveSuspended_ = true;
    }
    {
        // The next entry takes the deleted one's place, selected afresh below.
        const QSignalBlocker quiet(sorted);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete sorted.takeItem(position);
        // Qt may already have made a neighbour current while signals were blocked. Without this
        // reset, setCurrentRow below could find its row current already and announce nothing.
        sorted.setCurrentRow(-1);
    }
    int next = position;
    if (next == sorted.count()) --next;
    if (next >= 0)
        sorted.setCurrentRow(next);
    else
        sorted.setFocus();
    list_.RefreshRecordCount();
}

// With memo 1 "A" and memo 2 "B", Top gives "A", an empty line, "B", and Bottom the reverse. The
// change is audible, so auto-save stores it like typing.
void RecordEditing::CopyMemo(MemoPlace place) {
    const QString memo1 = form_.fieldText(Record::Memo1);
    const QString memo2 = form_.fieldText(Record::Memo2);
    const QString gap = kCrLf + kCrLf;
    if (place == MemoPlace::Top)
        form_.setFieldText(Record::Memo2, memo1 + gap + memo2);
    else
        form_.setFieldText(Record::Memo2, memo2.isEmpty() ? memo1 : memo2 + gap + memo1);
}

bool RecordEditing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const int field = form_.fieldIndexOf(watched);
            const bool isMemo = field >= Record::kFirstMemoField;
            // In a memo Enter goes on to the editor and makes a line break. Elsewhere it is
            // consumed, even when moveFocusOnEnter finds no next field.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !isMemo) {
                moveFocusOnEnter(watched);
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            markFocus(watched, true);
            break;
        case QEvent::FocusOut:
            markFocus(watched, false);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// Follows the order of filling in a record: each name leads to its title box, and the title box to
// the next name or the postal code. Fields without a case of their own go to the next index as
// long as they lie before the index mark.
void RecordEditing::moveFocusOnEnter(QObject* from) {
    QWidget* next = nullptr;
    if (from == form_.ComboKEISYOU(0)) {
        next = form_.Text1(Record::Name2);
    } else if (from == form_.ComboKEISYOU(1)) {
        next = form_.Text1(Record::PostalCode);
    } else {
        switch (const int field = form_.fieldIndexOf(from)) {
            case Record::IndexMark:
                next = form_.Text1(Record::Name1);
                break;
            case Record::Name1:
                next = form_.ComboKEISYOU(0);
                break;
            case Record::Name2:
                next = form_.ComboKEISYOU(1);
                break;
            case Record::Company:
                next = form_.Text1(Record::Phone1);
                break;
            case Record::WebAddress:
                next = form_.Text1(Record::Memo1);
                break;
            default:
                if (field >= 0 && field < Record::IndexMark) next = form_.Text1(field + 1);
                break;
        }
    }
    if (next) next->setFocus(Qt::TabFocusReason);
}

// A widget that is no edit field, such as a title box, gets no marking and sends no signal. The
// frame shows only while the field has the focus, and its text is selected so that typing replaces
// it.
void RecordEditing::markFocus(QObject* widget, bool focused) {
    const int field = form_.fieldIndexOf(widget);
    if (QLineEdit* line = field >= 0 ? form_.lineField(field) : nullptr) {
        line->setFrame(focused);
        if (focused) line->selectAll();
    } else if (MemoEdit* memo = field >= 0 ? form_.memoField(field) : nullptr) {
        memo->setFrameStyle(focused ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
        if (focused) memo->selectAll();
    }
    if (focused && field >= 0) emit fieldFocused(field);
}

}  // namespace addressbook::window
