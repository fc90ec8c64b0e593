/*
 * Builds the settings page and turns its controls into the values a print job uses. The controls
 * themselves hold the settings: the settings file code fills and reads them directly, and
 * printSettings() takes a snapshot of them on request. The printing font is the exception, since a
 * choice in the font list is passed to the host and read back from there. The font list starts
 * empty and is filled by FillFontList, while RebuildPrintItemList follows changed data field
 * names. LayOutPage fits the page to the window's size.
 */
#include "addressbook/printing/SettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "addressbook/printing/SheetDiagram.h"
#include "addressbook/printing/ShortcutHelper.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/PictureButton.h"
#include "addressbook/window/WindowSurfaces.h"
#include "platform/system/JapaneseFonts.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/Twips.h"
#include "store/FieldNames.h"

namespace addressbook::printing {
namespace {

// Places on this page are written in twips, 1440 to the inch, and turned into a widget rectangle
// here.
constexpr QRect Twips(int left, int top, int width, int height) {
    return platform::widgets::TwipsRect(left, top, width, height);
}

const QRect kTitleBar = Twips(0, 0, 11850, 720);
// Wide enough for its caption on one line.
const QRect kConverterButton = Twips(120, 0, 1200, 720);
const QRect kBackButton = Twips(10920, 0, 720, 720);
const QRect kInnerPanel = Twips(75, 900, 11700, 6750);
// The back button keeps this distance from the right edge of a wide page: 3.4 mm at 96 dpi.
constexpr double kBackButtonMarginMm = 3.4;

const QColor kPageColour(0xF0, 0xF4, 0xFF);
const QColor kTitleColour(0x20, 0x30, 0x60);

// The parent owns the label, so callers keep the pointer only when they need the label again, as
// with LabelYoushi.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, bool heading = false) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    if (heading) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    return label;
}

}  // namespace

