// The floor of the address book's start-up: a bare Qt window with a list, shown at once. With
// SUITE_QUIT_WHEN_SHOWN set it ends after its first paint, as the address book then does.
//   bare_list_window [FOLDER]
// With a folder, its entries are read through opendir/readdir before the window is shown: the
// floor of the start-up that lists that folder (a bare window plus readdir); the count of
// entries is the window's caption.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "bench/Floors.h"
#include "platform/widgets/QuitWhenShown.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::widgets::QuitWhenFirstShownIfAsked();
    QWidget window;
    if (argc > 1)
        window.setWindowTitle(
            QString::number(bench::ReadDirNames(QFile::decodeName(argv[1])).size()));
    window.resize(800, 600);
    auto* list = new QListWidget(&window);
    for (int entry = 1; entry <= 20; ++entry) list->addItem(QStringLiteral("■  名前%1").arg(entry));
    (new QVBoxLayout(&window))->addWidget(list);
    window.show();
    return app.exec();
}
