/*
 * Sorts a list by building one key per text, stable-sorting indices by those keys and moving the
 * texts into a new list in that order.
 */
#include "platform/text/SortedListCollator.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace platform::text {

void SortedListCollator::sort(QStringList& texts) const {
    std::vector<QByteArray> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts) keys.push_back(sortKey(text));
    std::vector<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    QStringList sorted;
    sorted.reserve(texts.size());
    // Each index occurs once in the order, so no text is moved twice.
    for (qsizetype index : order) sorted.append(std::move(texts[index]));
    texts = std::move(sorted);
}

}  // namespace platform::text
