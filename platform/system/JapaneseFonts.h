#pragma once

#include <QStringList>

namespace platform::system {

// Makes the Windows Japanese font names that settings and layouts carry ("ＭＳ ゴシック",
// "ＭＳ Ｐ明朝", ...) resolve to the installed Japanese fonts of the same style, fixed-pitch to
// fixed-pitch and proportional to proportional. Without it they fall back to a font without
// Japanese glyphs. Call once at start, after the application object exists.
void InstallJapaneseFontSubstitutions();

// The installed font families that can show Japanese text, sorted, for the font box.
QStringList JapaneseFontFamilies();

}  // namespace platform::system
