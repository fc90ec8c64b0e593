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
    for (const auto& [windowsName, installed] : cases)
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(windowsName))).family(), installed)
            << windowsName;
}

TEST(JapaneseFonts, FamiliesAreThoseThatCanShowJapanese) {
    const QStringList families = JapaneseFontFamilies();
    for (const char* family : {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"})
        EXPECT_TRUE(families.contains(family)) << family;
    EXPECT_FALSE(families.contains("DejaVu Sans"));
}

}  // namespace
