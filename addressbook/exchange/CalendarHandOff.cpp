/*
 * Hands the newest history entry to the calendar and runs the bar from which the user sends it.
 * Opening the bar stores who asked as a property of the send button; pressing that button reads it
 * back and picks one of two ways: start the calendar program and address its fixed caption, or
 * address the asking window by its own caption. Either way the record is written to a work folder
 * file first, and a key message then tells the receiver to fetch it.
 */
#include "addressbook/exchange/CalendarHandOff.h"

#include <QColor>
#include <QFileInfo>
#include <QLabel>

#include "addressbook/exchange/CompanionLaunch.h"
#include "addressbook/exchange/ExchangeFiles.h"
#include "addressbook/exchange/KeyCommands.h"
#include "addressbook/exchange/PrintMenuTable.h"
#include "addressbook/window/AppContext.h"
#include "addressbook/window/FailedEntries.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/HistoryBox.h"
#include "addressbook/window/PictureButton.h"
#include "addressbook/window/ToolbarCommands.h"
#include "addressbook/window/WindowFront.h"
#include "addressbook/window/WindowSurfaces.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/messaging/MessageChannel.h"
#include "platform/widgets/Twips.h"
#include "store/DataFolders.h"

namespace addressbook::exchange {
namespace {

using namespace platform::dialogs;
using platform::widgets::TwipsRect;
namespace button = window::design::button;

// The send button keeps the caption of the window that asked here.
constexpr char kTagProperty[] = "Tag";
const QColor kBarColour(0xFF, 0xF0, 0xC0);

}  // namespace

// Builds the bar hidden and without a position, since OpenSelectionBar places it. The toolbar
// commands capture `this`, so this object has to stay in place for as long as the toolbar can run
// them.
CalendarHandOff::CalendarHandOff(window::WindowSurfaces& surfaces, window::WindowFront& front,
                                 const window::HistoryBox& history,
                                 const window::AppContext& context,
                                 window::ToolbarCommands& toolbar,
                                 platform::messaging::MessageChannel& channel)
    : surfaces_(surfaces), front_(front), history_(history), context_(context), channel_(channel) {
    PictureSelect = new QWidget(&surfaces_.windowSurface());
    PictureSelect->setObjectName(QStringLiteral("PictureSelect"));
    surfaces_.createTitleBar(window::design::titleBar::kSelectionBar, PictureSelect, QRect(),
                             QString(), kBarColour);
    surfaces_.createCommandButton(button::kToCalendar, PictureSelect, TwipsRect(120, 120, 720, 720),
                                  QStringLiteral("右ボタンでクリックすると連続して登録できます"),
                                  QStringLiteral("x-office-calendar-symbolic"),
                                  QStringLiteral("ソラメへ"));
    surfaces_.createCommandButton(button::kBarClose, PictureSelect, TwipsRect(960, 120, 720, 720),
                                  QStringLiteral("閉じる"), QStringLiteral("window-close-symbolic"),
                                  QStringLiteral("閉じる"));
    PictureSelect->hide();
    toolbar.setCommand(button::kToCalendar,
                       [this](Qt::MouseButton pressed) { SendToCalendar(pressed); });
    toolbar.setCommand(button::kBarClose, [this](Qt::MouseButton) { PictureSelect->hide(); });
}

void CalendarHandOff::OpenSelectionBar(const QString& requester) {
    surfaces_.hidePages();
    // The bar takes whatever band the toolbar has at this moment. The title label is sized from
    // the bar's own rect(), so it has to come second.
    PictureSelect->setGeometry(surfaces_.toolbarBand());
    surfaces_.LabelVVer(window::design::titleBar::kSelectionBar)
        ->setGeometry(PictureSelect->rect());
    PictureSelect->show();
    PictureSelect->raise();
    // An empty requester is stored too and overwrites that of an earlier opening; otherwise the
    // next record would still go to the former window.
    surfaces_.CommandOp(button::kToCalendar)->setProperty(kTagProperty, requester);
    front_.restore();
}

void CalendarHandOff::OpenSelectionBarForAsker() {
    const std::optional<QString> requester =
        ReadFirstLine(store::WorkFilePath(context_.workFolder, kRequesterFile));
    // Without the caption of the window that asked there is nobody to send to.
    if (requester && !requester->isEmpty()) OpenSelectionBar(*requester);
}

void CalendarHandOff::SendToCalendar(Qt::MouseButton button) {
    if (history_.historyCount() == 0) {
        context_.dialogs.showMessage(
            {QStringLiteral("画面左のリストから、ソラメに登録する氏名を選択してから、"
                            "このボタンをクリックして下さい"),
             window::kMainCaption});
        return;
    }
    // The file has to be written before deliver() runs, because the key message carries no record,
    // only the command to take one. A failed write leaves the bar open for another try.
    const QString path = store::WorkFilePath(context_.workFolder, kSelectedRecordFile);
    if (!WriteSelectedRecord(path, history_.historyEntry(0)).written) {
        context_.dialogs.warn(window::ExchangeFileNotWrittenText(path), window::kMainCaption);
        return;
    }
    // The bar closes before the question in askToSend(), so after a left click it stays closed
    // even when the user cancels there.
    if (button != Qt::RightButton) PictureSelect->hide();

    // `button` is also the parameter here, but a name before `::` is looked up only among
    // namespaces, types and templates, so it still finds the alias.
    const QString requester =
        surfaces_.CommandOp(button::kToCalendar)->property(kTagProperty).toString();
    if (requester.isEmpty()) {
        if (offerWhenMissing(kCalendarProgram)) return;
        if (!startCalendar(kCalendarProgram) || !askToSend()) return;
        // The calendar may have been closed while the question was open, so its window is looked
        // up again and the program started once more if it is gone.
        if (!channel_.FindWindow(kCalendarCaption) && !startCalendar(kCalendarProgram)) return;
        deliver(kCalendarCaption, button);
    } else {
        if (offerWhenMissing(kAskingCalendarProgram)) return;
        // An asking window is not started from here: when its caption is no longer found, the
        // sending ends without a message.
        if (!askToSend() || !channel_.FindWindow(requester)) return;
        deliver(requester, button);
    }
}

bool CalendarHandOff::offerWhenMissing(const QString& program) {
    if (QFileInfo(PlainCommandLine(program, context_.shell.programFolder()).program).isFile())
        return false;
    OfferInstallation(context_.shell, context_.dialogs,
                      {CalendarInstallOfferText(), kCalendarInstallOfferTitle,
                       MessageIcon::Exclamation, MessageButtons::YesNo, Answer::Yes});
    // True even after a Yes, as the installation is not waited for and the caller has to stop.
    return true;
}

bool CalendarHandOff::startCalendar(const QString& program) {
    const CommandLine line = PlainCommandLine(program, context_.shell.programFolder());
    context_.shell.startProgram(line.program, line.arguments, line.workingFolder);
    if (channel_.WaitForWindow(kCalendarCaption, windowWait_)) return true;
    context_.dialogs.showMessage({QStringLiteral("ソラメの画面が表示されませんでした。\r\n"
                                                 "ソラメを起動してから、もう一度送ってください。"),
                                  window::kMainCaption, MessageIcon::Exclamation});
    return false;
}

bool CalendarHandOff::askToSend() {
    return context_.dialogs.showMessage({QStringLiteral("ソラメにアドレスデータを送ります"),
                                         QStringLiteral("アドレスデータを送る"), MessageIcon::None,
                                         MessageButtons::OkCancel, Answer::Ok}) == Answer::Ok;
}

void CalendarHandOff::deliver(const QString& caption, Qt::MouseButton button) {
    channel_.BringToFront(caption);
    // The stroke comes from the address book's own key table: F12 with Shift, sent as the text
    // "123_1".
    channel_.SendKeyMessage(caption, KeyMessageText(KeyStrokeOf(KeyCommand::TakeIncomingRecord)));
    if (button != Qt::RightButton) return;
    front_.bringToFront();
}

}  // namespace addressbook::exchange
