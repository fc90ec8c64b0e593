/*
 * Builds the address book's main window at fixed positions given in twips and gives other code
 * numbered access to its parts. The constructor runs the create functions in turn; they make
 * widgets as children of the form or of a panel and file many of them under an index, where the
 * lookup functions find them. Apart from passing edits of fields and title boxes on as
 * fieldChanged and titleChanged, this code connects no widget, so clicks and choices take effect
 * through listeners elsewhere. Groups and history entries are opened by changing the current entry
 * of a combo box, whose change signal tells the listeners.
 */
#include "addressbook/window/Form1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>

#include <limits>

#include "addressbook/window/FileListBox.h"
#include "addressbook/window/HighlightShape.h"
#include "addressbook/window/MemoEdit.h"
#include "addressbook/window/PictureButton.h"
#include "addressbook/window/TypingLimit.h"
#include "platform/system/IconTheme.h"
#include "platform/system/JapaneseFonts.h"
#include "platform/widgets/Twips.h"
#include "store/FieldNames.h"
#include "store/Record.h"
#include "store/Version.h"

namespace addressbook::window {
namespace {

using platform::widgets::TwipsRect;
using platform::widgets::TwipsToPixels;
namespace button = design::button;

const QColor kFormColour(0xE0, 0xFF, 0xE0);
const QColor kSheetColour(0xF0, 0xFF, 0xF0);
const QColor kTitleBarColour(0x30, 0x50, 0x30);
// Shared by the line under the toolbar and the count strip under the list, so a change shows in
// both.
const QColor kStripColour(0x90, 0xC0, 0x90);
const QColor kPanelColour(0xF8, 0xFF, 0xE8);

// The window's inner area: the design's outer size less the frame and caption of a sizable
// window (8 by 38 pixels).
constexpr int kInnerWidthTwips = Form1::kDesignWidthTwips - 120;
constexpr int kInnerHeightTwips = Form1::kDesignHeightTwips - 570;

// Record sheet geometry in twips.
constexpr int kViewportLeft = 3600, kViewportTop = 3120, kViewportWidth = 6495,
              kViewportHeight = 4455;
// The sheet sits 15 twips (one pixel) inside the viewport on either side: 6495 - 30 = 6465.
constexpr int kSheetWidth = kViewportWidth - 30;
// The last row above the memo panel starts at 2220 and is 330 high, so it ends at 2550. A further
// row there needs a larger kMemoPanelTop; the data panel and the sheet's height then follow by
// themselves.
constexpr int kMemoPanelTop = 2600, kMemoPanelHeight = 2100;
constexpr int kDataPanelTop = kMemoPanelTop + kMemoPanelHeight, kDataPanelHeight = 3660;
// 2600 + 2100 + 3660 = 8360 twips, nearly twice the viewport's 4455, which is why the sheet has to
// scroll.
constexpr int kSheetHeight = kDataPanelTop + kDataPanelHeight;
constexpr int kFieldLeft = 1080, kFieldHeight = 330, kLabelWidth = 885;
// 6465 - 1080 - 120 = 5265: a wide field ends 120 twips (8 pixels) before the sheet's right edge.
constexpr int kWideFieldWidth = kSheetWidth - kFieldLeft - 120;

// Small panels over the record list.
constexpr int kListLeft = 120, kListTop = 1980, kListWidth = 3360;
// The count strip holds two lines: the counts line and, below it, the sort's label.
constexpr int kCountLineHeight = 270;
constexpr int kCountStripHeight = 2 * kCountLineHeight + 60;
// Measured from the bottom edge: the strip is 2 * 270 + 60 = 600 high and leaves 60 below it. The
// list's height is derived from this line, so a taller strip shortens the list.
constexpr int kCountStripTop = kInnerHeightTwips - kCountStripHeight - 60;
constexpr int kPanelWidth = 3240, kPanelHeight = 4200;

// Qt does not fill a plain child widget's background by itself, so the palette colour shows only
// together with autoFillBackground. Children inherit the colour unless they are painted on their
// own.
void Paint(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The texts are plain UTF-8 pointers so that the table can be constexpr; createTitleBarAndToolbar
// turns them into QStrings with fromUtf8.
struct ToolbarButton {
    int index;
    int left;
    const char* toolTip;
    const char* iconName;
    const char* caption;
};

// The toolbar along the top of the window: index, left edge in twips, tooltip, picture.
constexpr ToolbarButton kToolbar[] = {
    {button::kCheckMenu, 0, "チェックメニュー", "checkbox-checked-symbolic", "チェック"},
    {button::kDelete, 720, "削除", "edit-delete-symbolic", "削除"},
    {button::kSort, 1440, "並べ替え", "view-sort-ascending-symbolic", "並べ替え"},
    {button::kBulkMail, 2160, "メール一斉送信", "mail-send-symbolic", "メール"},
    {button::kPrint, 3960, "各種印刷", "document-print-symbolic", "印刷"},
    {button::kClear, 5760, "クリア", "edit-clear-all-symbolic", "クリア"},
    {button::kCopy, 6480, "コピー", "edit-copy-symbolic", "コピー"},
    {button::kSave, 7200, "保存", "document-save-symbolic", "保存"},
    {button::kHomePage, 9720, "Kumohaneホームページへアクセスします", "go-home-symbolic", "ホーム"},
    {button::kManual, 10440, "説明書", "help-browser-symbolic", "説明書"},
    {button::kSettings, 11160, "設定", "preferences-system-symbolic", "設定"},
};

// The six small panels: highlight shape and design title; their close buttons follow each
// other from design::button::kFirstPanelClose.
struct SmallPanel {
    // The index for createHighlightShape, which does not follow the panel order: panel 1 has shape
    // 5 and panel 2 has shape 4.
    int shape;
    const char* title;
};
// The position in this table fixes the panel number: entry 0 becomes PictureGSubMenu(1), entry 5
// PictureGSubMenu(6). Moving an entry changes both its panel number and the index of its close
// button.
constexpr SmallPanel kSmallPanels[Form1::kSmallPanelCount] = {
    {5, "一括コピー"}, {4, "一括削除"}, {6, "グループ名称"},
    {7, "並べ替え"},   {9, "敬称"},     {10, "条件チェック"},
};

}  // namespace

QFont Form1::DesignFont() {
    return QFont(platform::system::InstalledFamily(QStringLiteral("ＭＳ Ｐゴシック")), 9);
}

Form1::Form1(QWidget* parent) : QWidget(parent) {
    // Runs before the create functions, which make buttons from icon names.
    platform::system::UseIconTheme();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kMainCaption);
    // Set before any child exists: the children inherit this font, and createNameFields copies it
    // to derive the larger name fonts.
    setFont(DesignFont());
    Paint(this, kFormColour);
    resize(TwipsToPixels(kInnerWidthTwips), TwipsToPixels(kInnerHeightTwips));

