#include "converter/GroupView.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>

#include "converter/Form1.h"
#include "platform/system/FolderFiles.h"
#include "platform/system/SystemShell.h"
#include "store/DataFolders.h"
#include "store/PicturePath.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace converter {

QString GroupSummaryText(int entries, int checked, std::int64_t bytes) {
    QString unit = QStringLiteral("Bytes");
    if (bytes > 1024) {
        bytes /= 1024;
        unit = QStringLiteral("KB");
        if (bytes > 1024) {
            bytes /= 1024;
            unit = QStringLiteral("MB");
        }
    }
    return QStringLiteral("保存：%1件(■%2件 □%3件)\r\nサイズ：%4%5")
        .arg(entries)
        .arg(checked)
        .arg(entries - checked)
        .arg(bytes)
        .arg(unit);
}

QString GroupView::picturePath(const QString& entry) const {
    return store::PicturePath(paths_.dataRoot, group(), entry);
}

GroupView::GroupView(Form1& form, const ConverterPaths& paths) : form_(form), paths_(paths) {
    form_.FileG->setModel(&list_);
    connect(form_.ComboG, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) SelectConverterGroup();
    });
}

void GroupView::setGroups(const QStringList& names, int selected) {
    filling_ = true;
    form_.ComboG->clear();
    form_.ComboG->addItems(names);
    form_.ComboG->setCurrentIndex(selected);
    filling_ = false;
    folder_ = chosenGroupFolder();
    showListing(folder_.isEmpty() ? store::RecordFolder()
                                  : store::ReadRecordFolderAtStart(folder_));
}

QString GroupView::chosenGroupFolder() const {
    return group() < 0 ? QString() : store::GroupFolderPath(paths_.dataRoot, group());
}

void GroupView::SelectConverterGroup() {
    const QString folder = chosenGroupFolder();
    if (folder == folder_) return RefreshGroupSummary();
    folder_ = folder;
    showListing(folder_.isEmpty() ? store::RecordFolder() : store::ReadRecordFolder(folder_));
}

void GroupView::showListing(store::RecordFolder listing) {
    takeListing(std::move(listing.files));
    ShowGroupSummary(listing.bytes);
}

void GroupView::RefreshGroupSummary() { ShowGroupSummary(readAgain(true)); }

void GroupView::RefreshEntries() { readAgain(false); }

void GroupView::ShowGroupSummary(std::int64_t bytes) {
    form_.LabelInfo->setText(
        GroupSummaryText(int(index_.size()), int(index_.checkedCount()), bytes));
}

std::int64_t GroupView::readAgain(bool withSizes) {
    platform::system::FolderFiles listed;
    if (!folder_.isEmpty()) listed = platform::system::ListFolderFiles(folder_, withSizes);
    std::int64_t bytes = 0;
    for (const platform::system::FolderFiles::File& file : listed.files) bytes += file.size;
    // The files the index holds already (those of the last reading, and those added since)
    // leave the index as it is, and the list on screen too once it shows the added ones:
    // building them again is most of the cost for a large group, and after a large import most
    // of the program's memory. Telling that needs the folder's names neither sorted nor copied.
    if (index_.holdsExactly(listed)) {
        if (listBehind_) fillList();
    } else {
        // Files came or went that the converter did not add.
        takeListing(store::SortRecordFiles(std::move(listed)));
    }
    return bytes;
}

void GroupView::takeListing(store::RecordFileList files) {
    if (!index_.holdsExactly(files)) {
        index_.assign(std::move(files));
        fillList();
    } else if (listBehind_) {
        fillList();
    }
}

void GroupView::fillList() {
    list_.setEntries(index_.views());
    listBehind_ = false;
}

int GroupView::group() const { return form_.ComboG->currentIndex(); }

QString GroupView::groupName() const { return form_.ComboG->currentText(); }

QString GroupView::groupFolder() const { return folder_; }

void GroupView::addEntry(const QString& fileName) {
    if (index_.insert(fileName)) listBehind_ = true;
}

void GroupView::showEntries() {
    if (listBehind_) fillList();
}

}  // namespace converter
