#include "addressbook/finding/KeywordSearch.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <optional>

#include "addressbook/finding/SearchKeyword.h"
#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/GroupBox.h"
#include "addressbook/window/SearchRow.h"
#include "addressbook/window/VisibleList.h"
#include "addressbook/window/WindowSurfaces.h"
#include "platform/dialogs/Dialogs.h"

namespace addressbook::finding {
namespace {

const QString kTitle = QStringLiteral("検索");

}  // namespace

KeywordSearch::KeywordSearch(window::SearchRow& searchRow, window::GroupBox& groups,
                             window::WindowSurfaces& surfaces, platform::dialogs::Dialogs& dialogs,
                             window::VisibleList& visibleList)
    : searchRow_(searchRow),
      groups_(groups),
      surfaces_(surfaces),
      dialogs_(dialogs),
      visibleList_(visibleList) {
    QLineEdit& box = searchRow_.searchBox();
    connect(&box, &QLineEdit::returnPressed, this, &KeywordSearch::FindNextFromBox);
    box.installEventFilter(this);
}

bool KeywordSearch::eventFilter(QObject* watched, QEvent* event) {
    // The whole text is selected when the box gets the focus, also by a click, which would
    // otherwise place the cursor after the selection is made.
    QLineEdit& box = searchRow_.searchBox();
    if (watched == &box && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, &box, &QLineEdit::selectAll);
    return QObject::eventFilter(watched, event);
}

void KeywordSearch::FindNextFromBox() {
    FindNextRecord();
    searchRow_.searchBox().setFocus();
}

void KeywordSearch::FindNextRecord() {
    QLineEdit& box = searchRow_.searchBox();
    if (box.text().isEmpty()) return;
    box.setText(SearchKeyword::WithHalfWidthSpaces(box.text()));
    const SearchKeyword keyword(box.text());
    const bool allGroups = searchRow_.allGroupsChosen();
    const int groupCount = groups_.groupCount();

    const int startGroup = groups_.currentGroup();
    const int startPosition = qMax(0, visibleList_.selectedIndex());
    std::optional<int> found;
    {
        const window::BusyPointer busy(surfaces_.windowSurface());
        int position = startPosition;
        bool hasPosition = true;
        // Group moves of this run: every group is entered once at most, so that the run ends
        // also when it cannot come back to its start (the starting group is empty).
        int moves = 0;
        // Examined entries of a group, so that a list shorter than the starting position
        // still ends the walk.
        int examined = 0;
        // The folder of the group being walked, opened again when the walk enters another.
        std::optional<platform::system::FolderReader> folder(std::in_place, visibleList_.folder());
        while (true) {
            ++position;
            if (position >= visibleList_.count()) {
                if (allGroups) {
                    do {
                        if (++moves > groupCount) break;
                        groups_.showGroup((groups_.currentGroup() + 1) % groupCount);
                    } while (visibleList_.count() == 0 && groups_.currentGroup() != startGroup);
                    examined = 0;
                    folder.emplace(visibleList_.folder());
                } else {
                    hasPosition = visibleList_.count() > 0;
                }
                position = 0;
            }
            if (!hasPosition) {
                dialogs_.inform(QStringLiteral("このグループには登録がありません"), kTitle);
                return;
            }
            if ((groups_.currentGroup() == startGroup && position == startPosition) ||
                moves > groupCount || visibleList_.count() == 0 ||
                examined > visibleList_.count()) {
                break;
            }
            ++examined;
            const QString entry = visibleList_.entry(position);
            searchText_.truncate(0);
            AppendWithoutSpacesAndBreaks(entry, searchText_);
            AppendWithoutSpacesAndBreaks(reader_.read(*folder, entry), searchText_);
            if (keyword.foundIn(searchText_)) {
                found = position;
                break;
            }
        }
    }
    if (!found) {
        dialogs_.inform(QStringLiteral("検索終了"), kTitle);
        return;
    }
    visibleList_.select(*found);
    QApplication::beep();
}

}  // namespace addressbook::finding