    createTitleBarAndToolbar();
    createSearchRow();
    createGroupColumn();
    createNameFields();
    createRecordSheet();
    createSmallPanels();
    // Needs the panels of createSmallPanels, because it puts its boxes on two of them.
    createFieldListBoxes();
    createMenus();
}

Form1::~Form1() = default;

// Like the other map lookups below, this gives null for an index that was not created, so callers
// with a variable index must check the result.
QLabel* Form1::LabelVVer(int index) const {
    auto found = titleBars_.find(index);
    return found == titleBars_.end() ? nullptr : found->second;
}

QLabel* Form1::createTitleBar(int index, QWidget* surface, const QRect& place,
                              const QString& caption, const QColor& colour) {
    QLabel* bar = createLabel(surface, place, caption);
    bar->setObjectName(QStringLiteral("LabelVVer(%1)").arg(index));
    Paint(bar, colour);
    // Read again after Paint, so that the copy already holds the background colour and only the
    // text colour is added.
    QPalette palette = bar->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(palette);
    titleBars_[index] = bar;
    return bar;
}

PictureButton* Form1::CommandOp(int index) const {
    auto found = commandButtons_.find(index);
    return found == commandButtons_.end() ? nullptr : found->second;
}

PictureButton* Form1::createCommandButton(int index, QWidget* surface, const QRect& place,
                                          const QString& toolTip, const QString& iconName,
                                          const QString& caption) {
    auto* button = new PictureButton(index, iconName, caption, surface);
    button->setObjectName(QStringLiteral("CommandOp(%1)").arg(index));
    button->setGeometry(place);
    button->setToolTip(toolTip);
    // A second button with the same index takes over this entry; the earlier one stays on its
    // surface but CommandOp no longer finds it.
    commandButtons_[index] = button;
    // Sent after the button is filed, so a listener can fetch it with CommandOp(index). Nothing
    // can be connected yet while the constructor runs; listeners have to look up the buttons made
    // there themselves.
    emit commandButtonCreated(index);
    return button;
}

HighlightShape* Form1::ShapeCMask(int index) const {
    auto found = shapes_.find(index);
    return found == shapes_.end() ? nullptr : found->second;
}

HighlightShape* Form1::createHighlightShape(int index, QWidget* surface) {
    auto* shape = new HighlightShape(index, surface);
    shape->setObjectName(QStringLiteral("ShapeCMask(%1)").arg(index));
    shapes_[index] = shape;
    return shape;
}

// The index alone decides the kind of a field, and the cast is not checked at run time. Indexes
// below kFirstMemoField must therefore come from createLineField and the others from
// createMemoField. For each index exactly one of lineField and memoField is non-null, which the
// functions below rely on when they skip a second check.
QLineEdit* Form1::lineField(int index) const {
    return index < store::Record::kFirstMemoField ? static_cast<QLineEdit*>(fields_.at(index))
                                                  : nullptr;
}

MemoEdit* Form1::memoField(int index) const {
    return index >= store::Record::kFirstMemoField ? static_cast<MemoEdit*>(fields_.at(index))
                                                   : nullptr;
}

QString Form1::fieldText(int index) const {
    if (QLineEdit* line = lineField(index)) return line->text();
    return memoField(index)->text();
}

// Setting a text raises fieldChanged just as typing does, so a caller that fills in a record must
// expect that signal for its own changes.
void Form1::setFieldText(int index, const QString& text) {
    if (QLineEdit* line = lineField(index))
        line->setText(text);
    else
        memoField(index)->setText(text);
}

void Form1::focusField(int index, FieldCursor cursor) {
    fields_.at(index)->setFocus();
    // Any other value leaves the cursor where the field itself puts it on getting the focus.
    if (cursor != FieldCursor::AtEnd) return;
    if (QLineEdit* line = lineField(index))
        line->setCursorPosition(static_cast<int>(line->text().size()));
    else
        memoField(index)->moveCursor(QTextCursor::End);
}

// Compares addresses only, so any object may be passed, such as the sender of an event; -1 means
// that it is not one of the record's fields.
int Form1::fieldIndexOf(const QObject* widget) const {
    for (int index = 0; index < kFieldCount; ++index)
        if (fields_[index] == widget) return index;
    return -1;
}

QLabel* Form1::Label1(int index) const {
    auto found = labels_.find(index);
    return found == labels_.end() ? nullptr : found->second;
}

// In an editable box the current text is what stands in its edit line, so the result may be a
// title that is not in the list.
QString Form1::titleText(int index) const { return titleBoxes_.at(index)->currentText(); }

// Changes the edit line and not the list, so any title is accepted. titleChanged follows when the
// text differs from the one before.
void Form1::setTitleText(int index, const QString& text) {
    titleBoxes_.at(index)->setEditText(text);
}

// Starts at 1 because panel 0 is the count strip, which stays visible.
void Form1::hideSmallPanels() {
    for (int panel = 1; panel <= kSmallPanelCount; ++panel) PictureGSubMenu(panel)->hide();
}

int Form1::groupCount() const { return ComboG->count(); }

// -1 when no group is chosen, for instance while the box is empty.
int Form1::currentGroup() const { return ComboG->currentIndex(); }

QString Form1::groupName(int group) const { return ComboG->itemText(group); }

// The box signals only a change: asking for the group that is already current does not open it
// again.
void Form1::showGroup(int group) { ComboG->setCurrentIndex(group); }

void Form1::renameGroup(int group, const QString& name) {
    {
        // The entry is replaced in place; only the final choice shows the group.
        const QSignalBlocker quiet(ComboG);
        ComboG->removeItem(group);
        ComboG->insertItem(group, name);
        // Without this the box could already stand at `group` after the insertion, and the choice
        // below would then be no change and raise no signal. With groups A, B, C and group 1
        // renamed to X, the list goes A, C, then A, X, C, the choice goes to -1 unnoticed, and
        // then to 1 with a signal.
        ComboG->setCurrentIndex(-1);
    }
    // Outside the block, where the box's signals work again.
    ComboG->setCurrentIndex(group);
}

// Returns at once, with the menu still open; the choice arrives later through the action's signal.
// `where` is in screen coordinates.
void Form1::popUpGroupMenu(const QPoint& where) { menuGroup->popup(where); }

bool Form1::allGroupsChosen() const { return CheckAllGro->isChecked(); }

int Form1::historyCount() const { return ComboRireki->count(); }

QString Form1::historyEntry(int index) const { return ComboRireki->itemText(index); }

void Form1::showHistoryEntryFirst(const QString& entry) {
    {
        // Inserting moves the selection without choosing anything; choosing the new entry
        // opens its record.
        const QSignalBlocker quiet(ComboRireki);
        ComboRireki->insertItem(0, entry);
        // An entry put into an empty box becomes current by itself. Choosing index 0 would then
        // change nothing and its record would not open, so the choice is cleared first. An equal
        // entry further down the list is left in place.
        ComboRireki->setCurrentIndex(-1);
    }
    ComboRireki->setCurrentIndex(0);
}

void Form1::bringToFront() {
    raise();
    activateWindow();
}

void Form1::focusSearchBox() { TextKensaku->setFocus(); }

// The label is hidden and serves only to hold this text between setKeyMessageLabel and here.
QString Form1::keyMessageLabel() const { return LabelSEND->text(); }

void Form1::setKeyMessageLabel(const QString& text) { LabelSEND->setText(text); }

// Reaches from the top edge to the strip line at 960 twips, which is the title bar's 240 plus the
// buttons' 720. The width is the window's present one, so the band must be asked for anew after a
// resize.
QRect Form1::toolbarBand() const { return QRect(0, 0, width(), Label2->y()); }

// The form becomes the page's parent and so deletes it with itself; the caller must not delete it
// as well.
void Form1::addPage(QWidget* page, const QString& name) {
    page->setParent(this);
    page->setObjectName(name);
    // An explicit hide is needed: a child that was not hidden would appear together with the form
    // when the form is shown.
    page->hide();
    pages_.append(page);
}

void Form1::hidePages() {
    for (QWidget* page : pages_) page->hide();
}

// Directly connected listeners finish their work while the window is still there. The event is
// accepted after them, so none of them can keep the window open.
void Form1::closeEvent(QCloseEvent* event) {
    emit closing();
    event->accept();
}

QLabel* Form1::createLabel(QWidget* surface, const QRect& place, const QString& caption) {
    auto* label = new QLabel(caption, surface);
    label->setGeometry(place);
    return label;
}

void Form1::createTitleBarAndToolbar() {
    // The text is right-aligned, and its trailing spaces keep it off the window's edge.
    QLabel* version = createTitleBar(
        design::titleBar::kMainWindow, this, TwipsRect(0, 0, kInnerWidthTwips, 240),
        QString::fromStdString(store::VersionText()) + QStringLiteral("     "), kTitleBarColour);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Inside the loop `button` is the table row and hides the namespace alias of the same name.
    // Each button is 720 twips (48 pixels) square, so left edges 720 apart touch, and larger steps
    // leave a gap: 2160 + 720 = 2880, while the next button starts at 3960.
    for (const ToolbarButton& button : kToolbar)
        createCommandButton(button.index, this, TwipsRect(button.left, 240, 720, 720),
                            QString::fromUtf8(button.toolTip), QString::fromUtf8(button.iconName),
                            QString::fromUtf8(button.caption));

    // Its top edge also defines the height of toolbarBand, so moving it moves that band.
    Label2 = createLabel(this, TwipsRect(0, 960, kInnerWidthTwips, 60), QString());
    Label2->setObjectName(QStringLiteral("Label2"));
    Paint(Label2, kStripColour);
    createHighlightShape(design::shape::kToolbar, this);
}

void Form1::createSearchRow() {
    LabelKensaku = createLabel(this, TwipsRect(120, 1125, 540, 270), QStringLiteral("検索："));
    TextKensaku = new QLineEdit(this);
    TextKensaku->setObjectName(QStringLiteral("TextKensaku"));
    TextKensaku->setGeometry(TwipsRect(660, 1080, 2160, 330));
    createCommandButton(button::kSearch, this, TwipsRect(2865, 1110, 855, 270), QString(),
                        QStringLiteral("edit-find-symbolic"), QStringLiteral("次を検索"));
    CheckAllGro = new QCheckBox(QStringLiteral("全グループ"), this);
    CheckAllGro->setObjectName(QStringLiteral("CheckAllGro"));
    CheckAllGro->setGeometry(TwipsRect(3780, 1110, 1200, 300));
    LabelRireki = createLabel(this, TwipsRect(4980, 1125, 540, 270), QStringLiteral("履歴："));
    ComboRireki = new QComboBox(this);
    ComboRireki->setObjectName(QStringLiteral("ComboRireki"));
    ComboRireki->setGeometry(TwipsRect(5520, 1080, 4335, 330));
}

void Form1::createGroupColumn() {
    createCommandButton(button::kGroupMenu, this, TwipsRect(120, 1590, 855, 270),
                        QStringLiteral("グループ名称変更・一括コピー・一括削除・更新"),
                        QStringLiteral("folder-symbolic"), QStringLiteral("グループ"));
    ComboG = new QComboBox(this);
    ComboG->setObjectName(QStringLiteral("ComboG"));
    ComboG->setGeometry(TwipsRect(1080, 1560, 2145, 330));
    ComboG->setToolTip(QStringLiteral("グループの選択"));

    FileG = new FileListBox(this);
    FileG->setObjectName(QStringLiteral("FileG"));
    FileG->setGeometry(TwipsRect(kListLeft, kListTop, kListWidth, kCountStripTop - kListTop));
    // Lies exactly over the file list and starts hidden, so that one of the two can be shown in
    // place of the other. Its geometry is copied, so FileG has to be placed first.
    ListNarabi = new QListWidget(this);
    ListNarabi->setObjectName(QStringLiteral("ListNarabi"));
    ListNarabi->setGeometry(FileG->geometry());
    ListNarabi->hide();

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("PictureGSubMenu(0)"));
    strip->setGeometry(TwipsRect(kListLeft, kCountStripTop, kListWidth, kCountStripHeight));
    Paint(strip, kStripColour);
    // Filed as panel 0, ahead of the small panels 1 to 6, which keeps it out of hideSmallPanels.
    panels_[0] = strip;
    // Fills the upper line of the strip, from 30 to 300 twips; the 270 below it stay free for the
    // second line.
    LabelInfo =
        createLabel(strip, TwipsRect(60, 30, kListWidth - 120, kCountLineHeight), QString());
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
}

