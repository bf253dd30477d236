#pragma once

#include <QDialog>
#include <functional>

class QDialogButtonBox;
class QPushButton;
class QMainWindow;

namespace sorvanta::gui {

// The base of every dialog: it places itself relative to the main window (or
// the desktop while the main window is not shown) and can carry a decorated
// strip 35 pixels wide along its left edge.
//
// Placements: 1 centred; 2 at the right, just above the status bar; 3 centred
// across, a third down; 4 centred across, at the top; 5 a third across and down;
// 6 three quarters across, seven eighths down; 7 centred across, at the bottom.
class CKelDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kStripWidth = 35;

    explicit CKelDlg(QWidget* parent = nullptr, int placement = 1, bool decorated = true);
    ~CKelDlg() override;

    int placement() const { return placement_; }
    bool decorated() const { return decorated_; }

    // The main window that dialogs are placed against (set once by the frame).
    static void setMainWindow(QMainWindow* window);
    static QMainWindow* mainWindow();

    // The help topic that F1 and a Help button open: the dialog's own when set,
    // else the topic of the command in use (for a modeless window, the one in
    // use when it was shown). F1 is the dialog's own key: the frame's F1 works
    // in the frame's window only, so that the two never compete.
    void setHelpContext(int context) { helpContext_ = context; }
    int helpContext() const;
    void showHelp();

    // A modal dialog that opens the program's tools (the quick start wizard):
    // while it is the active modal window, a modeless dialog that opens (a
    // build's progress, the chart, the reduction's results) becomes modal on
    // top of it, so that it can be used; otherwise it would be blocked.
    void setOpensTools(bool opens) { opensTools_ = opens; }
    void setVisible(bool visible) override;

protected:
    // The dialog's OK and Cancel row: buttons named "okButton" and
    // "cancelButton", OK with `okText` when given. OK runs `onOk`
    // (by default it accepts the dialog); Cancel rejects it.
    QDialogButtonBox* okCancelButtons(std::function<void()> onOk = {}, const QString& okText = {});
    // The "&Stop" button of a progress dialog, named "stopButton": a press
    // shows that the work is stopping (see showStopping) and runs `onStop`.
    QPushButton* makeStopButton(std::function<void()> onStop);
    // A pressed Stop button: disabled (a stop is asked once) and reading
    // "Stopping…" until the dialog closes with the end of the work.
    static void showStopping(QPushButton* stop);
    // A "Help" button named "helpButton" in `buttons`, opening `showHelp()`.
    QPushButton* addHelpButton(QDialogButtonBox* buttons);
    // Places the dialog (and widens a decorated one); runs before the first showing.
    void placeDialog();
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Paints the strip of a decorated dialog.
    void paintDecoration(QPainter& painter);

private:
    int placement_;
    bool decorated_;
    bool placed_ = false;
    int helpContext_ = 0;
    bool opensTools_ = false;
};

// A one-pixel frame just outside the rectangle's left and top edges and on its
// right and bottom edges: raised white top-left and grey bottom-right, sunken the
// other way round.
void drawFrame3d(QPainter& painter, const QRect& rect, bool sunken);

// A grey line at y and a white line at y + 1, from x1 to x2.
void drawEtchedLine(QPainter& painter, int x1, int x2, int y);

}  // namespace sorvanta::gui
