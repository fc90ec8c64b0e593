/*
 * Answers which group is chosen and shows how many of its records are checked. The numbers come
 * from the file list box, so they are as fresh as its last refresh: RefreshRecordCount reads the
 * folder again first, while WriteRecordCount only counts what the box already holds.
 */
#include "addressbook/window/RecordList.h"

#include <QComboBox>
#include <QLabel>

#include "addressbook/window/AppContext.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "store/DataFolders.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace addressbook::window {

RecordList::RecordList(Form1& form, const AppContext& context) : form_(form), context_(context) {}

int RecordList::currentGroup() const { return form_.ComboG->currentIndex(); }

QString RecordList::currentGroupFolder() const {
    return store::GroupFolderPath(context_.dataRoot, currentGroup());
}

QStringList RecordList::entries() const { return form_.FileG->entries(); }

void RecordList::RefreshRecordCount() {
    form_.FileG->refresh();
    WriteRecordCount();
}

void RecordList::WriteRecordCount() {
    int checked = 0;
    const store::RecordFileList& files = form_.FileG->files();
    for (qsizetype index = 0; index < files.size(); ++index)
        if (store::IsCheckedFileName(files.name(index))) ++checked;
    form_.LabelInfo->setText(CountLine(form_.FileG->count(), checked));
}

void RecordList::HideSmallPanels() { form_.hideSmallPanels(); }

// For 5 records with 2 checked the line reads "5件(■2件 □3件)".
QString RecordList::CountLine(int total, int checked) {
    return QStringLiteral("%1件(■%2件 □%3件)").arg(total).arg(checked).arg(total - checked);
}

}  // namespace addressbook::window
