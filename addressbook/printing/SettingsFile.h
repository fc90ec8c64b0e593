#pragma once

#include <QString>
#include <QStringList>

#include "addressbook/printing/SettingsHost.h"
#include "platform/dialogs/Dialogs.h"
#include "store/FieldNames.h"

class QComboBox;

namespace addressbook::printing {

class SettingsPage;

using store::kSettingsFileName;
inline constexpr int kSettingsLineCount = 42;

// The settings file "add13.ini" in the work folder.
QString SettingsFilePath(const QString& workFolder);

// Fills the page and the state the host keeps for the other parts of the window from the
// settings file. Every line is tolerated: a missing file keeps every initial value, a missing or
// unusable line leaves its setting as it was, and reading goes on with the next line.
void LoadSettings(SettingsPage& page, SettingsHost& host, const QString& path);

// The 42 lines of the settings file for the page and the host's state.
QStringList SettingsLines(const SettingsPage& page, const SettingsHost& host);

// Writes the settings file whole. The program ends in any case after it; a file that cannot be
// written, or characters that code page 932 cannot hold, are told to the user.
void SaveSettings(const SettingsPage& page, const SettingsHost& host, const QString& path,
                  platform::dialogs::Dialogs& dialogs);

// Replaces the list of one title box by `titles` and shows the first of them; for the host's
// setHonorificTitles, which applies it to both title boxes.
void ReplaceHonorificTitles(QComboBox& titleBox, const QStringList& titles);

}  // namespace addressbook::printing
