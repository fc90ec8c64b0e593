#pragma once

#include <QObject>

#include <map>

#include "addressbook/window/PrintSelection.h"

class QLabel;
class QWidget;

namespace platform::messaging {
class MessageChannel;
}

namespace addressbook::window {
class PictureButton;
class RecordOnScreen;
class WindowSurfaces;
class PrintJobs;
class RecordEditing;
class RecordList;
class ToolbarCommands;
class VisibleList;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook::exchange {

class IncomingData;
struct PrintMenuEntry;

// The print page `PictureN` over the window: five framed boxes with their headings and the
// entries of the print menu (icon `CommandNApp(i)` and caption `LabelNApp(i)`), and the
// postal-code lookup icon `CommandNApp(28)` beside the postal code. Running an entry fixes
// which records are meant, writes the exchange files and then prints inside the program or
// starts the companion program of the entry.
class PrintMenu : public QObject {
    Q_OBJECT
  public:
    PrintMenu(window::WindowSurfaces& surfaces, window::RecordOnScreen& record,
              window::PrintSelection& printSelection, window::AppContext& context,
              window::RecordList& list, window::VisibleList& visibleList,
              window::RecordEditing& editing, window::ToolbarCommands& toolbar,
              window::PrintJobs& jobs, platform::messaging::MessageChannel& channel,
              IncomingData& incoming);

    QWidget* PictureN = nullptr;
    QWidget* PictureN2 = nullptr;
    window::PictureButton* CommandNApp(int index) const;
    QLabel* LabelNApp(int index) const;
    QLabel* LabelN(int box) const;

    void ShowPage();
    void HidePage();
    // Runs entry `index` for the release of `button` (only the lookup looks at the button).
    void RunPrintMenuEntry(int index, Qt::MouseButton button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildPage();
    window::PictureButton* createIcon(const PrintMenuEntry& entry, QWidget* surface,
                                      const QRect& place);
    // Starts the program of an entry; false when it is not in the program folder.
    bool startCompanion(const PrintMenuEntry& entry);
    void warnNotWritten(const QString& path);
    // Runs the action of an entry; false when the program it starts is missing.
    bool runAction(const PrintMenuEntry& entry, Qt::MouseButton button);

    window::WindowSurfaces& surfaces_;
    window::RecordOnScreen& record_;
    window::PrintSelection& printSelection_;
    window::AppContext& context_;
    window::RecordList& list_;
    window::VisibleList& visibleList_;
    window::RecordEditing& editing_;
    window::ToolbarCommands& toolbar_;
    window::PrintJobs& jobs_;
    platform::messaging::MessageChannel& channel_;
    IncomingData& incoming_;
    std::map<int, window::PictureButton*> icons_;
    std::map<int, QLabel*> captions_;
    std::map<int, QLabel*> headings_;
};

}  // namespace addressbook::exchange
