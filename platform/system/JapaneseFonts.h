#pragma once

#include <QStringList>

namespace platform::system {

// Makes the Windows Japanese font names that settings and layouts carry ("ＭＳ ゴシック",
// "ＭＳ Ｐ明朝", ...) resolve to the installed Japanese fonts of the same style, fixed-pitch to
// fixed-pitch and proportional to proportional. Without it they fall back to a font without
// Japanese glyphs. Call once at start, after the application object exists.
void InstallJapaneseFontSubstitutions();

// The installed family that text in `family` is drawn with: the family itself where it is
// installed, else its first installed substitute, else what the font system matches. Screen
// fonts are made with it because the font system tries an uninstalled family first, through its
// sorted fallback list, for every size and script, before it takes the substitute.
QString InstalledFamily(const QString& family);

// The installed font families that can show Japanese text, sorted, for the font box.
QStringList JapaneseFontFamilies();

}  // namespace platform::system
