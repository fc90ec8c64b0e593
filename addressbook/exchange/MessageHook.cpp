/*
 * Turns texts and raise requests that arrive under the main window's caption into key commands and
 * window moves. A text passes through the label, and a change of the label is what calls the key
 * handler. The handlers capture this object, which owns the receiver and ends it in
 * RemoveMessageHook.
 */
#include "addressbook/exchange/MessageHook.h"

#include <QLabel>

#include "addressbook/exchange/KeyCommandHandler.h"
#include "addressbook/window/WindowFront.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/messaging/MessageChannel.h"

namespace addressbook::exchange {
namespace {

const QString kLabelAtRest = QStringLiteral("SEND");

}  // namespace

const QString MessageHook::kNoChannelMessage = QStringLiteral(
    "連携ソフトとの通信に使うフォルダを作成できませんでした\r\n"
    "連携ソフトからの操作は受け付けられません");

MessageHook::MessageHook(window::WindowFront& front, platform::dialogs::Dialogs& dialogs,
                         platform::messaging::MessageChannel& channel, KeyCommandHandler& keys)
    : front_(front), dialogs_(dialogs), channel_(channel), keys_(keys) {}

// Defined here because deleting the receiver needs its full type, which the header only declares.
MessageHook::~MessageHook() = default;

void MessageHook::InstallMessageHook() {
    platform::messaging::ReceiverHandlers handlers;
    handlers.onKeyMessage = [this](const QString& text) {
        setLabelSend(text);
        // Resting at "SEND" lets a repeated "123_1" count as a change again; setLabelSend would
        // otherwise drop it as equal. The reset itself also reaches OnKeyMessage.
        setLabelSend(kLabelAtRest);
    };
    handlers.onRaise = [this] {
        front_.restore();
        front_.bringToFront();
    };
    receiver_ = channel_.Listen(window::kMainCaption, std::move(handlers));
    // Another window that receives under the caption is no failure of the channel.
    if (!receiver_ && !channel_.FindWindow(window::kMainCaption))
        dialogs_.warn(kNoChannelMessage, window::kMainCaption);
}

void MessageHook::RemoveMessageHook() { receiver_.reset(); }

void MessageHook::setLabelSend(const QString& text) {
    if (front_.keyMessageLabel() == text) return;
    front_.setKeyMessageLabel(text);
    keys_.OnKeyMessage(front_.keyMessageLabel());
}

}  // namespace addressbook::exchange
