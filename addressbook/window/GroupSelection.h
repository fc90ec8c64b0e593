#pragma once

#include <QObject>

#include <memory>

namespace addressbook::window {

class BackgroundListing;
class Form1;
class RecordEditing;
class RecordList;
struct AppContext;

// The left column's reactions: choosing a group shows its records, choosing an entry of the
// record list opens that record.
class GroupSelection : public QObject {
    Q_OBJECT
  public:
    GroupSelection(Form1& form, const AppContext& context, RecordList& list,
                   RecordEditing& editing);
    ~GroupSelection() override;

    // The reaction to a new selection in the group box.
    void SelectGroup();
    // Selects `group` in the group box, its folder read in the background: the start-up's
    // choice, so that the window shows before a large group is read. The count line is written
    // and `groupShown` raised when the entries have arrived. `started`, a reading of the
    // group's folder begun before the window was built, is taken over.
    void SelectGroupInBackground(int group, std::unique_ptr<BackgroundListing> started);
    // The reaction to a new selection in the record list.
    void OpenListEntry(int index);

  signals:
    // A group's records are shown (the sorted list sorts again for it).
    void groupShown(int group);
    // An entry was opened by a person rather than by an operation walking the list: it goes
    // to the top of the history.
    void entryOpened(const QString& entry, int group);

  private:
    void countShownGroup();

    Form1& form_;
    const AppContext& context_;
    RecordList& list_;
    RecordEditing& editing_;
    bool inBackground_ = false;
    // The reading that SelectGroupInBackground hands to the record list.
    std::unique_ptr<BackgroundListing> started_;
};

}  // namespace addressbook::window
