/*
 * Builds the window with its helpers and routes icon clicks and drops to them. The helpers share
 * one form and one set of paths, so both are created before them. Construction only wires things
 * up; start() must follow to load the window.
 */
#include "converter/Converter.h"

#include "converter/ActionIcon.h"
#include "converter/ConverterStart.h"
#include "converter/IconHover.h"

namespace converter {

Converter::Converter(platform::system::SystemShell& shell, platform::dialogs::Dialogs& dialogs,
                     QClipboard& clipboard)
    : shell_(shell),
      form_(std::make_unique<Form1>()),
      groups_(*form_, paths_),
      progress_(*form_),
      reading_(*form_),
      export_(*form_, groups_, progress_, reading_, shell, dialogs),
      import_(*form_, groups_, progress_, reading_, dialogs, clipboard),
      documents_(paths_, shell, dialogs) {
    new IconHover(*form_);  // owned by the form
    QObject::connect(form_->Image1[0], &ActionIcon::clicked, form_.get(),
                     [this] { documents_.OpenConverterManual(); });
    QObject::connect(form_->Image1[1], &ActionIcon::clicked, form_.get(),
                     [this] { export_.OpenExportOptions(); });
    QObject::connect(form_->Image1[2], &ActionIcon::clicked, form_.get(),
                     [this] { documents_.WriteImportTemplate(); });
    QObject::connect(form_->Image1[3], &ActionIcon::clicked, form_.get(),
                     [this] { import_.ImportClipboard(); });
    // Only the first dropped file is imported. The list has at least one entry, since ActionIcon
    // does not emit the signal for an empty one.
    QObject::connect(form_->Image1[3], &ActionIcon::filesDropped, form_.get(),
                     [this](const QStringList& paths) { import_.ImportCsvFile(paths.first()); });
}

QString Converter::start() {
    const QString error = ConverterStart(*form_, groups_, shell_, paths_);
    // Runs after ConverterStart, which receives paths_, and is skipped when that reports an error.
    if (error.isEmpty()) reading_.load(paths_.workFolder);
    return error;
}

}  // namespace converter
