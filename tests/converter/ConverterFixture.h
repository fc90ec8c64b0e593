#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "converter/Converter.h"
#include "tests/support/FakeSystemShell.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"

class QWidget;

namespace convertertest {

// Scripted dialogs that also run a test's check whenever a message box is shown, to see the
// window as the user sees it behind the box.
class ConverterDialogs : public testsupport::ScriptedDialogs {
  public:
    std::function<void()> whenMessageShown;
    Answer showMessage(const Message& message) override {
        if (whenMessageShown) whenMessageShown();
        return ScriptedDialogs::showMessage(message);
    }
};

// The converter's real window over a temporary data root (the fake shell's drive root), with
// scripted dialogs and the application's clipboard.
class ConverterTest : public ::testing::Test {
  protected:
    ConverterTest();

    // Creates the converter and runs its load step.
    void start();
    converter::Form1& form() { return converter_->form(); }
    converter::Converter& program() { return *converter_; }

    QString dataRoot() const { return shell.drive; }
    QString groupFolder(int group) const;
    // Writes the address book's settings file with the names of data 1, data 2, … (the other
    // lines empty), in the work folder the converter takes at its start.
    void writeDataFieldNames(const QStringList& names) const;
    // Writes a record file with the given lines (cp932, CR LF after each) into a group folder.
    void writeRecord(int group, const QString& fileName, const QStringList& lines) const;
    // The record files of a group folder, in name order.
    QStringList recordFiles(int group) const;
    QByteArray fileBytes(const QString& path) const;

    // What a person does on the window.
    void click(QWidget* widget);
    void dropFile(QWidget* widget, const QString& path);
    void hover(QWidget* widget);

    // The messages shown so far, as texts.
    QStringList messages() const { return dialogs.messageTexts(); }

    testsupport::TempFolder temp;
    testsupport::FakeSystemShell shell;
    ConverterDialogs dialogs;

  private:
    std::unique_ptr<converter::Converter> converter_;
};

// The lines of a record file the import writes: the given fields (from field 0, the rest empty),
// the header after field 11, the memo lines and the end marker; a comma of a field as "#$%&".
QStringList ImportedLines(QStringList fields, const QStringList& memoLines = {QString()});

// Code page 932 bytes of lines, each ended by CR LF.
QByteArray Cp932Lines(const QStringList& lines);

}  // namespace convertertest
