// The floor of the address book's start-up: a bare Qt window with a list, shown at once. With
// SUITE_QUIT_WHEN_SHOWN set it ends after its first paint, as the address book then does.
#include <QApplication>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/widgets/QuitWhenShown.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::widgets::QuitWhenFirstShownIfAsked();
    QWidget window;
    window.resize(800, 600);
    auto* list = new QListWidget(&window);
    for (int entry = 1; entry <= 20; ++entry) list->addItem(QStringLiteral("■  名前%1").arg(entry));
    (new QVBoxLayout(&window))->addWidget(list);
    window.show();
    return app.exec();
}