SettingsPage::SettingsPage(window::WindowSurfaces& surfaces, SettingsHost& host,
                           platform::dialogs::Dialogs& dialogs,
                           platform::system::SystemShell& shell)
    : host_(host), dialogs_(dialogs), shell_(shell) {
    surfaces.addPage(this, QStringLiteral("PictureLPO"));
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // page colour would not show. The inner panel below needs the same.
    setAutoFillBackground(true);
    QPalette pagePalette = palette();
    pagePalette.setColor(QPalette::Window, kPageColour);
    setPalette(pagePalette);
    // QRect::bottom() is top + height - 1, so the 1 is added to get the full height down to the
    // panel's lower edge.
    resize(kTitleBar.width(), kInnerPanel.bottom() + 1);

    LabelVVer2 = surfaces.createTitleBar(window::design::titleBar::kSettingsPage, this, kTitleBar,
                                         QStringLiteral("設定"), kTitleColour);
    LabelVVer2->setAlignment(Qt::AlignCenter);

    window::PictureButton* converter = surfaces.createCommandButton(
        window::design::button::kConverter, this, kConverterButton,
        QStringLiteral("アドレスデータをインポート、エクスポートします"),
        QStringLiteral("document-send-symbolic"), QStringLiteral("データ変換"));
    converter->setCaptionColour(Qt::white);
    backButton_ = surfaces.createCommandButton(
        window::design::button::kSettingsBack, this, kBackButton, QStringLiteral("戻る"),
        QStringLiteral("go-previous"), QStringLiteral("戻る"));
    backButton_->setCaptionColour(Qt::white);

    PictureLPO2 = new QWidget(this);
    PictureLPO2->setGeometry(kInnerPanel);
    PictureLPO2->setAutoFillBackground(true);
    PictureLPO2->setPalette(pagePalette);

    // Left column: the label sheet and the printing font.
    MakeLabel(PictureLPO2, QStringLiteral("■宛名ラベル　用紙設定"), Twips(120, 120, 5000, 300),
              true);
    ImageYoushi = new SheetDiagram(PictureLPO2);
    // Only the position is taken from the rectangle; the zero width and height are not used, and
    // the diagram keeps its own size.
    ImageYoushi->move(Twips(120, 450, 0, 0).topLeft());
    // The index does not mean the same in the three arrays: for TextLSuu and TextLNaga, 0 is
    // across and 1 is down, but for TextLIchi, 0 is the top margin and 1 the left. TextLIchi[2]
    // and [3], made further down, are the top and left margins of data printing.
    TextLSuu[0] = ImageYoushi->box(SheetBox::CountAcross);
    TextLSuu[1] = ImageYoushi->box(SheetBox::CountDown);
    TextLNaga[0] = ImageYoushi->box(SheetBox::HorizontalPitch);
    TextLNaga[1] = ImageYoushi->box(SheetBox::VerticalPitch);
    TextLIchi[0] = ImageYoushi->box(SheetBox::TopMargin);
    TextLIchi[1] = ImageYoushi->box(SheetBox::LeftMargin);
    // These starting texts equal the defaults in PrintSettings and stay in force when there is no
    // settings file. A change to one should be made in the other.
    TextLSuu[0]->setText(QStringLiteral("2"));
    TextLSuu[1]->setText(QStringLiteral("6"));
    TextLNaga[0]->setText(QStringLiteral("87.6"));
    TextLNaga[1]->setText(QStringLiteral("42.3"));
    TextLIchi[0]->setText(QStringLiteral("20.3"));
    TextLIchi[1]->setText(QStringLiteral("20.3"));

    MakeLabel(PictureLPO2, QStringLiteral("フォント"), Twips(120, 5400, 1500, 330));
    ComboFont = new QComboBox(PictureLPO2);
    ComboFont->setGeometry(Twips(2700, 5385, 3720, 360));
    MakeLabel(PictureLPO2, QStringLiteral("基本サイズ(ラベル印刷)"), Twips(120, 5850, 2550, 330));
    TextLFS = new QComboBox(PictureLPO2);
    // Editable, so that sizes other than the five listed can be typed or loaded; printSettings()
    // therefore reads the text and not the index.
    TextLFS->setEditable(true);
    TextLFS->setGeometry(Twips(2700, 5835, 1200, 360));
    TextLFS->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
                       QStringLiteral("11"), QStringLiteral("12")});
    // Entry 1 is "9", the default base size of PrintSettings.
    TextLFS->setCurrentIndex(1);
    MakeLabel(PictureLPO2, QStringLiteral("印刷データ項目"), Twips(120, 6300, 2550, 330));
    ComboD = new QComboBox(PictureLPO2);
    ComboD->setGeometry(Twips(2700, 6285, 3720, 360));
    ComboD->addItems(store::PrintItemEntries(store::DefaultDataFieldNames()));

    // Right column: data printing, auto-save, memo layout, shortcut.
    constexpr int kRight = 6600;
    MakeLabel(PictureLPO2, QStringLiteral("印刷設定"), Twips(kRight, 120, 4800, 300), true);
    // Checked means without frames and rules; the state goes unchanged into
    // PrintSettings::framesOff.
    CheckDPOp = new QCheckBox(QStringLiteral("データ印刷時に枠線・罫線を印刷しない"), PictureLPO2);
    CheckDPOp->setGeometry(Twips(kRight, 450, 4980, 330));
    MakeLabel(PictureLPO2, QStringLiteral("余白（上）"), Twips(kRight + 150, 900, 1350, 330));
    TextLIchi[2] = new QLineEdit(QStringLiteral("0"), PictureLPO2);
    TextLIchi[2]->setGeometry(Twips(kRight + 1500, 885, 900, 360));
    MakeLabel(PictureLPO2, QStringLiteral("mm"), Twips(kRight + 2460, 900, 450, 330));
    MakeLabel(PictureLPO2, QStringLiteral("余白（左）"), Twips(kRight + 150, 1350, 1350, 330));
    TextLIchi[3] = new QLineEdit(QStringLiteral("15"), PictureLPO2);
    TextLIchi[3]->setGeometry(Twips(kRight + 1500, 1335, 900, 360));
    MakeLabel(PictureLPO2, QStringLiteral("mm"), Twips(kRight + 2460, 1350, 450, 330));
    for (QLineEdit* margin : {TextLIchi[2], TextLIchi[3]}) margin->setAlignment(Qt::AlignRight);

    MakeLabel(PictureLPO2, QStringLiteral("■自動保存機能"), Twips(kRight, 2100, 4800, 300), true);
    // Despite the control's name, checked means that registered records are not saved
    // automatically.
    CheckAutoSave = new QCheckBox(
        QStringLiteral("登録済みのデータの修正や追記を自動で上書き保存しない"), PictureLPO2);
    CheckAutoSave->setGeometry(Twips(kRight, 2430, 4980, 330));

    MakeLabel(PictureLPO2, QStringLiteral("■メモ欄レイアウト"), Twips(kRight, 3150, 4800, 300),
              true);
    ComboML = new QComboBox(PictureLPO2);
    ComboML->setGeometry(Twips(kRight + 150, 3480, 1800, 360));
    // The settings file stores the index of the entry, so reordering these two would swap the
    // meaning of files already written.
    ComboML->addItems({QStringLiteral("縦並び"), QStringLiteral("横並び")});

    MakeLabel(PictureLPO2, QStringLiteral("■ショートカット作成"), Twips(kRight, 4200, 4800, 300),
              true);
    CheckSC[0] = new QPushButton(QStringLiteral("デスクトップにショートカット"), PictureLPO2);
    // Checkable, so a click switches between down and up, and toggled reports the new state to
    // ToggleDesktopShortcut.
    CheckSC[0]->setCheckable(true);
    CheckSC[0]->setGeometry(Twips(kRight + 150, 4530, 3300, 450));

    MakeLabel(PictureLPO2, QStringLiteral("■ラベル用紙"), Twips(kRight, 5250, 4800, 300), true);
    CommandYoushi = new QPushButton(QStringLiteral("用紙を選ぶ"), PictureLPO2);
    CommandYoushi->setGeometry(Twips(kRight + 150, 5580, 1500, 450));
    CommandTestPrint = new QPushButton(QStringLiteral("テスト印刷"), PictureLPO2);
    CommandTestPrint->setGeometry(Twips(kRight + 1710, 5580, 1500, 450));
    CommandHosei = new QPushButton(QStringLiteral("位置の補正"), PictureLPO2);
    CommandHosei->setGeometry(Twips(kRight + 3270, 5580, 1500, 450));
    LabelYoushi = MakeLabel(PictureLPO2, QString(), Twips(kRight + 150, 6120, 4830, 330));

    // A value set from code raises the same reaction as the user's action.
    connect(ComboFont, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means that the list shows no font. It is not passed on, so the host keeps the
        // font it has.
        if (index >= 0) host_.setPrintingFontName(ComboFont->itemText(index));
    });
    connect(CheckAutoSave, &QCheckBox::toggled, this, &SettingsPage::ShowAutoSaveNotice);
    connect(CheckSC[0], &QPushButton::toggled, this, &SettingsPage::ToggleDesktopShortcut);

    surfaces.createHighlightShape(window::design::shape::kSettingsPage, this);
}

