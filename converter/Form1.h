#pragma once

#include <QWidget>

#include <array>
#include <map>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;

namespace converter {

class ActionIcon;

inline const QString kConverterCaption = QStringLiteral("トワロ[Kumohaneアプリ]");

// The converter's window. It creates and owns its controls under the names and in the places of
// its design (15 twips to a pixel); the behaviour classes work through these controls.
class Form1 : public QWidget {
    Q_OBJECT
  public:
    Form1();

    // The title band (0), "グループ" (1), the captions of the action icons (2 to 5, for icons 0
    // to 3) and the pale panel behind the icons (8).
    std::map<int, QLabel*> LabelW;
    QLabel* LabelVVer;
    QComboBox* ComboG;
    // The record files of the chosen group, one entry per file name (GroupView's model).
    QListView* FileG;
    QLabel* LabelInfo;
    // The progress box and its bar.
    QFrame* PictureNBar0;
    QFrame* ShapeNBar1;
    // Under the progress box while an import runs: stops it after the row being stored.
    QPushButton* CommandStop;
    std::array<ActionIcon*, 4> Image1;
    // Under the icons: the field that holds the readings of names in vCards.
    QLabel* LabelReading;
    QComboBox* ComboReading;
    // The highlight laid over the icon under the pointer.
    QFrame* ShapeCMask0;

    // The export options panel.
    QFrame* PictureOutPut;
    std::map<int, QLabel*> LabelOutPut;  // 1 and 2
    QLineEdit* TextCsvTitle;
    std::array<QRadioButton*, 2> OptionOutput;
    std::array<QPushButton*, 2> CommandOutPut;
};

}  // namespace converter
