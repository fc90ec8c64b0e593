#include "tests/addressbook/companions/Companions.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "platform/system/SystemShell.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

using platform::system::JoinPath;

Companions::Companions(QString programFolder, const QString& appDataFolder,
                       const QString& runtimeFolder)
    : programFolder_(std::move(programFolder)),
      appData_("XDG_CONFIG_HOME", QFile::encodeName(appDataFolder)),
      runtime_("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder)) {}

void Companions::install(const QString& baseName, const QList<QStringList>& script) const {
    const QString target = JoinPath(programFolder_, platform::system::ProgramFileName(baseName));
    // QFile::copy does not overwrite an existing file, so a copy from an earlier install has to go
    // first.
    QFile::remove(target);
    QFile::copy(QStringLiteral(COMPANION_PROGRAM), target);
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner);
    QFile file(JoinPath(programFolder_, baseName + QStringLiteral(".script")));
    if (!file.open(QIODevice::WriteOnly)) return;
    for (const QStringList& action : script) file.write(action.join(u'\t').toUtf8() + '\n');
}

QList<QStringList> Companions::log(const QString& baseName) const {
    QFile file(JoinPath(programFolder_, baseName + QStringLiteral(".log")));
    QList<QStringList> entries;
    // A log that does not exist yet counts as empty, so waitForEnd can poll before the program has
    // written anything.
    if (!file.open(QIODevice::ReadOnly)) return entries;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) entries.append(QString::fromUtf8(line).split(u'\t'));
    return entries;
}

bool Companions::waitForEnd(const QString& baseName, int runs) const {
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        // The log grows from run to run, so waiting for a second run takes runs = 2.
        if (log(baseName).count(QStringList{"end"}) >= runs) return true;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return false;
}

QString Cp932Hex(const QString& text) { return QString::fromLatin1(Cp932(text).toHex()); }

}  // namespace testsupport
