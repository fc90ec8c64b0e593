/*
 * Keeps the title lists of the two title boxes alike and changes one title in many records at
 * once. The text field of the panel feeds all of it: the "+" and "-" buttons add or remove that
 * text in both lists, and the two change buttons write it into title 1 or title 2 of the selected
 * records. The bulk change walks the record list, lets the editor load and save each record, and
 * collects the writes in one BulkWrite that is committed at the end. The editor holds a pointer to
 * that object meanwhile, so it has to be detached before the function ends.
 */
#include "addressbook/groups/HonorificTitles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "addressbook/groups/BulkWork.h"
#include "addressbook/groups/PanelParts.h"
#include "addressbook/window/AppContext.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/SmallPanels.h"
#include "addressbook/window/TitleBoxes.h"
#include "addressbook/window/VisibleList.h"
#include "addressbook/window/WindowFront.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
#include "platform/widgets/Twips.h"
#include "store/RecordName.h"

namespace addressbook::groups {
namespace {

using platform::widgets::TwipsRect;
constexpr int kTitlesPanel = window::design::panel::kTitles;

// Changes the list of a title box while the text it shows stays, without the box's change
// reaction (which would save the record on screen).
template <typename Change>
void ChangeListKeepingText(QComboBox& box, Change change) {
    // Set before anything is changed: removing the current entry, for example, makes the combo box
    // show another one and signal it. The blocker also covers the setEditText that puts the old
    // text back.
    const QSignalBlocker quiet(box);
    const QString shown = box.currentText();
    change(box);
    box.setEditText(shown);
}

}  // namespace

HonorificTitles::HonorificTitles(window::SmallPanels& panels, window::TitleBoxes& titleBoxes,
                                 window::RecordLists& lists, const window::AppContext& context,
                                 window::VisibleList& visibleList, window::RecordEditing& editing)
    : panels_(panels),
      titleBoxes_(titleBoxes),
      lists_(lists),
      context_(context),
      visibleList_(visibleList),
      editing_(editing) {
    QWidget* panel = panels_.PictureGSubMenu(kTitlesPanel);
    OptionKEISYOUop[0] = AddOption(panel, QStringLiteral("OptionKEISYOUop(0)"), 840,
                                   QStringLiteral("■（チェックON）のみ一括変更"));
    OptionKEISYOUop[1] = AddOption(panel, QStringLiteral("OptionKEISYOUop(1)"), 1200,
                                   QStringLiteral("すべてを一括変更"));
    AddCaption(panel, kPanelLeft, 1620, kPanelInnerWidth, QStringLiteral("敬称"));
    TextKEISYOUop = new QLineEdit(panel);
    TextKEISYOUop->setObjectName(QStringLiteral("TextKEISYOUop"));
    TextKEISYOUop->setGeometry(TwipsRect(kPanelLeft, 1890, 1950, 330));
    addTitle_ = AddButton(panel, QStringLiteral("CommandKEISYOUop(8)"), QRect(2160, 1890, 450, 330),
                          QStringLiteral("+"));
    addTitle_->setToolTip(QStringLiteral("この敬称を敬称コンボボックスに追加します"));
    removeTitle_ = AddButton(panel, QStringLiteral("CommandKEISYOUop(9)"),
                             QRect(2670, 1890, 450, 330), QStringLiteral("-"));
    changeTitle1_ = AddButton(panel, QStringLiteral("CommandKEISYOUop(1)"),
                              QRect(kPanelLeft, 2400, kPanelInnerWidth, 400),
                              QStringLiteral("氏名1の敬称を変更"));
    changeTitle2_ = AddButton(panel, QStringLiteral("CommandKEISYOUop(2)"),
                              QRect(kPanelLeft, 2880, kPanelInnerWidth, 400),
                              QStringLiteral("氏名2の敬称を変更"));
    connect(addTitle_, &QPushButton::clicked, this, &HonorificTitles::AddTitle);
    connect(removeTitle_, &QPushButton::clicked, this, &HonorificTitles::RemoveTitle);
    // The number handed on is both the title to change and the index of the button in its object
    // name.
    connect(changeTitle1_, &QPushButton::clicked, this, [this] { ChangeTitles(1); });
    connect(changeTitle2_, &QPushButton::clicked, this, [this] { ChangeTitles(2); });
}

// Takes the numbers used in the object names, which have a gap between 2 and 8. Any other index
// gives a null pointer, so a caller must stay with 1, 2, 8 and 9 or test the result.
QPushButton* HonorificTitles::CommandKEISYOUop(int index) const {
    switch (index) {
        case 1:
            return changeTitle1_;
        case 2:
            return changeTitle2_;
        case 8:
            return addTitle_;
        case 9:
            return removeTitle_;
        default:
            return nullptr;
    }
}

void HonorificTitles::OpenTitlesPanel() { ShowPanel(panels_.PictureGSubMenu(kTitlesPanel)); }

void HonorificTitles::hidePanel() { panels_.PictureGSubMenu(kTitlesPanel)->hide(); }

// Looks only at box 0, which stands for both boxes as long as their lists are changed together.
// The comparison is exact, and the search runs from the end: in a list 様, 殿, 様 the text 様 gives
// position 2.
std::optional<int> HonorificTitles::listedPosition() const {
    const QComboBox& list = *titleBoxes_.ComboKEISYOU(0);
    for (int position = list.count() - 1; position >= 0; --position)
        if (list.itemText(position) == TextKEISYOUop->text()) return position;
    return std::nullopt;
}

void HonorificTitles::AddTitle() {
    const QString title = TextKEISYOUop->text();
    if (title.isEmpty()) {
        context_.dialogs.warn(QStringLiteral("追加する敬称を入力してください"),
                              window::kMainCaption);
        return;
    }
    // Position 0 counts as found too, since the test asks whether the optional holds a value and
    // not whether the position is other than zero.
    if (listedPosition()) {
        context_.dialogs.warn(QStringLiteral("すでに登録されています"), window::kMainCaption);
        return;
    }
    // Both lists get the title at their end. Their order must stay the same, because RemoveTitle
    // uses a position found in one list for both.
    for (int box = 0; box < 2; ++box)
        ChangeListKeepingText(*titleBoxes_.ComboKEISYOU(box),
                              [&title](QComboBox& list) { list.addItem(title); });
    context_.dialogs.inform(title + QStringLiteral(" を登録しました"), window::kMainCaption);
}

void HonorificTitles::RemoveTitle() {
    const QString title = TextKEISYOUop->text();
    if (title.isEmpty()) {
        context_.dialogs.warn(QStringLiteral("削除する敬称を入力してください"),
                              window::kMainCaption);
        return;
    }
    // Looked up once, before the loop. After the removal from box 0 a new search would find an
    // earlier duplicate or nothing, and box 1 would lose the wrong entry or none.
    const std::optional<int> position = listedPosition();
    if (!position) {
        context_.dialogs.warn(QStringLiteral("登録されていません"), window::kMainCaption);
        return;
    }
    for (int box = 0; box < 2; ++box)
        ChangeListKeepingText(*titleBoxes_.ComboKEISYOU(box),
                              [&position](QComboBox& list) { list.removeItem(*position); });
    context_.dialogs.inform(title + QStringLiteral(" を削除しました"), window::kMainCaption);
}

// Runs in a fixed order: check the input, ask, attach the bulk write, walk the records through the
// editor, empty the editor, detach, commit and report. All ways out before the walk leave the
// records as they are.
void HonorificTitles::ChangeTitles(int k) {
    const QString title = TextKEISYOUop->text();
    if (title.isEmpty()) {
        context_.dialogs.warn(QStringLiteral("変更する敬称を入力してください"),
                              window::kMainCaption);
        return;
    }
    const bool checkedOnly = OptionKEISYOUop[0]->isChecked();
    // Neither option is chosen when the panel is built, so it is possible that both are off; the
    // user then has to pick one first.
    if (!checkedOnly && !OptionKEISYOUop[1]->isChecked()) {
        context_.dialogs.warn(QStringLiteral("変更方式を選択して下さい"), window::kMainCaption);
        return;
    }
    if (!AskWithoutIcon(
            context_.dialogs,
            QStringLiteral("このグループの氏名%1の敬称の一括変更を実行しますか?").arg(k)))
        return;

    window::FileListBox& list = lists_.recordListBox();
    // The changed records take their places together, after their bytes are on the disk.
    platform::text::BulkWrite bulk(platform::text::WritePolicy::InsideFolder(context_.dataRoot));
    // From here on the editor has the address of a local object. A return added between this line
    // and the reset to nullptr would leave the editor with a dangling pointer.
    editing_.setBulkWrite(&bulk);
    visibleList_.walk(
        list,
        [checkedOnly](const QString& entry) {
            // With the first option only entries that begin with the unchecked mark are passed
            // over; an entry without any mark is changed as well.
            return !checkedOnly || !entry.startsWith(store::kUncheckedMark);
        },
        [&](int, const QString& entry) {
            // An entry whose file has gone loads nothing: the record on screen is another.
            if (editing_.currentRecordPath() != list.filePath(entry)) return;
            // The boxes count from 0 and the titles from 1, so title 2 is box 1.
            QComboBox& box = *titleBoxes_.ComboKEISYOU(k - 1);
            // Has to be read before the new text is set, since afterwards the two would always be
            // equal.
            const bool changes = box.currentText() != title;
            // Signals are not blocked here, unlike in the list changes above: the reaction of the
            // box is what saves the record when auto-save is on. If the box already shows 様 and
            // the new title is 様, there is no change to react to, and the call to SaveRecord below
            // stores the record.
            box.setEditText(title);
            // With auto-save the change itself has stored the record; a second write would
            // store the same bytes again.
            if (!changes || !editing_.autoSaveOn()) editing_.SaveRecord();
        });
    editing_.ClearRecord();
    // Detached before the commit, so that no later save of the editor can join a bulk write that
    // is finished.
    editing_.setBulkWrite(nullptr);
    if (!bulk.commit())
        ReportFailedEntries(context_.dialogs, QStringLiteral("変更"),
                            FileNamesOf(bulk.failedPaths()));
    {
        // The editor is empty, so no entry stands for it.
        const QSignalBlocker quiet(list);
        // Blocked so that the list does not report the cleared selection. The inner scope ends the
        // block before the panel is hidden and the message appears.
        list.setSelectedIndex(-1);
    }
    hidePanel();
    Tell(context_.dialogs, QStringLiteral("一括変更が完了しました"));
}

}  // namespace addressbook::groups
