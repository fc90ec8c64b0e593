/*
 * Finds the desktop's web browser and starts it with a URL. Open chains the steps: xdg-mime names
 * the desktop entry, its file is located, the Exec value is read and split into words, and the URL
 * is put among them. A step that fails gives an empty result, which the next ones pass on until
 * Open returns false. Nothing is kept between calls.
 */
#include "platform/system/WebBrowser.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace platform::system {
namespace {

// The Exec value as the desktop-entry format stores it: a string with the escapes \s \n \t \r
// and \\, then words where double quotes group and \" \` \$ \\ stand for their character.
QStringList ExecWords(const QString& exec) {
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != u'\\' || i + 1 == exec.size()) {
            value += exec[i];
            continue;
        }
        const QChar next = exec[++i];
        if (next == u's')
            value += u' ';
        else if (next == u'n')
            value += u'\n';
        else if (next == u't')
            value += u'\t';
        else if (next == u'r')
            value += u'\r';
        else if (next == u'\\')
            value += u'\\';
        else
            value += u'\\', value += next;
    }
    // Quoting is read from the unescaped value: inside quotes, four stored backslashes are two by
    // now and become one here.
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < value.size() &&
                       QStringLiteral("\"`$\\").contains(value[i + 1])) {
                word += value[++i];
            } else {
                word += c;
            }
        } else if (c == u'"') {
            // Setting inWord here lets an empty pair of quotes yield an empty word.
            quoted = inWord = true;
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord) words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An unclosed quote makes the whole value malformed, so no partial command is returned.
    if (quoted) return {};
    if (inWord) words.append(word);
    return words;
}

// The value of the Exec key of the entry's [Desktop Entry] group, as stored.
QString ExecValue(const QString& entryFile) {
    QFile file(entryFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inEntryGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group header sets the flag anew, so Exec keys of other groups, such as desktop
        // actions, are passed over.
        if (line.startsWith(u'['))
            inEntryGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inEntryGroup && line.startsWith(QStringLiteral("Exec")) &&
                 line.mid(4).trimmed().startsWith(u'='))
            return line.mid(line.indexOf(u'=') + 1).trimmed();
    }
    return {};
}

}  // namespace

QString WebBrowser::DesktopEntryId() {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/http")});
    // The answer takes some 50 ms; the wait is long only so that a loaded machine still gets the
    // browser rather than the fallback.
    if (!query.waitForFinished(15000)) {
        // Also reached when xdg-mime could not be started. The second wait lets a killed process
        // end before its QProcess is destroyed.
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
    const QString id = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    // The id is looked up as a file name below the applications folders, so one with a slash is
    // refused.
    return id.endsWith(QStringLiteral(".desktop")) && !id.contains(u'/') ? id : QString();
}

QString WebBrowser::DesktopEntryFile(const QString& id) {
    if (id.isEmpty()) return {};
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
}

QStringList WebBrowser::CommandLineFor(const QString& exec, const QUrl& url) {
    const QStringList words = ExecWords(exec);
    if (words.isEmpty()) return {};
    // The first word is the program and is taken as it stands; field codes are replaced only in
    // later words.
    QStringList line{words.first()};
    bool placed = false;
    for (const QString& word : words.mid(1)) {
        if (word == QStringLiteral("%u") || word == QStringLiteral("%U") ||
            word == QStringLiteral("%f") || word == QStringLiteral("%F")) {
            // The file codes get a plain path for a local URL; a web address stays a URL even
            // there.
            const bool file = word.endsWith(u'f') || word.endsWith(u'F');
            line.append(file && url.isLocalFile() ? url.toLocalFile()
                                                  : url.toString(QUrl::FullyEncoded));
            placed = true;
            continue;
        }
        // The other field codes (icon, name, entry file, deprecated ones) give nothing here.
        QString argument;
        // "100%%" becomes "100%", and "--name=%c" becomes "--name=" because an unknown code loses
        // both its characters.
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word[i] != u'%') {
                argument += word[i];
            } else if (i + 1 < word.size() && word[++i] == u'%') {
                argument += u'%';
            }
        }
        // Drops a word like "%i" that leaves nothing, but keeps an argument that was written as
        // empty quotes.
        if (!argument.isEmpty() || !word.startsWith(u'%')) line.append(argument);
    }
    if (!placed) line.append(url.toString(QUrl::FullyEncoded));
    return line;
}

bool WebBrowser::Open(const QUrl& url) {
    const QString file = DesktopEntryFile(DesktopEntryId());
    if (file.isEmpty()) return false;
    const QStringList line = CommandLineFor(ExecValue(file), url);
    if (line.isEmpty()) return false;
    // The words are passed as separate arguments without a shell, and the detached browser
    // outlives this program.
    return QProcess::startDetached(line.first(), line.mid(1));
}

}  // namespace platform::system
