/*
 * Shows a searchable table of label sheets, lets the user add or delete their own, and hands back
 * the one picked. Typing in the search box runs fillList(), which rebuilds both the table and
 * shown_, the list of pointers that ties each table row to a sheet in userSheets_ or catalogue_.
 * Selecting a row updates current_ and the buttons through selectionChanged(), while choose()
 * copies the selected sheet into chosen_ and closes the dialog. Adding and deleting change
 * userSheets_, write the file at once, and put the old list back if that fails.
 */
#include "addressbook/printing/FormYoushi.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

#include "addressbook/printing/FormUserSheet.h"

namespace addressbook::printing {
namespace {

const QString kCaption = QStringLiteral("用紙を選ぶ");

QString OffsetNote(const QString& printerName,
                   const platform::printing::PrintableOffset& printable) {
    const QString printer =
        printerName.isEmpty() ? QStringLiteral("（プリンタなし）") : printerName;
    // The three texts go into one arg() call, which replaces the markers in a single pass. With
    // chained calls a printer name containing "%2" would itself be filled in.
    return QStringLiteral(
               "プリンタ「%1」の印刷できる範囲は、用紙の左端から %2 mm、上端から "
               "%3 mm の所から始まります。選んだ用紙の余白は、用紙の角からの寸法から"
               "この分を差し引いて設定します。")
        .arg(printer, MillimetreText(printable.left), MillimetreText(printable.top));
}

}  // namespace

// userSheets_ is declared before userSheetsPath_ and so is initialised first: it reads the file
// through the parameter before the path is moved out of it. Swapping the two members in the header
// would read from a moved-from string.
FormYoushi::FormYoushi(QList<LabelSheet> catalogue, QString userSheetsPath,
                       const QString& printerName,
                       const platform::printing::PrintableOffset& printable,
                       platform::dialogs::Dialogs& dialogs, LabelSheet current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      catalogue_(std::move(catalogue)),
      userSheets_(ReadLabelSheets(userSheetsPath)),
      userSheetsPath_(std::move(userSheetsPath)),
      dialogs_(dialogs),
      current_(std::move(current)) {
    setWindowTitle(kCaption);
    setModal(true);
    resize(640, 460);

    auto* searchLabel = new QLabel(QStringLiteral("メーカー名・品番で探す"), this);
    searchLabel->setGeometry(8, 10, 160, 24);
    TextSearch = new QLineEdit(this);
    TextSearch->setGeometry(170, 8, 462, 28);
    TextSearch->setClearButtonEnabled(true);
    TextSearch->setPlaceholderText(QStringLiteral("例: ヒサゴ ELM004、2x6"));

    ListYoushi = new QTableWidget(0, 5, this);
    ListYoushi->setGeometry(8, 42, 624, 300);
    ListYoushi->setHorizontalHeaderLabels({QStringLiteral("メーカー"), QStringLiteral("品番"),
                                           QStringLiteral("種類"), QStringLiteral("ラベルの大きさ"),
                                           QStringLiteral("面付け")});
    ListYoushi->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListYoushi->setSelectionMode(QAbstractItemView::SingleSelection);
    ListYoushi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListYoushi->verticalHeader()->hide();
    ListYoushi->horizontalHeader()->setStretchLastSection(true);

    LabelOffset = new QLabel(OffsetNote(printerName, printable), this);
    LabelOffset->setWordWrap(true);
    LabelOffset->setGeometry(8, 348, 624, 54);

    CommandUser[0] = new QPushButton(QStringLiteral("ユーザー定義を追加"), this);
    CommandUser[0]->setGeometry(8, 414, 150, 34);
    CommandUser[1] = new QPushButton(QStringLiteral("削除"), this);
    CommandUser[1]->setGeometry(164, 414, 80, 34);
    CommandYoushi[0] = new QPushButton(QStringLiteral("選ぶ"), this);
    CommandYoushi[0]->setDefault(true);
    CommandYoushi[0]->setGeometry(452, 414, 88, 34);
    CommandYoushi[1] = new QPushButton(QStringLiteral("キャンセル"), this);
    CommandYoushi[1]->setGeometry(544, 414, 88, 34);
    // Without this a focused button would take over as the default one. Enter is meant to stay
    // with "選ぶ", also while the user types in the search box.
    for (QPushButton* button : {CommandUser[0], CommandUser[1], CommandYoushi[1]})
        button->setAutoDefault(false);

    connect(TextSearch, &QLineEdit::textChanged, this, [this] { fillList(); });
    connect(ListYoushi, &QTableWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(ListYoushi, &QTableWidget::cellDoubleClicked, this, [this] { choose(); });
    connect(CommandUser[0], &QPushButton::clicked, this, [this] { addUserSheet(); });
    connect(CommandUser[1], &QPushButton::clicked, this, [this] { deleteUserSheet(); });
    connect(CommandYoushi[0], &QPushButton::clicked, this, [this] { choose(); });
    connect(CommandYoushi[1], &QPushButton::clicked, this, &QDialog::reject);
    // Runs last because it uses the table, the search box and the buttons that selectionChanged()
    // switches.
    fillList();
}

// Returns copies, so the result does not depend on the pointers in shown_.
QList<LabelSheet> FormYoushi::shownSheets() const {
    QList<LabelSheet> sheets;
    for (const LabelSheet* sheet : shown_) sheets.append(*sheet);
    return sheets;
}

// Row n of the table stands for shown_[n], so both are built in the same order and the table must
// not be sorted on its own. The pointers lead to the elements of the two member lists, user sheets
// first. An empty search matches every sheet.
void FormYoushi::fillList() {
    const QString query = TextSearch->text();
    shown_.clear();
    for (const QList<LabelSheet>* list : {&userSheets_, &catalogue_})
        for (const LabelSheet& sheet : *list)
            if (SheetMatches(sheet, query)) shown_.append(&sheet);
    ListYoushi->setRowCount(int(shown_.size()));
    int keep = -1;
    for (int row = 0; row < int(shown_.size()); ++row) {
        const LabelSheet& sheet = *shown_[row];
        const QString cells[] = {sheet.brand, sheet.part, sheet.description, LabelSizeText(sheet),
                                 LabelCountText(sheet)};
        for (int column = 0; column < 5; ++column)
            ListYoushi->setItem(row, column, new QTableWidgetItem(cells[column]));
        // Compares every field, not just the name, and the first equal row wins.
        if (keep < 0 && sheet == current_) keep = row;
    }
    ListYoushi->resizeColumnsToContents();
    // Falls back to the first row when current_ is not listed. With no rows keep stays -1, which
    // leaves the table without a current cell.
    if (keep < 0 && !shown_.isEmpty()) keep = 0;
    ListYoushi->setCurrentCell(keep, 0);
    // Called directly because the table sends no signal when the selected row number stays the
    // same, although a different sheet may now stand in that row.
    selectionChanged();
}

// The current row is -1 when nothing is selected. The upper bound matters while fillList() runs:
// shown_ is replaced before the table is resized, so the row can lie past its end.
const LabelSheet* FormYoushi::selectedSheet() const {
    const int row = ListYoushi->currentRow();
    return row >= 0 && row < int(shown_.size()) ? shown_[row] : nullptr;
}

// With nothing selected current_ keeps its value, so a search without hits does not by itself
// forget the sheet. "削除" is enabled only for a sheet with the user-defined brand.
void FormYoushi::selectionChanged() {
    const LabelSheet* sheet = selectedSheet();
    if (sheet) current_ = *sheet;
    CommandYoushi[0]->setEnabled(sheet != nullptr);
    CommandUser[1]->setEnabled(sheet != nullptr && sheet->userDefined());
}

bool FormYoushi::saveUserSheets() {
    if (WriteLabelSheets(userSheetsPath_, userSheets_)) return true;
    dialogs_.warn(QStringLiteral("ユーザー定義の用紙を保存できませんでした"), kCaption);
    return false;
}

void FormYoushi::addUserSheet() {
    // A copy of the selected sheet gives the new one its starting numbers; with no selection the
    // defaults of LabelSheet do.
    LabelSheet start = selectedSheet() ? *selectedSheet() : LabelSheet{};
    FormUserSheet form(start, dialogs_, this);
    if (dialogs_.runModal(form) != QDialog::Accepted) return;
    const LabelSheet added = form.sheet();
    const QList<LabelSheet> before = userSheets_;
    // The name alone identifies a user's sheet here: one with the same name is replaced in its
    // place, whatever its measurements, and a new name goes to the end.
    const auto same = std::find_if(userSheets_.begin(), userSheets_.end(),
                                   [&](const LabelSheet& s) { return s.part == added.part; });
    if (same != userSheets_.end()) {
        if (!dialogs_.askYesNo(
                QStringLiteral("ユーザー定義の用紙「%1」はもうあります。置き換えますか？")
                    .arg(added.part),
                kCaption))
            return;
        *same = added;
    } else {
        userSheets_.append(added);
    }
    // The list points into the sheets: it is filled again after every change.
    if (saveUserSheets()) {
        // Makes the added sheet the one fillList() looks for. The search is cleared as well, since
        // the new sheet might not match it and would then stay hidden.
        current_ = added;
        TextSearch->clear();
    } else {
        userSheets_ = before;
    }
    fillList();
}

void FormYoushi::deleteUserSheet() {
    const LabelSheet* sheet = selectedSheet();
    if (!sheet || !sheet->userDefined()) return;
    // Copied because the pointer leads into userSheets_, which is about to change, while the value
    // is still needed for the question and the removal.
    const LabelSheet deleted = *sheet;
    if (!dialogs_.askYesNo(
            QStringLiteral("ユーザー定義の用紙「%1」を削除しますか？").arg(deleted.part), kCaption,
            platform::dialogs::Answer::No))
        return;
    const QList<LabelSheet> before = userSheets_;
    // Removes by full equality, so identical duplicates go together, whereas adding compares names
    // only.
    userSheets_.removeAll(deleted);
    if (!saveUserSheets()) userSheets_ = before;
    fillList();
}

// Does nothing without a selection, so the dialog is accepted here only once chosen_ is filled.
void FormYoushi::choose() {
    if (const LabelSheet* sheet = selectedSheet()) {
        chosen_ = *sheet;
        accept();
    }
}

}  // namespace addressbook::printing
