#include "converter/CsvExport.h"

#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "converter/ConverterDocuments.h"
#include "converter/CsvLayout.h"
#include "converter/ExportRecordReader.h"
#include "converter/Form1.h"
#include "converter/GroupView.h"
#include "converter/ProgressBar.h"
#include "converter/ReadingField.h"
#include "converter/VCardRecord.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/pictures/PictureFile.h"
#include "platform/system/SystemShell.h"
#include "platform/system/UndecodableFileNames.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace converter {
namespace {

using platform::dialogs::Answer;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;

const QString kSaveTitle = QStringLiteral("CSVファイルにデータを保存");
const QString kCrLf = QStringLiteral("\r\n");
constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";

bool IsVCard(ExportFormat format) {
    return format == ExportFormat::VCard30 || format == ExportFormat::VCard21;
}

// A file name that does not decode is listed with replacement characters, a name of no file.
bool LeadsToNoFile(const QString& folder, const QString& entry) {
    return entry.contains(QChar::ReplacementCharacter) &&
           !QFileInfo::exists(platform::system::JoinPath(folder, entry));
}

}  // namespace

const QList<platform::dialogs::FileFilter>& ExportFileTypes() {
    static const QList<platform::dialogs::FileFilter> types{
        {QStringLiteral("CSV (Shift-JIS)"), QStringLiteral("*.csv")},
        {QStringLiteral("CSV UTF-8 (BOM付き)"), QStringLiteral("*.csv")},
        {QStringLiteral("vCard 3.0 (UTF-8)"), QStringLiteral("*.vcf")},
        {QStringLiteral("vCard 2.1 (Shift-JIS・携帯電話向け)"), QStringLiteral("*.vcf")},
    };
    return types;
}

CsvExport::CsvExport(Form1& form, GroupView& groups, ProgressBar& progress,
                     const ReadingFieldChoice& reading, platform::system::SystemShell& shell,
                     platform::dialogs::Dialogs& dialogs)
    : form_(form),
      groups_(groups),
      progress_(progress),
      reading_(reading),
      shell_(shell),
      dialogs_(dialogs) {
    for (int option = 0; option < 2; ++option)
        connect(form_.OptionOutput[option], &QRadioButton::clicked, this,
                [this, option] { choice_ = option; });
    connect(form_.CommandOutPut[0], &QPushButton::clicked, this, [this] {
        form_.PictureOutPut->hide();
        ExportCsv();
    });
    connect(form_.CommandOutPut[1], &QPushButton::clicked, form_.PictureOutPut, &QWidget::hide);
}

void CsvExport::OpenExportOptions() {
    // The export reads the group again when it starts; here a list read as empty is read once
    // more, in case records came in since.
    if (groups_.entryCount() == 0) groups_.RefreshGroupSummary();
    if (groups_.entryCount() == 0) {
        dialogs_.inform(QStringLiteral("このグループにはデータの登録がありません\r\n"
                                       "バックアップを中止します"),
                        kConverterCaption);
        return;
    }
    form_.TextCsvTitle->setText(groups_.groupName());
    form_.PictureOutPut->show();
    form_.PictureOutPut->raise();
    form_.CommandOutPut[0]->setFocus();
}

