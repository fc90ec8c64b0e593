#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace addressbook::finding {

// A keyword of the search box or of the condition check: one or two parts, each tried in its
// eight forms (platform::text::KeywordVariants) against text that is never converted.
class SearchKeyword {
  public:
    // The box's text with every full-width space replaced by a half-width one, as the box then
    // shows it.
    static QString WithHalfWidthSpaces(QStringView text);

    // `text` as WithHalfWidthSpaces gives it: part 1 is the text before the first space, part 2
    // everything after it; without a space both parts are the whole text.
    explicit SearchKeyword(QStringView text);

    // Both parts are empty.
    bool isEmpty() const { return first_.typed.isEmpty() && second_.typed.isEmpty(); }
    // A form of part 1 and a form of part 2 occur in `text`; an empty part occurs in any
    // non-empty text and in no empty one.
    bool foundIn(QStringView text) const;

  private:
    struct Part {
        QString typed;
        // The distinct forms, so that a form that comes out alike is searched once.
        QStringList forms;
    };
    static Part MakePart(QStringView typed);
    static bool Occurs(const Part& part, QStringView text);

    Part first_;
    Part second_;
    bool sameParts_ = false;
};

}  // namespace addressbook::finding
