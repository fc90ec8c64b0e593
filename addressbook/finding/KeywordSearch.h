#pragma once

#include <QObject>

#include "addressbook/finding/RecordTextReader.h"

namespace platform::dialogs {
class Dialogs;
}

namespace addressbook::window {
class GroupBox;
class SearchRow;
class VisibleList;
class WindowSurfaces;
}  // namespace addressbook::window

namespace addressbook::finding {

// Find next: the record after the selected one of the visible list whose file holds the
// keyword of the search box, in this group or, with "全グループ", in the groups after it.
class KeywordSearch : public QObject {
    Q_OBJECT
  public:
    KeywordSearch(window::SearchRow& searchRow, window::GroupBox& groups,
                  window::WindowSurfaces& surfaces, platform::dialogs::Dialogs& dialogs,
                  window::VisibleList& visibleList);

    void FindNextRecord();
    // The search box's Enter key and the search button: find next, then the focus returns to
    // the search box.
    void FindNextFromBox();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    window::SearchRow& searchRow_;
    window::GroupBox& groups_;
    window::WindowSurfaces& surfaces_;
    platform::dialogs::Dialogs& dialogs_;
    window::VisibleList& visibleList_;
    RecordTextReader reader_;
    QString searchText_;
};

}  // namespace addressbook::finding
