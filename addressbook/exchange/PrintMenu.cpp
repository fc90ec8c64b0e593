/*
 * Builds the print page from the entry table and carries out an entry when the mouse is released
 * on its icon or caption. eventFilter passes the entry's index to RunPrintMenuEntry, which settles
 * the record selection, writes the exchange files and only then calls runAction. runAction prints
 * through the print jobs or starts a program, and reports a missing one so that its installation
 * can be offered. The selection is held by reference and read again in runAction, so it must be
 * set before that call.
 */
#include "addressbook/exchange/PrintMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "addressbook/exchange/CompanionLaunch.h"
#include "addressbook/exchange/ExchangeFiles.h"
#include "addressbook/exchange/IncomingData.h"
#include "addressbook/exchange/KeyCommands.h"
#include "addressbook/exchange/PrintMenuTable.h"
#include "addressbook/window/AppContext.h"
#include "addressbook/window/FailedEntries.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/PictureButton.h"
#include "addressbook/window/PrintJobs.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordList.h"
#include "addressbook/window/RecordOnScreen.h"
#include "addressbook/window/ToolbarCommands.h"
#include "addressbook/window/VisibleList.h"
#include "addressbook/window/WindowFront.h"
#include "addressbook/window/WindowSurfaces.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/messaging/MessageChannel.h"
#include "platform/widgets/Twips.h"
#include "store/DataFolders.h"
#include "store/Record.h"

