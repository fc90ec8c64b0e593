#pragma once

#include <QPlainTextEdit>

namespace addressbook::window {

// A multi-line edit field whose text, as the rest of the program sees it, separates lines
// with CR LF. Setting the text it already holds changes nothing and raises nothing.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MemoEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
};

}  // namespace addressbook::window
