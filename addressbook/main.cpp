#include <QApplication>

#include "addressbook/window/Form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    addressbook::window::Form1 form;
    form.show();
    return app.exec();
}
