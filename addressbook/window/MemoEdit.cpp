#include "addressbook/window/MemoEdit.h"

namespace addressbook::window {

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab and Shift+Tab move the focus on, as in every other field; they type no TAB.
    setTabChangesFocus(true);
}

QString MemoEdit::text() const { return toPlainText().replace(u'\n', QStringLiteral("\r\n")); }

void MemoEdit::setText(const QString& text) {
    if (text == this->text()) return;
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
}

}  // namespace addressbook::window