std::optional<QByteArray> CsvExport::fileBytes(ExportFormat format, ExportRecordReader& records,
                                               bool& namesLeftOut) {
    const bool vCard = IsVCard(format);
    QString text = vCard ? QString() : HeaderLine() + kCrLf;
    // The lines in code page 932 are built from the files' bytes wherever they allow it.
    QByteArray bytes;
    if (format == ExportFormat::CsvCp932) bytes = platform::text::EncodeCp932(text).bytes;
    const QStringList entries = groups_.entries();
    const qsizetype count = entries.size();
    for (qsizetype i = 0; i < count; ++i) {
        progress_.set(double(i) / double(count));
        const QString& entry = entries[i];
        if (choice_ == 1 && entry.startsWith(store::kUncheckedMark)) continue;
        if (format == ExportFormat::CsvCp932) {
            if (records.appendCp932Line(entry, bytes)) {
                bytes += "\r\n";
                continue;
            }
        } else if (const std::optional<store::Record> record = records.read(entry)) {
            if (vCard) {
                const QImage picture =
                    platform::pictures::ReadStoredPicture(groups_.picturePath(entry))
                        .value_or(QImage());
                bytes += VCardOfRecord(
                    *record, picture, reading_.field(),
                    format == ExportFormat::VCard30 ? VCardVersion::V30 : VCardVersion::V21);
            } else {
                AppendDataLine(text, *record);
                text += kCrLf;
            }
            continue;
        }
        if (!LeadsToNoFile(groups_.groupFolder(), entry)) return std::nullopt;
        namesLeftOut = true;
    }
    if (format == ExportFormat::CsvUtf8) return kUtf8Bom.toByteArray() + text.toUtf8();
    return bytes;
}

void CsvExport::ExportCsv() {
    const QString proposed =
        platform::system::JoinPath(shell_.desktopFolder(), form_.TextCsvTitle->text());
    const platform::dialogs::SaveChoice choice =
        dialogs_.chooseFileAndTypeToSave(kSaveTitle, proposed, ExportFileTypes());
    if (choice.path.isEmpty()) return;
    const ExportFormat format = ExportFormat(std::clamp(choice.filter, 0, 3));
    QString path = choice.path;
    // A phone takes a card file by its extension; a CSV file keeps the name as chosen.
    if (IsVCard(format) && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".vcf");
    if (QFileInfo::exists(path)) {
        const Answer answer = dialogs_.showMessage(
            {path + QStringLiteral(" は存在します。\r\n置き換えますか?"), kSaveTitle,
             MessageIcon::Exclamation, MessageButtons::YesNo, Answer::No});
        if (answer != Answer::Yes) return;
    }

    // Records may have come or gone since the list was read; the sizes wait for the export,
    // which reads every file whole.
    groups_.RefreshEntries();
    progress_.start();
    ExportRecordReader records(groups_.groupFolder(),
                               platform::text::WritePolicy::InsideFolder(groups_.dataRoot()));
    // The file is written whole at the end, so that a failure leaves no half file behind.
    bool namesLeftOut = false;
    const std::optional<QByteArray> bytes = fileBytes(format, records, namesLeftOut);
    // Files the export upgraded to the current layout have grown; files it left unread (the
    // unchecked ones, or those after a failure) are measured by a reading of their own.
    if (bytes && records.filesRead() == groups_.entryCount())
        groups_.ShowGroupSummary(records.bytesRead());
    else
        groups_.RefreshGroupSummary();
    if (!bytes || platform::text::WriteFileAtomically(path, *bytes,
                                                      platform::text::WritePolicy::ChosenByUser(),
                                                      platform::text::Durability::Synced) !=
                      platform::text::WriteOutcome::Written) {
        progress_.hide();
        dialogs_.warn(QStringLiteral("ファイルに書き込めません"), kSaveTitle);
        return;
    }
    if (namesLeftOut) {
        QStringList names = platform::system::UndecodableFileNames(groups_.groupFolder());
        if (choice_ == 1)
            names.removeIf(
                [](const QString& name) { return name.startsWith(store::kUncheckedMark); });
        dialogs_.warn(store::UndecodableNamesText(QStringLiteral("エクスポート"), names),
                      kConverterCaption);
    }
    dialogs_.inform(path + QStringLiteral("\r\nエクスポート完了"), QStringLiteral("エクスポート"));
    progress_.hide();
    // A card file is for a phone or a mail program, which take it from the folder.
    if (!IsVCard(format)) OpenDocument(shell_, dialogs_, path);
}

}  // namespace converter
