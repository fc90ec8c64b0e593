/*
 * Tests the way a document takes to the web browser: the desktop's settings name an entry, its
 * Exec line becomes a program with arguments, and that program is started with the document. The
 * fixture builds a small desktop in a temporary folder, with two entries, a list of defaults and a
 * shell script as the browser, and points the XDG variables at it. The script records its
 * arguments in a file, which opened() waits for and reads.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

#include "platform/system/DesktopSystemShell.h"
#include "platform/system/WebBrowser.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

using platform::system::WebBrowser;
using testsupport::TempFolder;

namespace {

TEST(WebBrowser, TheUrlTakesThePlaceOfTheExecLinesFieldCode) {
    const QUrl manual = QUrl::fromLocalFile(QStringLiteral("/usr/lib/kumohane/説明 書.htm"));
    const QString encoded = manual.toString(QUrl::FullyEncoded);
    // %u and %U take the encoded URL, %f the plain local path, and a line without a field code
    // gets the URL at its end. %i disappears, %c leaves nothing behind "--name=", and %% is one
    // percent sign. Escapes are undone twice, first for the entry's text and then inside quotes:
    // \\" becomes \" and then a bare quote, while \s becomes a space that separates "sh" from
    // "-c". An empty line or an unclosed quote gives no command.
    const struct {
        const char* exec;
        QStringList line;
    } rows[] = {
        {"firefox-esr %u", {"firefox-esr", encoded}},
        {"/usr/bin/chromium --new-window %U", {"/usr/bin/chromium", "--new-window", encoded}},
        {"epiphany", {"epiphany", encoded}},
        {"viewer %f", {"viewer", "/usr/lib/kumohane/説明 書.htm"}},
        {"\"/opt/My Browser/run\" --icon %i --name=%c %u",
         {"/opt/My Browser/run", "--icon", "--name=", encoded}},
        {"run \"a \\\\\"b\\\\\" c\" 100%% %u", {"run", "a \"b\" c", "100%", encoded}},
        {"sh\\s-c %u", {"sh", "-c", encoded}},
        {"", {}},
        {"broken \"quote %u", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WebBrowser::CommandLineFor(QString::fromUtf8(row.exec), manual), row.line)
            << row.exec;
}

// A desktop with a registered browser and an editor that took text/html: the HTML document goes
// to the browser, which the desktop's handler of web addresses names.
class RegisteredBrowser : public ::testing::Test {
  protected:
    void SetUp() override {
        // Writes each argument on a line of its own into bin/browser.opened, so the test sees
        // where one argument ends and the next begins.
        temp.write("bin/browser", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.opened\"\n");
        QFile::setPermissions(temp.file("bin/browser"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        temp.write(
            "data/applications/test-browser.desktop",
            ("[Desktop Entry]\nType=Application\nName=Browser\nExec=" + temp.file("bin/browser") +
             " --new-tab %u\nMimeType=x-scheme-handler/http;text/html;\n")
                .toUtf8());
        // The command "false" opens nothing, so a document sent to the editor by its type would
        // never show up in the browser's file.
        temp.write("data/applications/test-editor.desktop",
                   "[Desktop Entry]\nType=Application\nName=Editor\nExec=false %f\n"
                   "MimeType=text/html;text/plain;\n");
        temp.write("config/mimeapps.list",
                   "[Default Applications]\nx-scheme-handler/http=test-browser.desktop\n"
                   "text/html=test-editor.desktop\n");
        temp.write("rupina.htm", "<html></html>");
    }
    // What the browser was given, once it has written it whole (its last line ends).
    QString opened() const {
        // The browser runs on its own, so its file is polled every 20 milliseconds. After 30
        // seconds whatever is there is returned, and the caller's comparison fails.
        QDeadlineTimer deadline(30000);
        QByteArray lines;
        while (!(lines = temp.read("bin/browser.opened")).endsWith('\n') && !deadline.hasExpired())
            QThread::msleep(20);
        return QString::fromUtf8(lines);
    }

    // Has to stay ahead of the variables: members are built in the order they are declared, and
    // the initializers below call temp.file().
    TempFolder temp;
    ScopedVariable config{"XDG_CONFIG_HOME", temp.file("config").toUtf8()};
    // The folder "none" is not created, so the machine's own entries and defaults are not found
    // there.
    ScopedVariable configDirs{"XDG_CONFIG_DIRS", temp.file("none").toUtf8()};
    ScopedVariable data{"XDG_DATA_HOME", temp.file("data").toUtf8()};
    ScopedVariable dataDirs{"XDG_DATA_DIRS", temp.file("none").toUtf8()};
    ScopedVariable desktop{"XDG_CURRENT_DESKTOP"};
};

TEST_F(RegisteredBrowser, TheHandlerOfWebAddressesOpensTheHtmlDocument) {
    EXPECT_EQ(WebBrowser::DesktopEntryId(), QStringLiteral("test-browser.desktop"));
    platform::system::DesktopSystemShell shell;
    ASSERT_TRUE(shell.openWithHandler(temp.file("rupina.htm")));
    EXPECT_EQ(opened(), QStringLiteral("--new-tab\n") +
                            QUrl::fromLocalFile(temp.file("rupina.htm")).toString() + u'\n');
}

TEST_F(RegisteredBrowser, WithoutABrowserNothingIsStarted) {
    // Both the default and the entry have to go, since the entry's MimeType line alone still
    // offers the browser for http addresses. The editor that remains claims only text types.
    temp.write("config/mimeapps.list", "[Default Applications]\n");
    QFile::remove(temp.file("data/applications/test-browser.desktop"));
    EXPECT_EQ(WebBrowser::DesktopEntryId(), QString());
    EXPECT_FALSE(WebBrowser::Open(QUrl::fromLocalFile(temp.file("rupina.htm"))));
}

}  // namespace
