#include "converter/GroupView.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "converter/Form1.h"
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
    connect(form_.ComboG, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) SelectConverterGroup();
    });
}

void GroupView::setGroups(const QStringList& names, int selected) {
    filling_ = true;
    form_.ComboG->clear();
    form_.ComboG->addItems(names);
    form_.ComboG->setCurrentIndex(-1);
    filling_ = false;
    form_.ComboG->setCurrentIndex(selected);
}

void GroupView::SelectConverterGroup() {
    folder_ = group() < 0 ? QString() : store::GroupFolderPath(paths_.dataRoot, group());
    RefreshGroupSummary();
}

void GroupView::RefreshGroupSummary() {
    store::RecordFolder listing =
        folder_.isEmpty() ? store::RecordFolder() : store::ReadRecordFolder(folder_);
    takeListing(listing.files.toStringList());
    ShowGroupSummary(listing.bytes);
}

void GroupView::RefreshEntries() {
    takeListing(folder_.isEmpty() ? QStringList() : store::ListRecordFiles(folder_).toStringList());
}

void GroupView::ShowGroupSummary(std::int64_t bytes) {
    form_.LabelInfo->setText(
        GroupSummaryText(int(index_.size()), int(index_.checkedCount()), bytes));
}

void GroupView::takeListing(QStringList files) {
    // The files the index holds already (those of the last reading, and those added since)
    // leave the index as it is, and the list on screen too once it shows the added ones:
    // building them again is most of the cost for a large group, and after a large import most
    // of the program's memory.
    QStringList known = added_ ? index_.files() : listed_;
    if (files != known) {
        index_.assign(files);
        fillList(files);
        listed_ = std::move(files);
    } else {
        listed_ = std::move(known);
        if (listBehind_) fillList(listed_);
    }
    added_ = false;
}

void GroupView::fillList(const QStringList& files) {
    form_.FileG->setUpdatesEnabled(false);
    form_.FileG->clear();
    form_.FileG->addItems(files);
    form_.FileG->setUpdatesEnabled(true);
    listBehind_ = false;
}

int GroupView::group() const { return form_.ComboG->currentIndex(); }

QString GroupView::groupName() const { return form_.ComboG->currentText(); }

QString GroupView::groupFolder() const { return folder_; }

void GroupView::addEntry(const QString& fileName) {
    if (!index_.insert(fileName)) return;
    listBehind_ = true;
    added_ = true;
}

void GroupView::showEntries() {
    if (listBehind_) fillList(index_.files());
}

}  // namespace converter
