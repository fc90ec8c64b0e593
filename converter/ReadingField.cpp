/*
 * Keeps the choice of reading field in the ComboReading box itself: each item carries its record
 * field number as data, and no second copy exists here.
 */
#include "converter/ReadingField.h"

#include <QComboBox>

#include "converter/Form1.h"
#include "store/FieldNames.h"
#include "store/Record.h"

namespace converter {

using store::Record;

int DefaultReadingField(const QStringList& dataFieldNames) {
    // Stops at the shorter of the list and kDataFieldCount; a match at index 3 gives Record::Data1
    // + 3.
    for (int data = 0; data < dataFieldNames.size() && data < store::kDataFieldCount; ++data) {
        const QString name = dataFieldNames[data].trimmed();
        if (name == u"ふりがな" || name == u"フリガナ") return Record::Data1 + data;
    }
    return Record::Memo1;
}

void ReadingFieldChoice::load(const QString& workFolder) {
    const QStringList names = store::StoredDataFieldNames(workFolder);
    QComboBox& box = *form_.ComboReading;
    box.clear();
    for (int data = 0; data < store::kDataFieldCount; ++data)
        box.addItem(names[data], Record::Data1 + data);
    box.addItem(QStringLiteral("メモ１"), int(Record::Memo1));
    box.setCurrentIndex(box.findData(DefaultReadingField(names)));
}

int ReadingFieldChoice::field() const {
    const QVariant field = form_.ComboReading->currentData();
    // With nothing selected, as in an empty box, the data is invalid and memo 1 is the answer.
    return field.isValid() ? field.toInt() : int(Record::Memo1);
}

QString ReadingFieldChoice::fieldName() const { return form_.ComboReading->currentText(); }

}  // namespace converter
