/*
 * Lays out a folder tree under the test's root and answers start and open requests from preset
 * flags, noting each request.
 */
#include "tests/support/FakeSystemShell.h"

#include <QDir>

namespace testsupport {

using platform::system::JoinPath;

FakeSystemShell::FakeSystemShell(const QString& root, const QString& programName)
    : program(programName.isEmpty()
                  ? JoinPath(root, QStringLiteral("program"))
                  : JoinPath(JoinPath(root, QStringLiteral("program")), programName)),
      appData(JoinPath(root, QStringLiteral("appdata"))),
      desktop(JoinPath(root, QStringLiteral("desktop"))),
      drive(JoinPath(root, QStringLiteral("drive/"))) {
    // mkpath creates missing parents as well and accepts folders that exist, so several shells can
    // share one root.
    for (const QString& folder : {program, appData, desktop, drive}) QDir().mkpath(folder);
}

bool FakeSystemShell::startProgram(const QString& programName, const QStringList& arguments,
                                   const QString& workingFolder) {
    // Recorded before the answer, so a start scripted to fail is listed too.
    started.append({programName, arguments, workingFolder});
    return startSucceeds;
}

bool FakeSystemShell::openWithHandler(const QString& target) {
    opened.append(target);
    return openSucceeds;
}

}  // namespace testsupport
