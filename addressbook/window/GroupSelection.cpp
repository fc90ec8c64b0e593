/*
 * Turns a choice in the group box into a listing of that group's folder, and a choice in the
 * record list into a loaded record. Direct and background listings both end in countShownGroup,
 * which writes the count and then raises groupShown. A background choice travels through the same
 * box signal as a click, with inBackground_ and started_ carrying what the signal cannot.
 */
#include "addressbook/window/GroupSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>

#include "addressbook/window/AppContext.h"
#include "addressbook/window/BackgroundListing.h"
#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordList.h"

namespace addressbook::window {

GroupSelection::GroupSelection(Form1& form, const AppContext& context, RecordList& list,
                               RecordEditing& editing)
    : form_(form), context_(context), list_(list), editing_(editing) {
    connect(form_.ComboG, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) SelectGroup();
    });
    connect(form_.FileG, &FileListBox::entrySelected, this, &GroupSelection::OpenListEntry);
    connect(form_.FileG, &FileListBox::listed, this, &GroupSelection::countShownGroup);
    connect(form_.FileG, &FileListBox::rightButtonPressed, this, [this](const QPoint& where) {
        list_.HideSmallPanels();
        form_.menuGroup->popup(where);
    });
    // Unlike toggled, clicked is not raised by setChecked, so ticking the box that way from code
    // leaves the focus alone.
    connect(form_.CheckAllGro, &QCheckBox::clicked, this,
            [this] { form_.TextKensaku->setFocus(); });
}

// Defined here, where BackgroundListing is a complete type, as the unique_ptr member needs.
GroupSelection::~GroupSelection() = default;

void GroupSelection::SelectGroup() {
    list_.HideSmallPanels();
    if (inBackground_) {
        form_.LabelInfo->clear();
        form_.FileG->setPathInBackground(list_.currentGroupFolder(), std::move(started_));
        return;
    }
    // Pointing the list at the folder reads it: the count line counts what was read.
    form_.FileG->setPath(list_.currentGroupFolder());
    countShownGroup();
}

void GroupSelection::SelectGroupInBackground(int group,
                                             std::unique_ptr<BackgroundListing> started) {
    // The flag holds just while setCurrentIndex runs SelectGroup through the signal; once it is
    // rolled back, later choices are read at once.
    const QScopedValueRollback background(inBackground_, true);
    started_ = std::move(started);
    form_.ComboG->setCurrentIndex(group);
    // Not taken when the box held that group already (nothing was selected anew).
    started_.reset();
}

void GroupSelection::countShownGroup() {
    list_.WriteRecordCount();
    emit groupShown(list_.currentGroup());
}

void GroupSelection::OpenListEntry(int index) {
    const QString entry = form_.FileG->entry(index);
    if (entry.isEmpty()) return;
    const QString path = form_.FileG->filePath(entry);
    // An entry whose file has gone since the folder was read leaves the fields as they are.
    if (!QFileInfo(path).isFile() || editing_.RefuseTooLargeRecord(path)) return;
    editing_.setCurrentRecordPath(path);
    editing_.LoadRecord(path);
    // Under the busy pointer the record is loaded but not announced, so an operation walking the
    // list leaves the history alone.
    if (BusyPointer::Shown(form_)) return;
    emit entryOpened(entry, list_.currentGroup());
}

}  // namespace addressbook::window
