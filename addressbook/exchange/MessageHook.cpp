#include "addressbook/exchange/MessageHook.h"

#include <QLabel>

#include "addressbook/exchange/KeyCommandHandler.h"
#include "addressbook/window/WindowFront.h"
#include "platform/messaging/MessageChannel.h"

namespace addressbook::exchange {
namespace {

const QString kLabelAtRest = QStringLiteral("SEND");

}  // namespace

MessageHook::MessageHook(window::WindowFront& front, platform::messaging::MessageChannel& channel,
                         KeyCommandHandler& keys)
    : front_(front), channel_(channel), keys_(keys) {}

MessageHook::~MessageHook() = default;

void MessageHook::InstallMessageHook() {
    platform::messaging::ReceiverHandlers handlers;
    handlers.onKeyMessage = [this](const QString& text) {
        setLabelSend(text);
        setLabelSend(kLabelAtRest);
    };
    handlers.onRaise = [this] {
        front_.restore();
        front_.bringToFront();
    };
    receiver_ = channel_.Listen(window::kMainCaption, std::move(handlers));
}

void MessageHook::RemoveMessageHook() { receiver_.reset(); }

void MessageHook::setLabelSend(const QString& text) {
    if (front_.keyMessageLabel() == text) return;
    front_.setKeyMessageLabel(text);
    keys_.OnKeyMessage(front_.keyMessageLabel());
}

}  // namespace addressbook::exchange
