#pragma once

#include <QString>

#include <memory>

#include "converter/ConverterDocuments.h"
#include "converter/ConverterPaths.h"
#include "converter/CsvExport.h"
#include "converter/CsvImport.h"
#include "converter/Form1.h"
#include "converter/GroupView.h"
#include "converter/ProgressBar.h"
#include "converter/ReadingField.h"

class QClipboard;

namespace converter {

// The converter program: its window and the behaviour behind it, wired to the window's
// controls, over the services it is given.
class Converter {
  public:
    Converter(platform::system::SystemShell& shell, platform::dialogs::Dialogs& dialogs,
              QClipboard& clipboard);

    // The window's load step; the error that keeps the converter from starting, or an empty
    // text.
    QString start();

    Form1& form() { return *form_; }
    const ConverterPaths& paths() const { return paths_; }
    GroupView& groups() { return groups_; }

  private:
    platform::system::SystemShell& shell_;
    ConverterPaths paths_;
    std::unique_ptr<Form1> form_;
    GroupView groups_;
    ProgressBar progress_;
    ReadingFieldChoice reading_;
    CsvExport export_;
    CsvImport import_;
    ConverterDocuments documents_;
};

}  // namespace converter
