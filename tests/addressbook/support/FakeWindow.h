/*
 * Lets window code run against values a test can set and read directly, with real Qt widgets
 * wherever the code needs one to work on. A test fills the public members, passes the object as
 * whichever port the code takes, then checks the members, the widgets and `log`. The current group
 * drives the record list: `dataRoot` has to be set before showGroup, which stores the group and
 * points the list at its folder, and refreshRecordList reads nothing until a group is shown. The
 * widgets belong to their Qt parents, so a QApplication must exist before a FakeWindow is built.
 */
#pragma once

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

#include <array>
#include <map>

#include "addressbook/window/FileListBox.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/GroupBox.h"
#include "addressbook/window/HighlightShape.h"
#include "addressbook/window/HistoryBox.h"
#include "addressbook/window/PictureButton.h"
#include "addressbook/window/RecordFileChanges.h"
#include "addressbook/window/RecordIntake.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/RecordOnScreen.h"
#include "addressbook/window/RecordOpening.h"
#include "addressbook/window/SearchRow.h"
#include "addressbook/window/SmallPanels.h"
#include "addressbook/window/TitleBoxes.h"
#include "addressbook/window/WindowFront.h"
#include "addressbook/window/WindowMenus.h"
#include "addressbook/window/WindowSurfaces.h"
#include "platform/system/SystemShell.h"
#include "store/DataFolders.h"
#include "store/FieldNames.h"
#include "store/Record.h"
#include "store/RecordFile.h"

