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
    // The same files as at the last reading, with none added since, leave the index and the
    // list on screen as they are: building them again is most of the cost for a large group.
    if (added_ || listing.files != listed_) {
        index_.assign(listing.files);
        fillList(listing.files);
        listed_ = std::move(listing.files);
        added_ = false;
    }
    form_.LabelInfo->setText(
        GroupSummaryText(int(index_.size()), int(index_.checkedCount()), listing.bytes));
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
