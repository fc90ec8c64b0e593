/*
 * Maps the Japanese font names of Windows to installed fonts and tells which installed family a
 * name ends up with. The table is entered into Qt's application-wide substitution list, and
 * InstalledFamily reads that list back, so its answers for the table's names depend on the entries
 * having been made first. JapaneseFontFamilies reads the font database alone and needs no such
 * order.
 */
#include "platform/system/JapaneseFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace platform::system {
namespace {

struct Substitution {
    const char* windowsName;  // UTF-8
    // In order of preference: InstalledFamily takes the first one that is installed.
    const char* installedFamilies[2];
};

// The IPA fonts come first; the Noto CJK families serve machines that have those instead.
constexpr Substitution kSubstitutions[] = {
    {"ＭＳ ゴシック", {"IPAGothic", "Noto Sans Mono CJK JP"}},
    {"MS Gothic", {"IPAGothic", "Noto Sans Mono CJK JP"}},
    {"ＭＳ Ｐゴシック", {"IPAPGothic", "Noto Sans CJK JP"}},
    {"MS PGothic", {"IPAPGothic", "Noto Sans CJK JP"}},
    {"MS UI Gothic", {"IPAPGothic", "Noto Sans CJK JP"}},
    {"メイリオ", {"IPAPGothic", "Noto Sans CJK JP"}},
    {"Meiryo", {"IPAPGothic", "Noto Sans CJK JP"}},
    {"游ゴシック", {"IPAPGothic", "Noto Sans CJK JP"}},
    {"Yu Gothic", {"IPAPGothic", "Noto Sans CJK JP"}},
    {"ＭＳ 明朝", {"IPAMincho", "Noto Serif CJK JP"}},
    {"MS Mincho", {"IPAMincho", "Noto Serif CJK JP"}},
    {"ＭＳ Ｐ明朝", {"IPAPMincho", "Noto Serif CJK JP"}},
    {"MS PMincho", {"IPAPMincho", "Noto Serif CJK JP"}},
    {"游明朝", {"IPAPMincho", "Noto Serif CJK JP"}},
    {"Yu Mincho", {"IPAPMincho", "Noto Serif CJK JP"}},
};

}  // namespace

void InstallJapaneseFontSubstitutions() {
    for (const Substitution& substitution : kSubstitutions) {
        // Qt adds these to the substitutes a name already has and skips those already listed, so a
        // repeated call changes nothing.
        QFont::insertSubstitutions(QString::fromUtf8(substitution.windowsName),
                                   {QString::fromUtf8(substitution.installedFamilies[0]),
                                    QString::fromUtf8(substitution.installedFamilies[1])});
    }
}

QString InstalledFamily(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    // The font database keeps substitutes in lower case; the installed spelling is returned.
    const auto spelling = [&installed](const QString& name) {
        for (const QString& entry : installed)
            if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
        return QString();
    };
    if (const QString own = spelling(family); !own.isEmpty()) return own;
    // With only the Noto fonts installed, "MS Gothic" finds nothing for itself or for IPAGothic,
    // then returns "Noto Sans Mono CJK JP".
    for (const QString& substitute : QFont::substitutes(family))
        if (const QString found = spelling(substitute); !found.isEmpty()) return found;
    return QFontInfo(QFont(family)).family();
}

QStringList JapaneseFontFamilies() {
    QStringList families;
    // Private families belong to the system's own interface and are not meant to be chosen by
    // users.
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
        if (!QFontDatabase::isPrivateFamily(family)) families.append(family);
    families.sort(Qt::CaseInsensitive);
    return families;
}

}  // namespace platform::system
