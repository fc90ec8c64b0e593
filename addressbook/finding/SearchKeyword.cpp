/*
 * Splits a typed keyword at its first half-width space and tests texts for both parts, preparing
 * the forms once so that each test is a plain substring search.
 */
#include "addressbook/finding/SearchKeyword.h"

#include "platform/text/CharacterForms.h"

namespace addressbook::finding {

QString SearchKeyword::WithHalfWidthSpaces(QStringView text) {
    return text.toString().replace(QChar(0x3000), QChar(u' '));
}

SearchKeyword::SearchKeyword(QStringView text) {
    const qsizetype space = text.indexOf(u' ');
    if (space < 0) {
        first_ = MakePart(text);
        second_ = first_;
        sameParts_ = true;
    } else {
        first_ = MakePart(text.left(space));
        // "a b c" gives "a" and "b c"; "a " leaves part 2 empty, so part 1 alone decides.
        second_ = MakePart(text.mid(space + 1));
    }
}

SearchKeyword::Part SearchKeyword::MakePart(QStringView typed) {
    Part part{typed.toString(), {}};
    if (!typed.isEmpty()) {
        part.forms = platform::text::KeywordVariants(typed);
        part.forms.removeDuplicates();
    }
    return part;
}

bool SearchKeyword::Occurs(const Part& part, QStringView text) {
    // Decided before the loop, which would report an empty part as missing because it has no
    // forms.
    if (part.typed.isEmpty()) return !text.isEmpty();
    for (const QString& form : part.forms)
        if (text.contains(form)) return true;
    return false;
}

bool SearchKeyword::foundIn(QStringView text) const {
    return Occurs(first_, text) && (sameParts_ || Occurs(second_, text));
}

}  // namespace addressbook::finding
