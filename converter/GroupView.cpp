#include "converter/GroupView.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

#include "converter/Form1.h"
#include "platform/system/SystemShell.h"
#include "store/DataFolders.h"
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
    const QStringList files = folder_.isEmpty() ? QStringList() : store::ListRecordFiles(folder_);
    form_.FileG->clear();
    form_.FileG->addItems(files);
    int checked = 0;
    std::int64_t bytes = 0;
    for (const QString& file : files) {
        if (store::IsCheckedFileName(file)) ++checked;
        bytes += QFileInfo(platform::system::JoinPath(folder_, file)).size();
    }
    form_.LabelInfo->setText(GroupSummaryText(int(files.size()), checked, bytes));
}

int GroupView::group() const { return form_.ComboG->currentIndex(); }

QString GroupView::groupName() const { return form_.ComboG->currentText(); }

QString GroupView::groupFolder() const { return folder_; }

QStringList GroupView::entries() const {
    QStringList texts;
    for (int row = 0; row < form_.FileG->count(); ++row)
        texts.append(form_.FileG->item(row)->text());
    return texts;
}

void GroupView::addEntry(const QString& fileName) {
    int low = 0;
    int high = form_.FileG->count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (store::RecordFileNameLess(form_.FileG->item(middle)->text(), fileName))
            low = middle + 1;
        else
            high = middle;
    }
    if (low < form_.FileG->count() && form_.FileG->item(low)->text() == fileName) return;
    form_.FileG->insertItem(low, fileName);
}

}  // namespace converter
