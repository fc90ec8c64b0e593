#pragma once

#include <QDialog>

#include <functional>
#include <utility>

#include "platform/dialogs/Dialogs.h"

namespace testsupport {

// Dialogs that answer every question by a rule and cancel every other dialog, for the helper
// programs the tests start, which have no test to script their answers.
class AnsweringDialogs : public platform::dialogs::Dialogs {
  public:
    using Answer = platform::dialogs::Answer;
    using Message = platform::dialogs::Message;

    explicit AnsweringDialogs(std::function<Answer(const Message&)> rule)
        : rule_(std::move(rule)) {}

    Answer showMessage(const Message& message) override {
        return message.buttons == platform::dialogs::MessageButtons::Ok ? Answer::Ok
                                                                        : rule_(message);
    }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString chooseFileToOpen(const QString&, const QString&,
                             const QList<platform::dialogs::FileFilter>&) override {
        return QString();
    }
    QString chooseFileToSave(const QString&, const QString&,
                             const QList<platform::dialogs::FileFilter>&) override {
        return QString();
    }
    int runModal(QDialog&) override { return QDialog::Rejected; }

  private:
    std::function<Answer(const Message&)> rule_;
};

}  // namespace testsupport