PrintSettings SettingsPage::printSettings() const {
    using platform::text::LeadingInteger;
    using platform::text::LeadingNumber;
    PrintSettings settings;
    settings.sheetTopMargin = LeadingNumber(TextLIchi[0]->text());
    settings.sheetLeftMargin = LeadingNumber(TextLIchi[1]->text());
    settings.pitchAcross = LeadingNumber(TextLNaga[0]->text());
    settings.pitchDown = LeadingNumber(TextLNaga[1]->text());
    // The counts are passed on without a limit, so a job has to cope with 0 or less itself, as the
    // test sheet does by raising them to 1.
    settings.columns = LeadingInteger(TextLSuu[0]->text());
    settings.rows = LeadingInteger(TextLSuu[1]->text());
    settings.baseSize = LeadingNumber(TextLFS->currentText());
    // An empty selection has index -1 and becomes 0, which prints no extra item.
    settings.printItem = std::max(0, int(ComboD->currentIndex()));
    // Asked of the host and not of ComboFont, which shows nothing when the font in use is not in
    // its list.
    settings.fontName = host_.printingFontName();
    settings.framesOff = CheckDPOp->isChecked();
    settings.dataTopMargin = LeadingNumber(TextLIchi[2]->text());
    settings.dataLeftMargin = LeadingNumber(TextLIchi[3]->text());
    settings.dataFieldNames = host_.dataFieldNames();
    return settings;
}

