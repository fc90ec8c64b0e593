#pragma once

#include <optional>

namespace addressbook::printing {

// How the checked records go onto label sheets: the position of the first sheet where the
// first label goes (numbered from 1 row by row, as the sheet diagram numbers them), so that a
// part-used sheet is finished, and how many labels each record gets.
struct LabelBatch {
    int start = 1;
    int copies = 1;

    static constexpr int kMostCopies = 99;
    friend bool operator==(const LabelBatch&, const LabelBatch&) = default;
};

// Asks for the batch before the checked records are printed on labels.
class LabelBatchQuestion {
  public:
    virtual ~LabelBatchQuestion() = default;
    // `columns` and `rows` of the sheet, `records` the number of checked records. Nothing when
    // the user cancels.
    virtual std::optional<LabelBatch> askLabelBatch(int columns, int rows, int records) = 0;
};

}  // namespace addressbook::printing