namespace testsupport {

// The main window's ports without the form: plain values for the record on screen, the
// history and the groups, a log of what was asked of the window, bare surfaces for the pages,
// panels and buttons, and the plain list widgets of the record list (on the group folders of
// `dataRoot`) and the sorted list.
class FakeWindow : public addressbook::window::RecordOnScreen,
                   public addressbook::window::TitleBoxes,
                   public addressbook::window::HistoryBox,
                   public addressbook::window::GroupBox,
                   public addressbook::window::SearchRow,
                   public addressbook::window::RecordLists,
                   public addressbook::window::SmallPanels,
                   public addressbook::window::WindowMenus,
                   public addressbook::window::WindowFront,
                   public addressbook::window::WindowSurfaces,
                   public addressbook::window::RecordIntake,
                   public addressbook::window::RecordFileChanges,
                   public addressbook::window::RecordOpening {
  public:
    // The default member initialisers have already run here, so both surfaces, the lists and the
    // field boxes exist; the body fills the pointer arrays and the label map, which start out null
    // or empty.
    FakeWindow() {
        sorted_->hide();
        // These loops bind references to the array slots, so that each new object is stored in its
        // array. With a copied pointer the slots would stay null.
        for (QWidget*& panel : panels_) panel = new QWidget(&host_);
        for (QComboBox*& box : titleBoxes_) box = new QComboBox(&sheet_);
        for (QAction*& item : menuItems_) item = new QAction(&host_);
        sortField_->addItems(store::SortFieldEntries(store::DefaultDataFieldNames()));
        conditionField_->addItems(store::ConditionFieldEntries(store::DefaultDataFieldNames()));
        const QStringList dataNames = store::DefaultDataFieldNames();
        // The labels are keyed by their index on the form, not by their position among the names:
        // the third name lands at kFirstData + 2, and Label1 looks it up under that same key.
        for (int index = 0; index < dataNames.size(); ++index)
            dataLabels_[addressbook::window::design::label::kFirstData + index] =
                new QLabel(dataNames[index], &sheet_);
    }

    using FieldCursor = addressbook::window::FieldCursor;

    // Read and written through at(), so an index outside the record's fields, a negative one
    // included, throws std::out_of_range instead of touching other memory.
    std::array<QString, store::Record::kFieldCount> fields;
    std::array<QString, 2> titles;
    QStringList history;
    // What the window was asked to do, in order ("focus 5 at end", "restore", "hide pages" …).
    QStringList log;
    QString messageLabel = QStringLiteral("SEND");

    QString fieldText(int index) const override { return fields.at(index); }
    void setFieldText(int index, const QString& text) override { fields.at(index) = text; }
    QString titleText(int index) const override { return titles.at(index); }
    void setTitleText(int index, const QString& text) override { titles.at(index) = text; }
    // Moves no real focus. A cursor other than AtEnd is logged without a suffix, so field 5 gives
    // either "focus 5 at end" or plain "focus 5".
    void focusField(int index, FieldCursor cursor) override {
        log.append(QStringLiteral("focus %1%2")
                       .arg(index)
                       .arg(cursor == FieldCursor::AtEnd ? QStringLiteral(" at end") : QString()));
    }

    // The fake record sheet has the labels of the data fields only.
    QLabel* Label1(int index) const override {
        // An index without a label gives null, which callers have to check. LabelVVer and
        // CommandOp differ: their at() throws for an index that was never created.
        const auto label = dataLabels_.find(index);
        return label == dataLabels_.end() ? nullptr : label->second;
    }

    QComboBox* ComboKEISYOU(int index) const override { return titleBoxes_.at(index); }

    // The group names; showing a group points the record list at its folder under `dataRoot`.
    QStringList groupNames;
    // Changing this does not move the record list by itself; the next showGroup builds the folder
    // path from the new value.
    QString dataRoot;
    bool allGroups = false;
    QString recordPath(int group, const QString& fileName) const {
        return platform::system::JoinPath(store::GroupFolderPath(dataRoot, group), fileName);
    }
    // Stores a record file in a group folder; false when it could not be written.
    bool writeRecord(int group, const QString& fileName, const store::Record& record) const {
        // mkpath creates missing parent folders too and succeeds when the folder is already there,
        // so a test need not prepare the group folders.
        QDir().mkpath(store::GroupFolderPath(dataRoot, group));
        return store::WriteRecordFile(recordPath(group, fileName), record,
                                      platform::text::WritePolicy::ChosenByUser())
            .written;
    }
    int groupCount() const override { return int(groupNames.size()); }
    int currentGroup() const override { return group_; }
    // value() gives an empty name for a group outside the list, which covers the initial
    // currentGroup() of -1.
    QString groupName(int group) const override { return groupNames.value(group); }
    void showGroup(int group) override {
        group_ = group;
        records_->setPath(store::GroupFolderPath(dataRoot, group));
    }
    // The group must already be in `groupNames`, because operator[] does not grow the list. The
    // renamed group also becomes the current one through showGroup, which adds no log entry of its
    // own.
    void renameGroup(int group, const QString& name) override {
        groupNames[group] = name;
        log.append("rename " + name);
        showGroup(group);
    }

    QLineEdit& searchBox() const override { return *searchBox_; }
    bool allGroupsChosen() const override { return allGroups; }

    addressbook::window::FileListBox& recordListBox() const override { return *records_; }
    QListWidget& sortedListBox() const override { return *sorted_; }
    QLabel& countLabel() const override { return *countLabel_; }

    QWidget* PictureGSubMenu(int index) const override { return panels_.at(index); }
    // Panel 0 is left as it is: the small panels are numbered from 1 to kCount, which is why the
    // array has one slot more. Nothing is logged, so a test looks at the panels themselves; as
    // this class does not show host_, isHidden() tells more there than isVisible().
    void hideSmallPanels() override {
        for (std::size_t panel = 1; panel < panels_.size(); ++panel) panels_[panel]->hide();
    }
    QComboBox& sortFieldBox() const override { return *sortField_; }
    QComboBox& conditionFieldBox() const override { return *conditionField_; }

    // The items of both menus, each a plain action.
    QAction* checkMenuItem(int index) const override { return menuItems_.at(index); }
    // Both menus share one array. The offset 4 skips the four check items, so indexes 0 to 2 are
    // slots 4 to 6, and groupMenuItem continues at 7. at() only catches slots beyond 10: index 3
    // here would return slot 7, the first item of the other range.
    QAction* groupMenuPanelItem(int index) const override { return menuItems_.at(4 + index); }
    QAction* groupMenuItem(int index) const override { return menuItems_.at(7 + index); }
    void popUpGroupMenu(const QPoint&) override { log.append(QStringLiteral("group menu")); }

    int historyCount() const override { return int(history.size()); }
    QString historyEntry(int index) const override { return history.at(index); }
    // An earlier copy of the entry is not removed: showing "A" when the history is A, B leaves A,
    // A, B, and historyCount() goes from 2 to 3.
    void showHistoryEntryFirst(const QString& entry) override {
        history.prepend(entry);
        log.append("show " + entry);
    }

    void restore() override { log.append(QStringLiteral("restore")); }
    void bringToFront() override { log.append(QStringLiteral("front")); }
    void focusSearchBox() override { log.append(QStringLiteral("focus search")); }
    // host_ has no parent, so it is the window() of itself and of the plain child widgets below
    // it, shown or not. A dialog or popup is a window of its own even when its parent is here.
    bool isOnWindow(const QWidget& widget) const override { return widget.window() == &host_; }
    QString keyMessageLabel() const override { return messageLabel; }
    void setKeyMessageLabel(const QString& text) override { messageLabel = text; }

    QWidget& windowSurface() override { return host_; }
    QRect toolbarBand() const override { return QRect(0, 0, 800, 60); }
    QWidget& recordSheet() override { return sheet_; }
    QLabel* LabelVVer(int index) const override { return titleBars_.at(index); }
    // The label belongs to `surface`; the map only remembers it for LabelVVer. Creating the same
    // index again replaces the remembered pointer, while the first label stays on its surface.
    QLabel* createTitleBar(int index, QWidget* surface, const QRect& place, const QString& caption,
                           const QColor&) override {
        auto* bar = new QLabel(caption, surface);
        bar->setGeometry(place);
        return titleBars_[index] = bar;
    }
    addressbook::window::PictureButton* CommandOp(int index) const override {
        return buttons_.at(index);
    }
    addressbook::window::PictureButton* createCommandButton(int index, QWidget* surface,
                                                            const QRect& place,
                                                            const QString& toolTip,
                                                            const QString& iconName,
                                                            const QString& caption) override {
        auto* button = new addressbook::window::PictureButton(index, iconName, caption, surface);
        button->setGeometry(place);
        button->setToolTip(toolTip);
        return buttons_[index] = button;
    }
    addressbook::window::HighlightShape* createHighlightShape(int index,
                                                              QWidget* surface) override {
        return new addressbook::window::HighlightShape(index, surface);
    }
    // setParent hands the page to host_, which deletes it along with its other children unless the
    // page is destroyed earlier. A page that is not on the heap therefore must not outlive this
    // object.
    void addPage(QWidget* page, const QString& name) override {
        page->setParent(&host_);
        page->setObjectName(name);
        page->hide();
    }
    void hidePages() override { log.append(QStringLiteral("hide pages")); }

    // Reads the record list of the group shown again.
    void refreshRecordList() override {
        // Logged before the group is checked, so the request can be seen even when no group is
        // shown and nothing is read.
        log.append(QStringLiteral("refresh list"));
        if (group_ >= 0) records_->refresh();
    }
    void detachFromFile() override { log.append(QStringLiteral("detach")); }
    void suspendSaving() override { log.append(QStringLiteral("suspend saving")); }
    void putAwayRecordOnScreen() override { log.append(QStringLiteral("put away")); }
    // Keeps the request only: the file is not read and `fields` stay unchanged, so a test that
    // needs the record's values sets them itself.
    void openRecordFile(const QString& path) override { log.append("open " + path); }

  private:
    // Has to stay ahead of the widgets built on it, as members are initialised in this order.
    // sheet_ is then destroyed before host_ and leaves its list of children, so host_ does not try
    // to delete a member.
    QWidget host_;
    QWidget sheet_{&host_};
    // Stays -1 until the first showGroup; refreshRecordList takes a negative value as no group.
    int group_ = -1;
    addressbook::window::FileListBox* records_ = new addressbook::window::FileListBox(&host_);
    QListWidget* sorted_ = new QListWidget(&host_);
    QLabel* countLabel_ = new QLabel(&host_);
    QLineEdit* searchBox_ = new QLineEdit(&host_);
    std::array<QWidget*, addressbook::window::design::panel::kCount + 1> panels_{};
    QComboBox* sortField_ = new QComboBox(&host_);
    QComboBox* conditionField_ = new QComboBox(&host_);
    std::array<QComboBox*, 2> titleBoxes_{};
    std::map<int, QLabel*> dataLabels_;
    // mCheck(0 to 3), mGroA(0 to 2), mGro(0 to 3).
    std::array<QAction*, 11> menuItems_{};
    std::map<int, QLabel*> titleBars_;
    std::map<int, addressbook::window::PictureButton*> buttons_;
};

}  // namespace testsupport