QLineEdit* Form1::createLineField(int index, QWidget* surface, const QRect& place) {
    auto* field = new QLineEdit(surface);
    field->setObjectName(QStringLiteral("Text1(%1)").arg(index));
    field->setGeometry(place);
    field->setFrame(false);
    // A line edit cuts even the text the program sets to its maximum length; the fields take
    // any text and limit only typing (TypingLimit).
    field->setMaxLength(std::numeric_limits<int>::max());
    fields_[index] = field;
    // The index is captured by value, so a listener learns which field changed without searching
    // for the sender. The signal comes for typed text and for text set by the program alike.
    connect(field, &QLineEdit::textChanged, this, [this, index] { emit fieldChanged(index); });
    return field;
}

MemoEdit* Form1::createMemoField(int index, QWidget* surface, const QRect& place) {
    auto* field = new MemoEdit(surface);
    field->setObjectName(QStringLiteral("Text1(%1)").arg(index));
    field->setGeometry(place);
    field->setFrameShape(QFrame::NoFrame);
    fields_[index] = field;
    connect(field, &MemoEdit::textChanged, this, [this, index] { emit fieldChanged(index); });
    return field;
}

QComboBox* Form1::createTitleBox(int index, const QRect& place) {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("ComboKEISYOU(%1)").arg(index));
    box->setEditable(true);
    // A title typed by the user and confirmed with Enter is used but not added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The first entry added to an empty box becomes current, so a new box shows 様. This happens
    // before the connection below and therefore raises no titleChanged.
    box->addItems(
        {QStringLiteral("様"), QStringLiteral("御中"), QStringLiteral("殿"), QStringLiteral("宛")});
    box->setGeometry(place);
    titleBoxes_[index] = box;
    connect(box, &QComboBox::editTextChanged, this, [this, index] { emit titleChanged(index); });
    return box;
}