void SettingsPage::RebuildPrintItemList(const QStringList& dataFieldNames) {
    // Read before clear(), which resets the index to -1.
    const int selected = ComboD->currentIndex();
    ComboD->clear();
    ComboD->addItems(store::PrintItemEntries(dataFieldNames));
    // The selection is kept by position, not by text: with item 3 selected, renaming data 3 leaves
    // item 3 selected under its new name. An index that the new list does not have falls back to
    // 0.
    ComboD->setCurrentIndex(selected >= 0 && selected < ComboD->count() ? selected : 0);
}

void SettingsPage::FillFontList(const QStringList& families, const QString& shownFont) {
    QStringList sorted = families;
    // Upper and lower case sort together. The removal of duplicates afterwards is exact, so names
    // that differ only in case both stay.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    sorted.removeDuplicates();
    {
        // Filling the list chooses no font; only showing `shownFont` does.
        const QSignalBlocker blocker(ComboFont);
        ComboFont->clear();
        ComboFont->addItems(sorted);
        // Adding entries to an empty box selects the first one. Without this reset, showing a font
        // that happens to be entry 0 would be no change, and the host would not be told of it once
        // signals are back on.
        ComboFont->setCurrentIndex(-1);
    }
    int index = ComboFont->findText(shownFont);
    // A design font that this system provides under another name shows as the font that
    // actually prints.
    if (index < 0) index = ComboFont->findText(platform::system::InstalledFamily(shownFont));
    // If neither name was found, the index stays -1: the box shows no font and the host's font is
    // untouched. Otherwise the change signal hands the listed name to the host, which may differ
    // from `shownFont`.
    ComboFont->setCurrentIndex(index);
}

void SettingsPage::LayOutPage(QSize innerSize, bool backButtonAtRightEdge) {
    resize(innerSize);
    LabelVVer2->resize(innerSize.width(), LabelVVer2->height());
    const int below = LabelVVer2->height();
    // Centred across the page, and down the space left under the title bar: with a page 800 high,
    // a bar of 50 and a panel of 450, the top is 50 + (800 - 50 - 450) / 2 = 200.
    PictureLPO2->move((innerSize.width() - PictureLPO2->width()) / 2,
                      below + (innerSize.height() - below - PictureLPO2->height()) / 2);
    if (backButtonAtRightEdge) {
        // Converted with the screen's resolution, so the gap keeps its physical size: at 96 dpi,
        // 3.4 * 96 / 25.4 is 12.85, rounded to 13 pixels.
        const int margin = qRound(kBackButtonMarginMm * logicalDpiX() / 25.4);
        backButton_->move(innerSize.width() - margin - backButton_->width(), backButton_->y());
    } else {
        // Puts the button back at its design place, which matters when an earlier call had moved
        // it to the right edge.
        backButton_->move(kBackButton.topLeft());
    }
}

// Receives the check state of CheckAutoSave, where checked is auto-save off. It also runs when the
// settings file changes the box, not just on a click.
void SettingsPage::ShowAutoSaveNotice(bool autoSaveOff) {
    if (autoSaveOff)
        dialogs_.warn(QStringLiteral("自動保存機能：OFF\r\n登録済みデータの内容を変更したり"
                                     "追記した際は、必ず[保存]をクリックして下さい"),
                      host_.windowCaption());
    else
        dialogs_.inform(QStringLiteral("自動保存機能：ON\r\n登録済みデータの内容を変更したり"
                                       "追記した際は、自動で保存されます"),
                        host_.windowCaption());
}

// Runs on both changes of the button: `create` is true when it goes down and false when it comes
// up again.
void SettingsPage::ToggleDesktopShortcut(bool create) { StartShortcutHelper(shell_, create); }

}  // namespace addressbook::printing
