#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

#include "addressbook/finding/RecordTextReader.h"
#include "addressbook/window/RecordSorting.h"
#include "platform/text/SortedListCollator.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace addressbook::window {
class GroupBox;
class RecordFileChanges;
class RecordLists;
class RecordOnScreen;
class RecordOpening;
class SmallPanels;
class WindowSurfaces;
}  // namespace addressbook::window

namespace addressbook::finding {

// The sort panel and the sorted list `ListNarabi`: the group's records ordered by one field,
// as numbers or as text, laid over the record list until the sort is reset.
class RecordSorter : public QObject, public window::RecordSorting {
    Q_OBJECT
  public:
    RecordSorter(window::SmallPanels& panels, window::RecordLists& lists,
                 window::RecordOnScreen& recordOnScreen, window::WindowSurfaces& surfaces,
                 window::GroupBox& groups, window::RecordFileChanges& changes,
                 window::RecordOpening& opening);

    // Shows the sort panel with the focus on its field box.
    void OpenSortPanel();
    void SortRecords() override;
    void ResetSort();
    // The reaction to a new selection in the sorted list: loads that record.
    void OpenSortedEntry(int index);

    // The selected kind: 0 "数値", 1 "文字列".
    int sortKind() const;
    void selectSortKind(int kind);

    // The padded key of a field value: its first 10 characters, right-justified when
    // `numeric`, else left-justified.
    static QString SortKey(QStringView value, bool numeric);

    std::array<QRadioButton*, 2> OptionNarabi{};
    std::array<QPushButton*, 2> CommandNarabi{};
    QLabel* Label4 = nullptr;
    // The progress bar: the track and the fill drawn over it.
    std::array<QWidget*, 2> ShapeNBar{};
    QLabel* LabelNarabi = nullptr;

  signals:
    // A person opened this entry of the sorted list: it goes to the top of the history.
    void entryOpened(const QString& entry, int group);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildPanel();
    void updateOptions();
    bool numericSort() const;
    QString labelText() const;
    void setProgress(int done, int total, int phase);

    window::SmallPanels& panels_;
    window::RecordLists& lists_;
    window::RecordOnScreen& recordOnScreen_;
    window::WindowSurfaces& surfaces_;
    window::GroupBox& groups_;
    window::RecordFileChanges& changes_;
    window::RecordOpening& opening_;
    platform::text::SortedListCollator collator_;
    RecordTextReader reader_;
};

}  // namespace addressbook::finding
