/*
 * Keeps the names of the data fields in the label captions themselves, so the field boxes are
 * refilled from what the labels show. The event filter installed on each of these labels turns a
 * double-click into a question for a new name. An accepted answer goes into the caption first,
 * then out through namesChanged and into the two boxes.
 */
#include "addressbook/window/DataFieldNames.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>

#include "addressbook/window/Form1.h"
#include "platform/dialogs/Dialogs.h"
#include "store/FieldNames.h"

namespace addressbook::window {

DataFieldNames::DataFieldNames(Form1& form, platform::dialogs::Dialogs& dialogs)
    : form_(form), dialogs_(dialogs) {
    for (int label = design::label::kFirstData; label <= design::label::kLastData; ++label)
        form_.Label1(label)->installEventFilter(this);
    RebuildFieldLists();
}

QStringList DataFieldNames::names() const {
    QStringList captions;
    for (int label = design::label::kFirstData; label <= design::label::kLastData; ++label)
        captions.append(form_.Label1(label)->text());
    return captions;
}

void DataFieldNames::SetDataFieldName(int labelIndex) {
    if (labelIndex < design::label::kFirstData || labelIndex > design::label::kLastData) return;
    QLabel* label = form_.Label1(labelIndex);
    const std::optional<QString> answer = dialogs_.askText(
        QStringLiteral("項目名称を入力してください"), form_.windowTitle(), label->text());
    // No answer and an empty one both keep the old name, and no list is refilled.
    if (!answer || answer->isEmpty()) return;
    label->setText(*answer);
    emit namesChanged(names());
    RebuildFieldLists();
}

void DataFieldNames::RebuildFieldLists() {
    const QStringList dataNames = names();
    RefillKeepingPosition(*form_.ComboNarabi, store::SortFieldEntries(dataNames));
    RefillKeepingPosition(*form_.ComboSearchCheck, store::ConditionFieldEntries(dataNames));
}

void DataFieldNames::RefillKeepingPosition(QComboBox& box, const QStringList& entries) {
    const int position = qMax(0, box.currentIndex());
    const QSignalBlocker quiet(box);
    box.clear();
    box.addItems(entries);
    // A shorter list pulls the position back: position 7 with 5 entries becomes 4. With no entries
    // it becomes -1, which selects nothing.
    box.setCurrentIndex(qMin(position, box.count() - 1));
}

bool DataFieldNames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int label = design::label::kFirstData; label <= design::label::kLastData; ++label)
            if (form_.Label1(label) == watched) {
                SetDataFieldName(label);
                // Ends the event here, so the label itself does not receive the double-click.
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace addressbook::window
