#pragma once

#include <QString>
#include <QStringList>

namespace converter {

class Form1;

// The record field of a name's reading: a data field (10 to 19), or memo 1 when none is named
// "ふりがな" or "フリガナ" (the first such data field otherwise).
int DefaultReadingField(const QStringList& dataFieldNames);

// The reading's field, chosen in the window's box: where a vCard import puts the readings of
// the names and where the vCard export takes them from. The box lists the data fields under the
// names the user gave them in the address book, and memo 1.
class ReadingFieldChoice {
  public:
    explicit ReadingFieldChoice(Form1& form) : form_(form) {}

    // Fills the box from the address book's names in the work folder and selects the default.
    void load(const QString& workFolder);
    // The chosen record field, and its name as the box shows it.
    int field() const;
    QString fieldName() const;

  private:
    Form1& form_;
};

}  // namespace converter