void Form1::createNameFields() {
    auto addLabel = [this](int index, const QRect& place, const QString& caption) {
        QLabel* label = createLabel(this, place, caption);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
        labels_[index] = label;
    };
    addLabel(20, TwipsRect(3600, 1605, 540, 270), QStringLiteral("Index"));
    // The only field given a typing limit here; setFieldText can still put in a longer text.
    QLineEdit* indexMark = createLineField(20, this, TwipsRect(4140, 1560, 390, kFieldHeight));
    indexMark->setValidator(new TypingLimit(*indexMark, 1));

    addLabel(4, TwipsRect(4620, 1740, 855, 270), QStringLiteral("氏　名 1"));
    QLineEdit* name1 = createLineField(4, this, TwipsRect(5520, 1500, 3300, 600));
    // A copy of the form's font keeps its family and changes only the size. The size is set with
    // setPointSizeF because setPointSize takes whole points; 21.75 points are 29 pixels at 96 dpi,
    // which fits the field's 40.
    QFont large = font();
    large.setPointSizeF(21.75);
    name1->setFont(large);
    createTitleBox(0, TwipsRect(8880, 1740, 1005, kFieldHeight));

    addLabel(5, TwipsRect(4620, 2265, 855, 270), QStringLiteral("氏　名 2"));
    QLineEdit* name2 = createLineField(5, this, TwipsRect(5520, 2190, 3300, 420));
    QFont medium = font();
    medium.setPointSizeF(12);
    name2->setFont(medium);
    createTitleBox(1, TwipsRect(8880, 2235, 1005, kFieldHeight));

    PictureUser = new QLabel(this);
    PictureUser->setObjectName(QStringLiteral("PictureUser"));
    PictureUser->setGeometry(TwipsRect(10260, 1500, 1455, 1455));
    PictureUser->setFrameShape(QFrame::Box);
    PictureUser->setAlignment(Qt::AlignCenter);
    Paint(PictureUser, Qt::white);
    ImageUser = new QLabel(PictureUser);
    ImageUser->setObjectName(QStringLiteral("ImageUser"));
    // Taken after the frame and geometry of PictureUser are set, so that the picture lies inside
    // the border. Both have a fixed size; if PictureUser is resized, this has to be set again.
    ImageUser->setGeometry(PictureUser->contentsRect());
    // Stretches a picture to the whole square without keeping its proportions.
    ImageUser->setScaledContents(true);
    ImageUser->hide();

    LabelName2 = new QLabel(QStringLiteral("ラベル（氏名２）用"), this);
    LabelName2->setObjectName(QStringLiteral("LabelName2"));
    LabelName2->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    LabelName2->hide();

    LabelSEND = new QLabel(QStringLiteral("SEND"), this);
    LabelSEND->setObjectName(QStringLiteral("LabelSEND"));
    LabelSEND->hide();
}

