#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace addressbook::window {
class RecordEditing;
class RecordLists;
class SmallPanels;
class TitleBoxes;
class VisibleList;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook::groups {

// The honorific panel `PictureGSubMenu(5)`: the common list of both title boxes (add and
// remove a title) and the change of title 1 or title 2 of the checked or all records of the
// current group, through the editor.
class HonorificTitles : public QObject {
    Q_OBJECT
  public:
    HonorificTitles(window::SmallPanels& panels, window::TitleBoxes& titleBoxes,
                    window::RecordLists& lists, const window::AppContext& context,
                    window::VisibleList& visibleList, window::RecordEditing& editing);

    void OpenTitlesPanel();
    void AddTitle();
    void RemoveTitle();
    // Changes title `k` (1 or 2) of the selected records to the text of the title box.
    void ChangeTitles(int k);

    std::array<QRadioButton*, 2> OptionKEISYOUop{};
    QLineEdit* TextKEISYOUop = nullptr;
    // 1 and 2 change the titles, 8 adds and 9 removes a title.
    QPushButton* CommandKEISYOUop(int index) const;

  private:
    // The position of the last title of the list equal to the title box's text.
    std::optional<int> listedPosition() const;
    void hidePanel();

    window::SmallPanels& panels_;
    window::TitleBoxes& titleBoxes_;
    window::RecordLists& lists_;
    const window::AppContext& context_;
    window::VisibleList& visibleList_;
    window::RecordEditing& editing_;
    QPushButton* changeTitle1_ = nullptr;
    QPushButton* changeTitle2_ = nullptr;
    QPushButton* addTitle_ = nullptr;
    QPushButton* removeTitle_ = nullptr;
};

}  // namespace addressbook::groups
