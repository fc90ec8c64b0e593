#pragma once

#include <QObject>
#include <QStringList>

#include <cstdint>

#include "converter/ConverterPaths.h"

namespace converter {

class Form1;

// The group box, the record list of the chosen group and its summary line.
class GroupView : public QObject {
    Q_OBJECT
  public:
    GroupView(Form1& form, const ConverterPaths& paths);

    // Fills the group box and selects a group, which shows its records.
    void setGroups(const QStringList& names, int selected);

    // Points the record list at the chosen group's folder and refreshes the summary.
    void SelectConverterGroup();
    // Re-reads the record list and writes the counts and the size of the group.
    void RefreshGroupSummary();

    int group() const;
    QString groupName() const;
    // The folder of the chosen group; empty before a group is chosen.
    QString groupFolder() const;
    // The entries of the record list, as last read.
    QStringList entries() const;
    // Adds a file just stored in the group folder to the record list, in name order, without
    // reading the folder again (the summary line follows at the next refresh).
    void addEntry(const QString& fileName);

  private:
    Form1& form_;
    const ConverterPaths& paths_;
    QString folder_;
    bool filling_ = false;
};

// "保存：…件(■…件 □…件)", CR LF, "サイズ：" and the size in its unit.
QString GroupSummaryText(int entries, int checked, std::int64_t bytes);

}  // namespace converter