void Form1::createRecordSheet() {
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(TwipsRect(kViewportLeft, kViewportTop, kViewportWidth, kViewportHeight));
    Paint(Picture2, kSheetColour);
    // Qt clips a child to its parent, so Picture2 acts as the window through which a part of this
    // taller sheet is seen. Moving Picture1 upwards brings the lower rows into view and takes all
    // fields and both inner panels with it.
    Picture1 = new QWidget(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRect(15, 15, kSheetWidth, kSheetHeight));
    Paint(Picture1, kSheetColour);
    // A child of the form and not of the viewport, so it stands beside the sheet and takes no
    // width from it.
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(
        TwipsRect(kViewportLeft + kViewportWidth, kViewportTop, 255, kViewportHeight));

    // Label numbers mostly equal the number of the field beside them, but the memos differ: label
    // 11 belongs to field 21 and label 23 to field 22. Fields 2 and 7 continue the row of their
    // neighbour and have no label, and fields 8 and 9 have a button in its place.
    auto addLabel = [this](int index, QWidget* surface, int left, int top, const QString& caption) {
        QLabel* label = createLabel(surface, TwipsRect(left, top, kLabelWidth, 270), caption);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
        labels_[index] = label;
        return label;
    };
    auto wide = [](int top) { return TwipsRect(kFieldLeft, top, kWideFieldWidth, kFieldHeight); };

    addLabel(0, Picture1, 120, 105, QStringLiteral("〒"));
    createLineField(0, Picture1, TwipsRect(kFieldLeft, 60, 1500, kFieldHeight));
    addLabel(1, Picture1, 120, 465, QStringLiteral("住　　　所"));
    createLineField(1, Picture1, wide(420));
    createLineField(2, Picture1, wide(780));
    addLabel(3, Picture1, 120, 1185, QStringLiteral("会社名など"));
    createLineField(3, Picture1, wide(1140));
    addLabel(6, Picture1, 120, 1545, QStringLiteral("電　　　話"));
    createLineField(6, Picture1, TwipsRect(kFieldLeft, 1500, 2160, kFieldHeight));
    createLineField(7, Picture1, TwipsRect(kFieldLeft + 2220, 1500, 2160, kFieldHeight));
    createCommandButton(button::kMailRecord, Picture1, TwipsRect(120, 1890, 855, 270),
                        QStringLiteral("右のメールアドレス宛にメールを送信します"),
                        QStringLiteral("mail-unread-symbolic"), QStringLiteral("メール"));
    createLineField(8, Picture1, wide(1860));
    createCommandButton(button::kOpenUrl, Picture1, TwipsRect(120, 2250, 855, 270),
                        QStringLiteral("右のホームページアドレスへアクセスします"),
                        QStringLiteral("web-browser-symbolic"), QStringLiteral("URL"));
    createLineField(9, Picture1, wide(2220));
    createHighlightShape(design::shape::kRecordSheet, Picture1);

    Picture3 = new QWidget(Picture1);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    // Places on this panel count from its own top: the memo at 30 lies at 2630 on the sheet. The
    // rows can thus be changed without touching the rest, as long as they end within 2100; the
    // second memo ends at 2040.
    Picture3->setGeometry(TwipsRect(0, kMemoPanelTop, kSheetWidth, kMemoPanelHeight));
    addLabel(11, Picture3, 120, 60, QStringLiteral("メ　モ 1"));
    createCommandButton(button::kMemoToTop, Picture3, TwipsRect(120, 390, 855, 270),
                        QStringLiteral("メモ2欄の上部にコピーします"), QString(),
                        QStringLiteral("↓上部へ"));
    createCommandButton(button::kMemoToBottom, Picture3, TwipsRect(120, 720, 855, 270),
                        QStringLiteral("メモ2欄の下部にコピーします"), QString(),
                        QStringLiteral("↓下部へ"));
    createMemoField(21, Picture3, TwipsRect(kFieldLeft, 30, kWideFieldWidth, 990));
    addLabel(23, Picture3, 120, 1080, QStringLiteral("メ　モ 2"));
    createMemoField(22, Picture3, TwipsRect(kFieldLeft, 1050, kWideFieldWidth, 990));
    createHighlightShape(design::shape::kMemoPanel, Picture3);

    Picture4 = new QWidget(Picture1);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setGeometry(TwipsRect(0, kDataPanelTop, kSheetWidth, kDataPanelHeight));
    const QStringList dataNames = store::DefaultDataFieldNames();
    // Rows are 360 twips apart and 330 high, so row 2 starts at 720. The panel's 3660 hold ten
    // rows, the tenth ending at 3570; more need a larger kDataPanelHeight. dataNames must have a
    // name for each row.
    for (int data = 0; data < store::kDataFieldCount; ++data) {
        addLabel(design::label::kFirstData + data, Picture4, 120, 45 + 360 * data, dataNames[data]);
        createLineField(store::Record::Data1 + data, Picture4, wide(360 * data));
    }
}

