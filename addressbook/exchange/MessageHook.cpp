#include "addressbook/exchange/MessageHook.h"

#include <QLabel>

#include "addressbook/exchange/KeyCommandHandler.h"
#include "addressbook/window/Form1.h"
#include "platform/messaging/MessageChannel.h"

namespace addressbook::exchange {
namespace {

const QString kLabelAtRest = QStringLiteral("SEND");

}  // namespace

MessageHook::MessageHook(window::Form1& form, platform::messaging::MessageChannel& channel,
                         KeyCommandHandler& keys)
    : form_(form), channel_(channel), keys_(keys) {}

MessageHook::~MessageHook() = default;

void MessageHook::InstallMessageHook() {
    platform::messaging::ReceiverHandlers handlers;
    handlers.onKeyMessage = [this](const QString& text) {
        setLabelSend(text);
        setLabelSend(kLabelAtRest);
    };
    handlers.onRaise = [this] {
        form_.showNormal();
        form_.raise();
        form_.activateWindow();
    };
    receiver_ = channel_.Listen(window::kMainCaption, std::move(handlers));
}

void MessageHook::RemoveMessageHook() { receiver_.reset(); }

void MessageHook::setLabelSend(const QString& text) {
    if (form_.LabelSEND->text() == text) return;
    form_.LabelSEND->setText(text);
    keys_.OnKeyMessage(form_.LabelSEND->text());
}

}  // namespace addressbook::exchange