namespace addressbook::exchange {
namespace {

using namespace platform::dialogs;
using platform::widgets::TwipsRect;
using platform::widgets::TwipsToPixels;
using window::PrintSelection;

// The delivery-note entry is told by a key message that its record is ready.
constexpr int kDeliveryNoteEntry = 16;
constexpr int kLookupEntry = 28;

const QRect kPage = TwipsRect(0, 0, 11850, 7650);
const QRect kTitleBar = TwipsRect(0, 0, 11850, 720);
const QRect kBackButton = TwipsRect(10920, 0, 720, 720);
const QRect kInnerPanel = TwipsRect(75, 900, 11700, 6630);
// The boxes on the inner panel, in the order of their headings.
const QRect kBoxes[] = {
    TwipsRect(240, 240, 5400, 1620),   TwipsRect(240, 2040, 5400, 2220),
    TwipsRect(240, 4440, 5400, 1020),  TwipsRect(6000, 240, 5400, 1020),
    TwipsRect(6000, 1440, 5400, 2220),
};
// Inside a box: the heading, then one row per entry.
constexpr int kHeadingHeight = 300, kFirstRowTop = 420, kRowHeight = 600, kIconSide = 480,
              kCaptionGap = 120;
// The lookup icon on the record sheet, between the label "〒" and the postal code.
const QRect kLookupIcon = TwipsRect(600, 45, 450, 330);

const QColor kPageColour(0xF0, 0xFF, 0xF0);
const QColor kTitleColour(0x30, 0x50, 0x30);

// Shift, Ctrl and Alt count, alone or together; other flags, such as the one for keypad keys, do
// not.
bool ModifierHeld(Qt::KeyboardModifiers modifiers) {
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace

PrintMenu::PrintMenu(window::WindowSurfaces& surfaces, window::RecordOnScreen& record,
                     window::PrintSelection& printSelection, window::AppContext& context,
                     window::RecordList& list, window::VisibleList& visibleList,
                     window::RecordEditing& editing, window::ToolbarCommands& toolbar,
                     window::PrintJobs& jobs, platform::messaging::MessageChannel& channel,
                     IncomingData& incoming)
    : surfaces_(surfaces),
      record_(record),
      printSelection_(printSelection),
      context_(context),
      list_(list),
      visibleList_(visibleList),
      editing_(editing),
      toolbar_(toolbar),
      jobs_(jobs),
      channel_(channel),
      incoming_(incoming) {
    // Needs the references bound above: the page is made through surfaces_, and the lookup icon
    // goes onto the record sheet, which must exist by now.
    buildPage();
}

// Table indexes have gaps, so the maps are searched without inserting: 1 gives nullptr, while 28
// gives the lookup icon although it is not on the page.
window::PictureButton* PrintMenu::CommandNApp(int index) const {
    auto found = icons_.find(index);
    return found == icons_.end() ? nullptr : found->second;
}

// Gives nullptr for 28 too, because the lookup entry is created without a caption label.
QLabel* PrintMenu::LabelNApp(int index) const {
    auto found = captions_.find(index);
    return found == captions_.end() ? nullptr : found->second;
}

QLabel* PrintMenu::LabelN(int box) const {
    auto found = headings_.find(box);
    return found == headings_.end() ? nullptr : found->second;
}

void PrintMenu::buildPage() {
    PictureN = new QWidget;
    surfaces_.addPage(PictureN, QStringLiteral("PictureN"));
    PictureN->setGeometry(kPage);
    PictureN->setAutoFillBackground(true);
    QPalette palette = PictureN->palette();
    palette.setColor(QPalette::Window, kPageColour);
    PictureN->setPalette(palette);

    surfaces_.createTitleBar(window::design::titleBar::kPrintPage, PictureN, kTitleBar,
                             QStringLiteral("　各種印刷"), kTitleColour);
    window::PictureButton* back = surfaces_.createCommandButton(
        window::design::button::kPrintBack, PictureN, kBackButton, QStringLiteral("戻る"),
        QStringLiteral("go-previous-symbolic"), QStringLiteral("戻る"));
    back->setCaptionColour(Qt::white);

    PictureN2 = new QWidget(PictureN);
    PictureN2->setObjectName(QStringLiteral("PictureN2"));
    PictureN2->setGeometry(kInnerPanel);
    // Headings and kBoxes are matched by position, so a further heading needs its own rectangle in
    // kBoxes, or the loop would read past the array.
    for (int box = 0; box < static_cast<int>(kPrintBoxHeadings.size()); ++box) {
        const QRect& place = kBoxes[box];
        auto* frame = new QFrame(PictureN2);
        frame->setObjectName(QStringLiteral("Shape1(%1)").arg(box));
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(place);
        auto* heading = new QLabel(kPrintBoxHeadings[box], PictureN2);
        heading->setObjectName(QStringLiteral("LabelN(%1)").arg(box));
        heading->setGeometry(place.x() + TwipsToPixels(120), place.y() + TwipsToPixels(60),
                             place.width() - TwipsToPixels(240), TwipsToPixels(kHeadingHeight));
        headings_[box] = heading;
    }
    // Counts the rows used so far in each box; a box starts at 0 on first access, and table order
    // decides which entry stands higher.
    std::map<int, int> rowsInBox;
    for (const PrintMenuEntry& entry : PrintMenuEntries()) {
        if (entry.box < 0) continue;
        const QRect& box = kBoxes[entry.box];
        // A box for n entries is 420 + 600 * n twips high: three entries start at 420, 1020 and
        // 1620 inside a height of 2220. Adding an entry to a box therefore means enlarging its
        // rectangle in kBoxes.
        const QRect row = TwipsRect(240, kFirstRowTop + kRowHeight * rowsInBox[entry.box]++,
                                    kIconSide, kIconSide);
        const QRect icon = row.translated(box.topLeft());
        createIcon(entry, PictureN2, icon);
        auto* caption = new QLabel(entry.caption, PictureN2);
        caption->setObjectName(QStringLiteral("LabelNApp(%1)").arg(entry.index));
        // QRect::right() is the last column inside the rectangle, so 1 is added before the gap.
        const int left = icon.right() + 1 + TwipsToPixels(kCaptionGap);
        caption->setGeometry(left, icon.y(), box.right() - left, icon.height());
        caption->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal, so captions get their mouse releases through the same
        // filter as the icons.
        caption->installEventFilter(this);
        captions_[entry.index] = caption;
    }
    surfaces_.createHighlightShape(window::design::shape::kPrintPage, PictureN2);
    // The loop skipped this entry because its box is -1. Its icon belongs to the record sheet and
    // so stays usable while the page is hidden. The table must keep entry 28, since the result is
    // dereferenced unchecked.
    createIcon(*FindPrintMenuEntry(kLookupEntry), &surfaces_.recordSheet(), kLookupIcon);
}

window::PictureButton* PrintMenu::createIcon(const PrintMenuEntry& entry, QWidget* surface,
                                             const QRect& place) {
    // The picture depends on the program name alone: 18 and 19 get the printer, while 5, which can
    // also print inside, gets the program picture.
    const QString iconName = entry.program.isEmpty() ? QStringLiteral("document-print-symbolic")
                                                     : QStringLiteral("system-run-symbolic");
    auto* icon = new window::PictureButton(entry.index, iconName, entry.tooltip, surface);
    icon->setObjectName(QStringLiteral("CommandNApp(%1)").arg(entry.index));
    icon->setGeometry(place);
    icon->setToolTip(entry.tooltip);
    connect(icon, &window::PictureButton::hovered, this,
            [this, icon] { toolbar_.ShowHighlight(*icon); });
    icon->installEventFilter(this);
    icons_[entry.index] = icon;
    return icon;
}

// Sees the events of icons and captions before the widgets do. Leaving a widget only hides the
// highlight and lets the event go on; a button release is used up here by returning true, whether
// or not it ran an entry.
bool PrintMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave) {
        toolbar_.HideHighlight();
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease) return false;
    // The cast holds because the filter is installed on icons and caption labels only.
    auto* widget = static_cast<QWidget*>(watched);
    const auto* release = static_cast<QMouseEvent*>(event);
    // As with a click, releasing the button off the control gives it up.
    if (!widget->rect().contains(release->position().toPoint())) return true;
    if (auto* icon = qobject_cast<window::PictureButton*>(widget)) {
        // With a modifier held no entry runs; on the lookup icon the release instead reads the
        // last lookup result again.
        if (ModifierHeld(release->modifiers())) {
            if (icon->index() == kLookupEntry) incoming_.RereadLookupResult();
        } else {
            toolbar_.HideHighlight();
            // An icon accepts any mouse button and hands it on, because the lookup treats the left
            // one differently from the rest.
            RunPrintMenuEntry(icon->index(), release->button());
        }
        return true;
    }
    // A caption is found by its pointer and runs for the left button only; modifiers are not
    // looked at here.
    for (const auto& [index, caption] : captions_)
        if (caption == widget && release->button() == Qt::LeftButton)
            RunPrintMenuEntry(index, Qt::LeftButton);
    return true;
}

void PrintMenu::ShowPage() {
    PictureN->move(0, 0);
    PictureN->show();
    PictureN->raise();
}

void PrintMenu::HidePage() { PictureN->hide(); }

// An unknown index, Cancel or a failed write ends the run early: nothing is started and the page
// stays as it was. Entry 28 takes this path too, so a lookup also writes the outgoing record.
void PrintMenu::RunPrintMenuEntry(int index, Qt::MouseButton button) {
    const PrintMenuEntry* entry = FindPrintMenuEntry(index);
    if (!entry) return;
    // Stays in force for the answer No and for entries that do not ask, such as 22.
    PrintSelection selection = PrintSelection::ShownRecord;
    if (AsksWhichRecords(index)) {
        const Answer answer = context_.dialogs.showMessage(
            {WhichRecordsQuestion(), window::kMainCaption, MessageIcon::Question,
             MessageButtons::YesNoCancel, Answer::Yes});
        if (answer == Answer::Cancel) return;
        if (answer == Answer::Yes) {
            selection = PrintSelection::CheckedRecords;
            // A sorted list on screen takes precedence, and its entries are written to a file of
            // their own. If it is empty, the selection remains CheckedRecords and that file is
            // left alone.
            if (visibleList_.sortedListShown() && visibleList_.count() > 0) {
                selection = PrintSelection::CheckedSortedEntries;
                const QString path = store::WorkFilePath(context_.workFolder, kSortedSelectionFile);
                if (!WriteSortedSelection(path, visibleList_.entries()).written)
                    return warnNotWritten(path);
            }
        }
    }
    // Set only after the sorted selection was written, so a failure there leaves the previous
    // value. A failure of the outgoing record below comes after the change.
    printSelection_ = selection;
    const QString path = store::WorkFilePath(context_.workFolder, kOutgoingRecordFile);
    if (!WriteOutgoingRecord(path, selection, list_.currentGroup(), editing_.recordOnScreen())
             .written)
        return warnNotWritten(path);
    const QString programFolder = context_.shell.programFolder();
    // Changes the current folder of the whole process, and it is not set back here, so later
    // relative paths start from the program folder.
    QDir::setCurrent(programFolder);
    // False comes only from a companion or lookup program that is not there. The exchange files
    // are already written then, and the page closes whatever the user answers.
    if (!runAction(*entry, button))
        OfferInstallation(context_.shell, context_.dialogs,
                          {InstallOfferText(entry->tooltip), window::kMainCaption,
                           MessageIcon::None, MessageButtons::YesNo, Answer::Yes});
    HidePage();
}

void PrintMenu::warnNotWritten(const QString& path) {
    context_.dialogs.warn(window::ExchangeFileNotWrittenText(path), window::kMainCaption);
}

// True means that the file exists and its start was requested; the outcome of the start is not
// reported.
bool PrintMenu::startCompanion(const PrintMenuEntry& entry) {
    const CommandLine line = CompanionCommandLine(entry, context_.shell.programFolder());
    if (!QFileInfo(line.program).isFile()) return false;
    context_.shell.startProgram(line.program, line.arguments, line.workingFolder);
    return true;
}

bool PrintMenu::runAction(const PrintMenuEntry& entry, Qt::MouseButton button) {
    switch (entry.action) {
        case PrintMenuAction::StartCompanion:
            if (!startCompanion(entry)) return false;
            if (entry.index == kDeliveryNoteEntry) {
                // The caption addresses the delivery-note window. The text sent is "123_1", the
                // same message that makes the address book take an incoming record.
                channel_.BringToFront(kDeliveryNoteCaption);
                channel_.SendKeyMessage(
                    kDeliveryNoteCaption,
                    KeyMessageText(KeyStrokeOf(KeyCommand::TakeIncomingRecord)));
            }
            return true;
        case PrintMenuAction::StartOrPrintA4Address:
            // A missing program is no failure here: the heading is printed inside instead, so
            // entry 5 never leads to an install offer.
            if (!startCompanion(entry)) jobs_.PrintA4Address();
            return true;
        case PrintMenuAction::PrintLabelSheet:
            jobs_.PrintLabelSheet();
            return true;
        case PrintMenuAction::PrintDataOrList:
            // Reads the value RunPrintMenuEntry has just stored; the list job receives it as well,
            // to tell checked records from sorted entries.
            if (window::MeansCheckedRecords(printSelection_))
                jobs_.PrintRecordList(printSelection_);
            else
                jobs_.PrintDataSheet();
            return true;
        case PrintMenuAction::PostalCodeLookup: {
            record_.focusField(store::Record::PostalCode, window::FieldCursor::Keep);
            // Built apart from startCompanion because the argument depends on the field's text and
            // the mouse button. The focus has moved to the postal code even if the program turns
            // out to be missing.
            const CommandLine line = LookupCommandLine(
                context_.shell.programFolder(), window::kMainCaption,
                record_.fieldText(store::Record::PostalCode), button == Qt::LeftButton);
            if (!QFileInfo(line.program).isFile()) return false;
            context_.shell.startProgram(line.program, line.arguments, line.workingFolder);
            return true;
        }
    }
    // Each case above returns, so only a value outside the enumeration gets here.
    return true;
}

}  // namespace addressbook::exchange
