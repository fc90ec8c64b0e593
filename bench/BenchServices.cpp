/*
 * Lets benchmarks drive the programs' real windows without a person or a display. The dialogs
 * return ready answers and keep the last message, the runner creates the application that the
 * windows live under, and StartConverter needs that application to exist because it passes on its
 * clipboard. A set-up failure goes to standard error and ends the process with status 1.
 */
#include "bench/BenchServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

namespace bench {

// A box with only an OK button never reaches the `answer` callback. The text is stored first, so
// it is kept for both kinds of box.
AnsweringDialogs::Answer AnsweringDialogs::showMessage(const Message& message) {
    lastMessage_ = message.text;
    return message.buttons == platform::dialogs::MessageButtons::Ok ? Answer::Ok : answer(message);
}

std::optional<QString> AnsweringDialogs::askText(const QString&, const QString&, const QString&) {
    return std::nullopt;
}

QString AnsweringDialogs::chooseFileToOpen(const QString&, const QString&,
                                           const QList<platform::dialogs::FileFilter>&) {
    return QString();
}

QString AnsweringDialogs::chooseFileToSave(const QString&, const QString&,
                                           const QList<platform::dialogs::FileFilter>&) {
    return savePath;
}

int AnsweringDialogs::runModal(QDialog&) { return QDialog::Rejected; }

void FailSetUp(const QString& error) {
    std::cerr << "cannot prepare the benchmark: " << error.toStdString() << '\n';
    std::exit(1);
}

int RunWindowBenchmarks(int argc, char* argv[], const std::function<void()>& beforeQuit) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Qt chooses its platform plugin while the QApplication is constructed, so the variable has to
    // be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    beforeQuit();
    benchmark::Shutdown();
    return 0;
}

std::unique_ptr<converter::Converter> StartConverter(platform::system::SystemShell& shell,
                                                     platform::dialogs::Dialogs& dialogs) {
    auto program =
        std::make_unique<converter::Converter>(shell, dialogs, *QGuiApplication::clipboard());
    const QString error = program->start();
    if (!error.isEmpty()) FailSetUp(QStringLiteral("the converter did not start: ") + error);
    program->form().show();
    return program;
}

}  // namespace bench
