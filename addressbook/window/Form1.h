#pragma once

#include <QWidget>

#include <array>
#include <map>

#include "addressbook/window/FormDesign.h"
#include "addressbook/window/GroupBox.h"
#include "addressbook/window/HistoryBox.h"
#include "addressbook/window/PrintJobs.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/RecordOnScreen.h"
#include "addressbook/window/RecordPictureFrame.h"
#include "addressbook/window/SearchRow.h"
#include "addressbook/window/SmallPanels.h"
#include "addressbook/window/TitleBoxes.h"
#include "addressbook/window/WindowFront.h"
#include "addressbook/window/WindowMenus.h"
#include "addressbook/window/WindowSurfaces.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QScrollBar;

namespace addressbook::window {

class FileListBox;
class HighlightShape;
class MemoEdit;
class PictureButton;

// The main window of the address book. It creates and owns every control of its design under
// the design's names and in the design's places; the behaviour of the window lives in the
// classes that receive the form and connect to its controls. The subsystems see it only through
// its small faces: the record on screen and its title boxes, the history box, the group box, the
// search row, the lists, the small panels, the menus, the window's front and its surfaces.
class Form1 : public QWidget,
              public RecordOnScreen,
              public TitleBoxes,
              public HistoryBox,
              public GroupBox,
              public SearchRow,
              public RecordLists,
              public SmallPanels,
              public WindowMenus,
              public WindowFront,
              public WindowSurfaces,
              public RecordPictureFrame {
    Q_OBJECT
  public:
    static constexpr int kFieldCount = 23;
    static constexpr int kDesignWidthTwips = 11970;
    static constexpr int kDesignHeightTwips = 8595;
    // The window's font, which its menus and message boxes take too.
    static QFont DesignFont();

    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Title bars: `LabelVVer(0)` across the top of the window. Pages register theirs.
    QLabel* LabelVVer(int index) const override;
    // Makes the title bar `LabelVVer(index)` on a surface: white text on `colour`.
    QLabel* createTitleBar(int index, QWidget* surface, const QRect& place, const QString& caption,
                           const QColor& colour) override;

    // The command-button array. The subsystems build the buttons of their pages and panels
    // here too, so that every button is reached through the same array and dispatcher.
    PictureButton* CommandOp(int index) const override;
    const std::map<int, PictureButton*>& commandButtons() const { return commandButtons_; }
    PictureButton* createCommandButton(int index, QWidget* surface, const QRect& place,
                                       const QString& toolTip, const QString& iconName,
                                       const QString& caption) override;

    // The highlight shapes, one per surface that carries buttons.
    HighlightShape* ShapeCMask(int index) const;
    const std::map<int, HighlightShape*>& highlightShapes() const { return shapes_; }
    HighlightShape* createHighlightShape(int index, QWidget* surface) override;

    // The edit fields `Text1(0)` to `Text1(22)`: single-line fields 0 to 20, memos 21 and 22.
    QWidget* Text1(int index) const { return fields_.at(index); }
    QLineEdit* lineField(int index) const;
    MemoEdit* memoField(int index) const;
    QString fieldText(int index) const override;
    // Sets a field's text; the field's change reaction runs at once when the text differs.
    void setFieldText(int index, const QString& text) override;
    void focusField(int index, FieldCursor cursor) override;
    // The field index of an edit field widget, -1 for any other widget.
    int fieldIndexOf(const QObject* widget) const;

    // Field labels `Label1(i)`; not every index has a label.
    QLabel* Label1(int index) const override;
    const std::map<int, QLabel*>& fieldLabels() const { return labels_; }

    // `ComboKEISYOU(0)` after name 1 and `ComboKEISYOU(1)` after name 2.
    QComboBox* ComboKEISYOU(int index) const override { return titleBoxes_.at(index); }
    QString titleText(int index) const override;
    void setTitleText(int index, const QString& text) override;

    // Small panels over the record list: `PictureGSubMenu(0)` is the count strip, 1 to 6 the
    // panels of bulk copy, bulk delete, group name, sort, honorifics and condition check
    // (design::panel). Each comes with its title and close button; the subsystem that owns a
    // panel adds its controls onto it.
    QWidget* PictureGSubMenu(int index) const override { return panels_.at(index); }
    static constexpr int kSmallPanelCount = design::panel::kCount;
    void hideSmallPanels() override;
    QComboBox& sortFieldBox() const override { return *ComboNarabi; }
    QComboBox& conditionFieldBox() const override { return *ComboSearchCheck; }

    // A page drawn over the whole window (the settings page, the print page): the subsystem
    // that owns it builds it on the form, and the form keeps it hidden until it is shown.
    void addPage(QWidget* page, const QString& name) override;
    const QList<QWidget*>& pages() const { return pages_; }
    void hidePages() override;
    QWidget& windowSurface() override { return *this; }
    QRect toolbarBand() const override;
    QWidget& recordSheet() override { return *Picture1; }

    int groupCount() const override;
    int currentGroup() const override;
    QString groupName(int group) const override;
    void showGroup(int group) override;
    void renameGroup(int group, const QString& name) override;

    QLineEdit& searchBox() const override { return *TextKensaku; }
    bool allGroupsChosen() const override;

    FileListBox& recordListBox() const override { return *FileG; }
    QListWidget& sortedListBox() const override { return *ListNarabi; }
    QLabel& countLabel() const override { return *LabelInfo; }

    QAction* checkMenuItem(int index) const override { return mCheck.at(index); }
    QAction* groupMenuPanelItem(int index) const override { return mGroA.at(index); }
    QAction* groupMenuItem(int index) const override { return mGro.at(index); }
    void popUpGroupMenu(const QPoint& where) override;

    int historyCount() const override;
    QString historyEntry(int index) const override;
    void showHistoryEntryFirst(const QString& entry) override;

    void restore() override { showNormal(); }
    void bringToFront() override;
    void focusSearchBox() override;
    bool isOnWindow(const QWidget& widget) const override { return widget.window() == this; }
    QString keyMessageLabel() const override;
    void setKeyMessageLabel(const QString& text) override;

    QLabel& pictureFrame() override { return *PictureUser; }
    QLabel& picture() override { return *ImageUser; }

    QLabel* Label2 = nullptr;
    QComboBox* ComboG = nullptr;
    FileListBox* FileG = nullptr;
    QListWidget* ListNarabi = nullptr;
    QLabel* LabelInfo = nullptr;
    QLabel* LabelKensaku = nullptr;
    QLineEdit* TextKensaku = nullptr;
    QCheckBox* CheckAllGro = nullptr;
    QLabel* LabelRireki = nullptr;
    QComboBox* ComboRireki = nullptr;
    // The record sheet `Picture1` inside its viewport `Picture2`, the memo panel `Picture3`
    // and the data panel `Picture4` on the sheet, and the sheet's scroll bar.
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Picture3 = nullptr;
    QWidget* Picture4 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    // The record picture frame and the picture inside it (hidden while there is none).
    QLabel* PictureUser = nullptr;
    QLabel* ImageUser = nullptr;
    // The hidden auto-sizing label that carries the printing font and measures texts.
    QLabel* LabelName2 = nullptr;
    // The field choices of the sort panel and of the condition check panel.
    QComboBox* ComboNarabi = nullptr;
    QComboBox* ComboSearchCheck = nullptr;
    // The hidden label a received key message is put into; "SEND" at rest.
    QLabel* LabelSEND = nullptr;
    // Where the last address label was drawn.
    SheetPosition sheetPosition;

    // The check menu and the group menu with their items.
    QMenu* menuCheck = nullptr;
    std::array<QAction*, 4> mCheck{};  // 1 to 3
    QMenu* menuGroup = nullptr;
    std::array<QAction*, 3> mGroA{};  // 1 and 2
    std::array<QAction*, 4> mGro{};   // 0 to 3

  signals:
    // A button joined the command-button array.
    void commandButtonCreated(int index);
    // The text of an edit field changed (by typing, pasting or code).
    void fieldChanged(int index);
    // The text of a title box changed (typed or chosen from its list).
    void titleChanged(int index);
    // The window is asked to close; it always closes.
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createTitleBarAndToolbar();
    void createSearchRow();
    void createGroupColumn();
    void createNameFields();
    void createRecordSheet();
    void createSmallPanels();
    void createFieldListBoxes();
    void createMenus();
    QLabel* createLabel(QWidget* surface, const QRect& place, const QString& caption);
    QLineEdit* createLineField(int index, QWidget* surface, const QRect& place);
    MemoEdit* createMemoField(int index, QWidget* surface, const QRect& place);
    QComboBox* createTitleBox(int index, const QRect& place);

    std::map<int, PictureButton*> commandButtons_;
    std::map<int, HighlightShape*> shapes_;
    std::map<int, QLabel*> titleBars_;
    std::map<int, QLabel*> labels_;
    std::array<QWidget*, kFieldCount> fields_{};
    std::array<QComboBox*, 2> titleBoxes_{};
    std::array<QWidget*, kSmallPanelCount + 1> panels_{};
    QList<QWidget*> pages_;
};

}  // namespace addressbook::window
