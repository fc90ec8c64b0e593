#pragma once

namespace platform::system {

// Loads Qt's own Japanese translation, so that the standard buttons and dialogs of message
// boxes, input boxes and file dialogs read in Japanese (はい, いいえ, キャンセル ...). Call once
// at start, after the application object exists. False when the translation is not installed.
bool InstallQtJapaneseTranslation();

}  // namespace platform::system
