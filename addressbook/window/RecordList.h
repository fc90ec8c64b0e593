#pragma once

#include <QString>
#include <QStringList>

namespace addressbook::window {

class Form1;
struct AppContext;

// The record list of the current group and its count line.
class RecordList {
  public:
    RecordList(Form1& form, const AppContext& context);

    // The selected position of the group box.
    int currentGroup() const;
    QString currentGroupFolder() const;
    // The entries the record list holds, in list order.
    QStringList entries() const;

    // Reads the current group folder into the record list and writes the count line.
    void RefreshRecordCount();
    // Writes the count line of the entries the record list holds, without reading the folder.
    void WriteRecordCount();
    // Hides the six small panels over the list.
    void HideSmallPanels();

    // "12件(■10件 □2件)" for 12 entries of which 10 are checked.
    static QString CountLine(int total, int checked);

  private:
    Form1& form_;
    const AppContext& context_;
};

}  // namespace addressbook::window
