#include "bench/BenchServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>

#include <cstdlib>
#include <iostream>

namespace bench {

using platform::system::JoinPath;

FolderShell::FolderShell(const QString& root, const QString& programName)
    : program_(JoinPath(JoinPath(root, QStringLiteral("program")), programName)),
      appData_(JoinPath(root, QStringLiteral("appdata"))),
      desktop_(JoinPath(root, QStringLiteral("desktop"))),
      drive_(JoinPath(root, QStringLiteral("drive/"))) {
    for (const QString& folder : {program_, appData_, desktop_, drive_}) QDir().mkpath(folder);
}

bool FolderShell::startProgram(const QString&, const QStringList&, const QString&) { return false; }

bool FolderShell::openWithHandler(const QString&) {
    ++opened_;
    return true;
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    beforeQuit();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
