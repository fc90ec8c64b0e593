/*
 * Builds the converter's fixed-size window in one constructor: the group list with its summary and
 * progress bar on the left, the action icons and the choice of vCard reading on the right, and a
 * hidden panel of export options over them. No signal is connected and no list is filled here; the
 * controls are public members for other classes to drive. Each control gets its parent at
 * creation, so Qt deletes it with the form. Siblings stack in creation order, so moving a block of
 * the constructor can change what covers what.
 */
#include "converter/Form1.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

#include "converter/ActionIcon.h"
#include "platform/widgets/Twips.h"

namespace converter {
namespace {

using platform::widgets::TwipsToPixels;

const QString kBackground = QStringLiteral("#E0FFE0");

// Mouse tracking is on because Qt otherwise sends move events only while a button is held; a move
// across a label would then go unnoticed.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setMouseTracking(true);
    return label;
}

// The texts are UTF-8 and are read with fromUtf8. An empty secondLine leaves the caption on one
// line.
struct IconDesign {
    const char* caption;
    const char* secondLine;
    const char* themeName;
    QColor colour;
    const char* letter;
};

// The order counts: entry i becomes Image1[i] with its caption in LabelW[2 + i], and the
// constructor gives the last entry, the import, its drop target by number.
const std::array<IconDesign, 4> kIcons{{
    {"説明書（よくお読みの上操作して下さい）", "", "help-contents", QColor(0x3c, 0x78, 0xb4), "?"},
    {"エクスポート（バックアップ）", "ルピナ帳⇒エクセル", "document-save", QColor(0x2e, 0x8b, 0x57),
     "↑"},
    {"インポート用テンプレート", "(白紙のテンプレート)", "x-office-spreadsheet",
     QColor(0x8a, 0x6d, 0x3b), "▦"},
    {"インポート実行", "エクセル⇒ルピナ帳", "document-open", QColor(0xc0, 0x50, 0x30), "↓"},
}};

}  // namespace

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kConverterCaption);
    // A fixed single border without a maximize button.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // At 15 twips to a pixel this is 598 by 423 pixels.
    setFixedSize(TwipsToPixels(8970), TwipsToPixels(6345));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(kBackground));
    setPalette(background);
    setMouseTracking(true);

    LabelW[0] = MakeLabel(this, QStringLiteral("　Kumohaneアプリ　インポート＆エクスポート"),
                          QRect(0, 0, TwipsToPixels(8970), TwipsToPixels(420)));
    LabelW[0]->setStyleSheet(QStringLiteral("background:#3a7d44; color:white; font-weight:bold;"));
    // Created after the title band, so it lies on top of it; the text is empty until set from
    // elsewhere.
    LabelVVer = MakeLabel(
        this, QString(),
        QRect(TwipsToPixels(7380), TwipsToPixels(90), TwipsToPixels(1440), TwipsToPixels(240)));
    LabelVVer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelVVer->setStyleSheet(QStringLiteral("color:white;"));

    LabelW[1] = MakeLabel(
        this, QStringLiteral("グループ"),
        QRect(TwipsToPixels(180), TwipsToPixels(600), TwipsToPixels(3000), TwipsToPixels(270)));
    ComboG = new QComboBox(this);
    ComboG->setGeometry(TwipsToPixels(180), TwipsToPixels(900), TwipsToPixels(3750),
                        TwipsToPixels(360));
    ComboG->setToolTip(QStringLiteral("グループの選択"));
    FileG = new QListView(this);
    FileG->setGeometry(TwipsToPixels(180), TwipsToPixels(1350), TwipsToPixels(3750),
                       TwipsToPixels(3750));
    // One line of text per file: the list need not measure each of tens of thousands of entries.
    FileG->setUniformItemSizes(true);
    LabelInfo = MakeLabel(
        this, QString(),
        QRect(TwipsToPixels(180), TwipsToPixels(5190), TwipsToPixels(3750), TwipsToPixels(510)));

    PictureNBar0 = new QFrame(this);
    PictureNBar0->setGeometry(TwipsToPixels(180), TwipsToPixels(5760), TwipsToPixels(3750),
                              TwipsToPixels(210));
    PictureNBar0->setFrameShape(QFrame::Box);
    PictureNBar0->setStyleSheet(QStringLiteral("QFrame{background:white;}"));
    ShapeNBar1 = new QFrame(PictureNBar0);
    // The box's QFrame rule reaches this child too, being a QFrame itself; the bar's own sheet is
    // the nearer one and wins.
    ShapeNBar1->setStyleSheet(QStringLiteral("background:#3a7d44;"));
    // The bar starts with no width, one pixel inside the box's border. The height is taken from
    // the box, so the box needs its geometry first: 210 twips are 14 pixels, which leaves 12 for
    // the bar.
    ShapeNBar1->setGeometry(1, 1, 0, PictureNBar0->height() - 2);
    // An explicit hide outlasts the form's first show(), which would otherwise show this child
    // with the rest. The bar inside disappears with its box.
    PictureNBar0->hide();
    CommandStop = new QPushButton(QStringLiteral("中止"), this);
    CommandStop->setGeometry(TwipsToPixels(180), TwipsToPixels(6000), TwipsToPixels(1200),
                             TwipsToPixels(300));
    CommandStop->setToolTip(QStringLiteral("インポートを中止します（Esc）"));
    CommandStop->hide();

    // An empty label serves as the painted panel. It has to be created before the icons, captions
    // and reading choice, or it would cover them. LabelW is a map, so the numbers 6 and 7 simply
    // have no entry; looking them up with [] would add a null pointer.
    LabelW[8] = MakeLabel(
        this, QString(),
        QRect(TwipsToPixels(4140), TwipsToPixels(600), TwipsToPixels(4650), TwipsToPixels(5550)));
    LabelW[8]->setStyleSheet(QStringLiteral("background:#F6FFF6; border:1px solid #B0D8B0;"));

    for (int i = 0; i < 4; ++i) {
        // The rows are 1320 twips (88 pixels) apart: the tops fall at 52, 140, 228 and 316 pixels,
        // and each icon is 48 pixels high.
        const int top = TwipsToPixels(780 + i * 1320);
        Image1[i] = new ActionIcon(this);
        Image1[i]->setGeometry(TwipsToPixels(4380), top, TwipsToPixels(720), TwipsToPixels(720));
        Image1[i]->setPicture(QString::fromUtf8(kIcons[i].themeName), kIcons[i].colour,
                              QString::fromUtf8(kIcons[i].letter));
        QString caption = QString::fromUtf8(kIcons[i].caption);
        const QString secondLine = QString::fromUtf8(kIcons[i].secondLine);
        if (!secondLine.isEmpty()) caption += u'\n' + secondLine;
        LabelW[2 + i] =
            MakeLabel(this, caption,
                      QRect(TwipsToPixels(5250), top, TwipsToPixels(3450), TwipsToPixels(720)));
        LabelW[2 + i]->setWordWrap(true);
    }
    // Image1[3] is the import icon, the one control here set to take dropped files; without the
    // flag Qt would not deliver drops to it.
    Image1[3]->setAcceptDrops(true);

    LabelReading = MakeLabel(
        this, QStringLiteral("vCardの読み（フリガナ）"),
        QRect(TwipsToPixels(4380), TwipsToPixels(5640), TwipsToPixels(2310), TwipsToPixels(300)));
    ComboReading = new QComboBox(this);
    ComboReading->setGeometry(TwipsToPixels(6720), TwipsToPixels(5610), TwipsToPixels(1890),
                              TwipsToPixels(360));
    ComboReading->setToolTip(
        QStringLiteral("vCardのインポートで名前の読みを入れる項目、エクスポートで読みとする項目"));

    // Created after the icons and before the export panel: it lies over the icons and under
    // the panel.
    ShapeCMask0 = new QFrame(this);
    ShapeCMask0->setStyleSheet(
        QStringLiteral("background:rgba(255,255,160,90); border:2px solid #E0A000;"));
    // Without this the highlight, once shown, would take the mouse events meant for the icon
    // beneath it.
    ShapeCMask0->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShapeCMask0->hide();

    PictureOutPut = new QFrame(this);
    // Same corner and width as the pale panel, but it ends at 3900 twips, so the import icon and
    // the reading choice below stay uncovered.
    PictureOutPut->setGeometry(TwipsToPixels(4140), TwipsToPixels(600), TwipsToPixels(4650),
                               TwipsToPixels(3300));
    PictureOutPut->setFrameShape(QFrame::Box);
    // A plain child widget paints no background of its own, and the icons would show through. The
    // fill is the form's colour, inherited through the palette.
    PictureOutPut->setAutoFillBackground(true);
    LabelOutPut[1] = MakeLabel(
        PictureOutPut, QStringLiteral("CSVファイルに出力保存"),
        QRect(TwipsToPixels(150), TwipsToPixels(150), TwipsToPixels(4350), TwipsToPixels(300)));
    LabelOutPut[2] = MakeLabel(
        PictureOutPut, QStringLiteral("ファイル名"),
        QRect(TwipsToPixels(150), TwipsToPixels(600), TwipsToPixels(4350), TwipsToPixels(270)));
    TextCsvTitle = new QLineEdit(PictureOutPut);
    TextCsvTitle->setGeometry(TwipsToPixels(150), TwipsToPixels(900), TwipsToPixels(4350),
                              TwipsToPixels(360));
    OptionOutput[0] = new QRadioButton(QStringLiteral("すべて"), PictureOutPut);
    OptionOutput[0]->setGeometry(TwipsToPixels(150), TwipsToPixels(1440), TwipsToPixels(1800),
                                 TwipsToPixels(300));
    // Radio buttons with the same parent exclude each other, so one of the two is chosen from the
    // start.
    OptionOutput[0]->setChecked(true);
    OptionOutput[1] = new QRadioButton(QStringLiteral("チェックONのみ"), PictureOutPut);
    OptionOutput[1]->setGeometry(TwipsToPixels(2100), TwipsToPixels(1440), TwipsToPixels(2400),
                                 TwipsToPixels(300));
    CommandOutPut[0] = new QPushButton(QStringLiteral("エクスポート"), PictureOutPut);
    CommandOutPut[0]->setGeometry(TwipsToPixels(150), TwipsToPixels(2250), TwipsToPixels(2025),
                                  TwipsToPixels(450));
    CommandOutPut[1] = new QPushButton(QStringLiteral("キャンセル"), PictureOutPut);
    CommandOutPut[1]->setGeometry(TwipsToPixels(2400), TwipsToPixels(2250), TwipsToPixels(2025),
                                  TwipsToPixels(450));
    PictureOutPut->hide();
}

}  // namespace converter
