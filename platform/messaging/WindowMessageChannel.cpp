#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <deque>

#include "platform/messaging/WindowMessageChannel.h"

namespace platform::messaging {
namespace {

constexpr std::chrono::milliseconds kPollInterval{50};
constexpr std::chrono::milliseconds kForegroundWait{2000};

LPCWSTR Wide(const QString& text) { return reinterpret_cast<LPCWSTR>(text.utf16()); }

HWND TopLevelWindow(const QString& caption) { return FindWindowW(nullptr, Wide(caption)); }

QString Caption(HWND window) {
    wchar_t text[256];
    const int length = GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return QString::fromWCharArray(text, length);
}

// Takes WM_COPYDATA sent to this program's top-level window with the caption and hands the
// text to the handler, one message at a time: a message that arrives while the handler runs (a
// handler may show a question, whose event loop lets sent messages in) waits for its turn. Its
// sender is answered at once then, as the window cannot hold it without stopping the handler.
class WindowMessageReceiver final : public MessageReceiver, public QAbstractNativeEventFilter {
  public:
    WindowMessageReceiver(QString caption, ReceiverHandlers handlers)
        : caption_(std::move(caption)), handlers_(std::move(handlers)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~WindowMessageReceiver() override {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        if (eventType != "windows_generic_MSG") return false;
        const MSG& msg = *static_cast<const MSG*>(message);
        if (msg.message != WM_COPYDATA || GetAncestor(msg.hwnd, GA_ROOT) != msg.hwnd ||
            Caption(msg.hwnd) != caption_)
            return false;
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(msg.lParam);
        std::optional<QString> text;
        if (data && data->lpData && data->cbData > 0 && data->cbData <= kMaxKeyMessageBytes)
            text = KeyMessageText(
                QByteArrayView(static_cast<const char*>(data->lpData), qsizetype(data->cbData)));
        *result = text ? TRUE : FALSE;
        if (text) {
            queue_.push_back(std::move(*text));
            runQueued();
        }
        return true;
    }

  private:
    void runQueued() {
        if (running_) return;
        running_ = true;
        while (!queue_.empty()) {
            const QString text = std::move(queue_.front());
            queue_.pop_front();
            if (handlers_.onKeyMessage) handlers_.onKeyMessage(text);
        }
        running_ = false;
    }

    QString caption_;
    ReceiverHandlers handlers_;
    std::deque<QString> queue_;
    bool running_ = false;
};

}  // namespace

SendResult WindowMessageChannel::SendKeyMessage(const QString& caption, const QString& text) {
    std::optional<QByteArray> payload = KeyMessagePayload(text);
    if (!payload) return SendResult::Refused;
    HWND target = TopLevelWindow(caption);
    if (!target) return SendResult::NoWindow;

    // The sender's main window goes with the message, as the companions' own senders do.
    HWND sender = nullptr;
    if (!ownCaption_.isEmpty())
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->title() == ownCaption_ && window->handle())
                sender = reinterpret_cast<HWND>(window->winId());

    COPYDATASTRUCT data{};
    data.dwData = 0;
    data.cbData = static_cast<DWORD>(payload->size());
    data.lpData = payload->data();
    // No time limit (the receiver may be asking the user a question) unless its window stops
    // answering altogether; a window that ends while handling it makes the send fail.
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender),
                             reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, UINT_MAX, &answer))
        return SendResult::Broken;
    return SendResult::Delivered;
}

bool WindowMessageChannel::FindWindow(const QString& caption) {
    return TopLevelWindow(caption) != nullptr;
}

SendResult WindowMessageChannel::BringToFront(const QString& caption) {
    HWND target = TopLevelWindow(caption);
    if (!target) return SendResult::NoWindow;
    if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
    SetForegroundWindow(target);
    const QDeadlineTimer deadline(kForegroundWait);
    while (GetForegroundWindow() != target) {
        if (deadline.hasExpired()) return SendResult::Refused;
        QThread::msleep(static_cast<unsigned long>(kPollInterval.count()));
    }
    return SendResult::Delivered;
}

bool WindowMessageChannel::WaitForWindow(const QString& caption, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (!FindWindow(caption)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(static_cast<unsigned long>(kPollInterval.count()));
    }
    return true;
}

std::unique_ptr<MessageReceiver> WindowMessageChannel::Listen(const QString& caption,
                                                              ReceiverHandlers handlers) {
    // Another program's window with the caption would be the one that senders find.
    if (HWND existing = TopLevelWindow(caption)) {
        DWORD process = 0;
        GetWindowThreadProcessId(existing, &process);
        if (process != GetCurrentProcessId()) return nullptr;
    }
    ownCaption_ = caption;
    return std::make_unique<WindowMessageReceiver>(caption, std::move(handlers));
}

}  // namespace platform::messaging
