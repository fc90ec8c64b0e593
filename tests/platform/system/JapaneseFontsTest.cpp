/*
 * Checks that Windows font names lead to installed Japanese fonts and that the family list holds
 * only fonts able to show Japanese. The expected names are fixed, so the IPA fonts and DejaVu Sans
 * must be installed where this runs.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

#include "platform/system/JapaneseFonts.h"

using namespace platform::system;

namespace {

TEST(JapaneseFonts, WindowsFontNamesResolveToTheInstalledJapaneseFontOfTheirStyle) {
    InstallJapaneseFontSubstitutions();
    const std::pair<const char*, const char*> cases[] = {
        {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ 明朝", "IPAMincho"},     {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"MS UI Gothic", "IPAPGothic"},
    };
    // QFontInfo reports the family really used; QFont::family() would just repeat the requested
    // name.
    for (const auto& [windowsName, installed] : cases)
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(windowsName))).family(), installed)
            << windowsName;
}

TEST(JapaneseFonts, AFontNameResolvesToTheInstalledFamilyThatDrawsIt) {
    InstallJapaneseFontSubstitutions();
    const std::pair<const char*, const char*> cases[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"IPAMincho", "IPAMincho"},
        {"dejavu sans", "DejaVu Sans"},
    };
    // "dejavu sans" comes back as "DejaVu Sans": the lookup ignores case and answers with the
    // installed spelling.
    for (const auto& [name, installed] : cases)
        EXPECT_EQ(InstalledFamily(QString::fromUtf8(name)).toStdString(), installed) << name;
    // A name with no installed substitute draws with what the font system matches.
    const QString unknown = QStringLiteral("No Such Family");
    EXPECT_EQ(InstalledFamily(unknown), QFontInfo(QFont(unknown)).family());
}

TEST(JapaneseFonts, FamiliesAreThoseThatCanShowJapanese) {
    const QStringList families = JapaneseFontFamilies();
    for (const char* family : {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"})
        EXPECT_TRUE(families.contains(family)) << family;
    // This font is installed but has no Japanese letters, so it shows that the list is filtered.
    EXPECT_FALSE(families.contains("DejaVu Sans"));
}

}  // namespace
