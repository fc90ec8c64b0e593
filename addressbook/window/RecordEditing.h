#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/text/TextFile.h"
#include "store/Record.h"

namespace addressbook::window {

class Form1;
class RecordList;
class VisibleList;
struct AppContext;

// The record on screen: loading it into the edit fields, storing it (at once with auto-save
// or through the save button), clearing, copying and deleting it, and the fields' keyboard
// order and focus marking.
class RecordEditing : public QObject {
    Q_OBJECT
  public:
    enum class MemoPlace { Top, Bottom };

    RecordEditing(Form1& form, const AppContext& context, RecordList& list,
                  VisibleList& visibleList);

    // The file the edit fields belong to; empty while they hold a new record.
    const QString& currentRecordPath() const { return currentRecordPath_; }
    void setCurrentRecordPath(const QString& path) { currentRecordPath_ = path; }
    // While true, SaveRecord stores nothing.
    bool saveSuspended() const { return saveSuspended_; }
    void setSaveSuspended(bool suspended) { saveSuspended_ = suspended; }

    // Auto-save stores every change of a stored record at once; it is on until the settings
    // turn it off.
    void setAutoSave(bool on) { autoSave_ = on; }
    bool autoSaveOn() const { return autoSave_; }

    // While bulk work walks the list, the records it stores wait in `bulk` and take their places
    // together when it commits; nullptr ends that.
    void setBulkWrite(platform::text::BulkWrite* bulk) { bulk_ = bulk; }

    store::Record recordOnScreen() const;
    void LoadRecord(const QString& path);
    // A file too large to be a record is not loaded: the fields are emptied and belong to no
    // file, and the user is told; the file stays as it is. True when it was refused.
    bool RefuseTooLargeRecord(const QString& path);
    void SaveRecord();
    // The save button: registers the record under name 1 in the current group.
    void RegisterRecord();
    // The text of a stored record shown in the overwrite question.
    static QString RecordSummary(const QString& path);
    void ClearRecord();
    // The clear button: the fields become an empty new record with the focus in name 1.
    void StartNewRecord();
    void CopyRecordToClipboard();
    void DeleteRecord();
    void CopyMemo(MemoPlace place);

  signals:
    // The fields were filled from this record file.
    void recordLoaded(const QString& path);
    // The record on screen was written to this file.
    void recordStored(const QString& path);
    // The fields were emptied.
    void recordCleared();
    // The record file of this entry of the group was deleted.
    void recordDeleted(const QString& entry, int group);
    // An edit field received the focus.
    void fieldFocused(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Quiet;

    void onFieldChanged(int index);
    // Writes the record on screen to its file.
    void writeRecord(platform::text::Durability durability);
    // The fields made single-line and storable, as they are written.
    store::Record recordToStore();
    void warnNotSaved(const QString& path);
    // Makes the last auto-saved writes lasting; runs when the editor leaves the record.
    void syncAutoSavedRecord();
    void onTitleChanged();
    void showRecord(const store::Record& record);
    // Replaces in the fields and titles every character that code page 932 cannot hold by
    // "?", so that the form shows what is stored, and tells the user which ones were
    // replaced. With `name1IsEdit` a change of name 1 counts as the user's edit.
    void makeStorable(bool name1IsEdit);
    // DeleteRecord while the sorted list is shown.
    void deleteSortedEntry();
    void moveFocusOnEnter(QObject* from);
    void markFocus(QObject* widget, bool focused);

    Form1& form_;
    const AppContext& context_;
    RecordList& list_;
    VisibleList& visibleList_;
    QString currentRecordPath_;
    bool saveSuspended_ = false;
    // Above zero while the editor itself rewrites fields: their change reactions do not run.
    int quiet_ = 0;
    bool autoSave_ = true;
    // The record file that auto-save wrote without a sync; empty when there is none.
    QString unsyncedPath_;
    platform::text::BulkWrite* bulk_ = nullptr;
};

}  // namespace addressbook::window