void Form1::createSmallPanels() {
    // Counts from 1 like the panel numbers, while the table counts from 0. Inside the loop
    // `design` is the table entry.
    for (int panel = 1; panel <= kSmallPanelCount; ++panel) {
        const SmallPanel& design = kSmallPanels[panel - 1];
        auto* surface = new QWidget(this);
        surface->setObjectName(QStringLiteral("PictureGSubMenu(%1)").arg(panel));
        // Centred over the list: 120 + (3360 - 3240) / 2 = 180. The panels are created after both
        // lists and so are stacked above them when shown.
        surface->setGeometry(TwipsRect(kListLeft + (kListWidth - kPanelWidth) / 2, kListTop,
                                       kPanelWidth, kPanelHeight));
        Paint(surface, kPanelColour);
        createLabel(surface, TwipsRect(120, 120, kPanelWidth - 960, 330),
                    QString::fromUtf8(design.title));
        // Panel 1 gets kFirstPanelClose itself and panel 6 gets kFirstPanelClose + 5, so those six
        // indexes must stay free for the panels. The button starts at 2520, past the title's end
        // at 2400.
        createCommandButton(button::kFirstPanelClose + panel - 1, surface,
                            TwipsRect(kPanelWidth - 720, 0, 720, 720), QStringLiteral("閉じる"),
                            QStringLiteral("window-close-symbolic"), QStringLiteral("閉じる"));
        createHighlightShape(design.shape, surface);
        surface->hide();
        panels_[panel] = surface;
    }
}

