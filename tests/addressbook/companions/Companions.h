#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "tests/support/ScopedVariable.h"

namespace testsupport {

// The companion stand-ins of Companion.cpp in a program folder. The programs started during
// the life of this object find their work folder under `appDataFolder` and their message
// sockets under `runtimeFolder`, as the address book does when it runs on the same folders.
//
//   Companions companions(shell.program, shell.appData, runtime.path());
//   companions.install("orubi", {{"write", "ynoC.sys", Hex(...)}, {"send", "{caller}", "120_1"}});
//   ... the address book starts orubi ...
//   ASSERT_TRUE(companions.waitForEnd("orubi"));
//   EXPECT_EQ(companions.log("orubi")[0], (QStringList{"start", "ルピナ[Kumohaneアプリ]>>>"}));
class Companions {
  public:
    Companions(QString programFolder, const QString& appDataFolder, const QString& runtimeFolder);

    // Puts the stand-in into the program folder under the companion's name, with the script
    // it runs (see Companion.cpp).
    void install(const QString& baseName, const QList<QStringList>& script = {}) const;

    // The log entries of every run of that companion, oldest first.
    QList<QStringList> log(const QString& baseName) const;

    // Runs this thread's event loop (so that a receiver here can answer) until the log of the
    // companion holds `runs` "end" entries. False after 20 seconds.
    bool waitForEnd(const QString& baseName, int runs = 1) const;

  private:
    QString programFolder_;
    ScopedVariable appData_;
    ScopedVariable runtime_;
};

// The hex of the code page 932 bytes of a text, as the scripts and logs carry file contents.
QString Cp932Hex(const QString& text);

}  // namespace testsupport