void Form1::createFieldListBoxes() {
    // The caption starts at 720, right below the close button. The box is returned empty; its
    // entries have to be filled in by other code.
    auto addBox = [this](QWidget* panel, const QString& caption, const QString& name) {
        createLabel(panel, TwipsRect(120, 720, kPanelWidth - 240, 270), caption);
        auto* box = new QComboBox(panel);
        box->setObjectName(name);
        box->setGeometry(TwipsRect(120, 1000, kPanelWidth - 240, 330));
        return box;
    };
    ComboNarabi = addBox(PictureGSubMenu(design::panel::kSort),
                         QStringLiteral("並べ替える基準とする項目"), QStringLiteral("ComboNarabi"));
    ComboSearchCheck = addBox(PictureGSubMenu(design::panel::kConditionCheck),
                              QStringLiteral("対象の項目"), QStringLiteral("ComboSearchCheck"));
}

void Form1::createMenus() {
    menuCheck = new QMenu(QStringLiteral("チェックメニュー"), this);
    menuCheck->setObjectName(QStringLiteral("menuCheck"));
    // Numbering starts at 1, as it does for mGroA below, while mGro starts at 0. Slot 0 of mCheck
    // and mGroA gets no action here, so a loop over them must begin at 1.
    mCheck[1] = menuCheck->addAction(QStringLiteral("すべてチェック"));
    mCheck[2] = menuCheck->addAction(QStringLiteral("すべてのチェックを入れ替え"));
    mCheck[3] = menuCheck->addAction(QStringLiteral("条件チェック"));

    menuGroup = new QMenu(QStringLiteral("グループ"), this);
    menuGroup->setObjectName(QStringLiteral("menuGroup"));
    mGroA[1] = menuGroup->addAction(QStringLiteral("並べ替え"));
    mGroA[2] = menuGroup->addAction(QStringLiteral("敬称"));
    menuGroup->addSeparator();
    mGro[0] = menuGroup->addAction(QStringLiteral("グループ名称変更"));
    mGro[1] = menuGroup->addAction(QStringLiteral("他グループへ一括コピー"));
    mGro[2] = menuGroup->addAction(QStringLiteral("グループ内一括削除"));
    mGro[3] = menuGroup->addAction(QStringLiteral("最新の情報に更新"));
}

}  // namespace addressbook::window
