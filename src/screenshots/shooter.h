#pragma once

#include <QDir>
#include <QString>
#include <functional>

class QWidget;

namespace sorvanta::gui {

class CMainFrame;

// Lets the posted and pending events run (layouts, paints) without waiting.
void settle();

// Runs the event loop (the thread sleeps until an event comes) until `done`
// holds, looking at it every few milliseconds; gives up after a minute.
// Returns `done()`.
bool waitUntil(const std::function<bool()>& done);

// Saves pictures into a folder, each as NAME.png; remembers any that failed.
class Shooter {
public:
    explicit Shooter(const QString& folder);

    // The widget as it is shown, once the pending events have run.
    void save(QWidget* widget, const QString& name);

    // A dialog made here: shown, saved and hidden again.
    template <typename Dialog>
    void dialog(Dialog& d, const QString& name) {
        d.show();
        save(&d, name);
        d.hide();
    }

    // Runs command `id` of the frame as its menu item would and saves the first
    // modal window it opens, which is then cancelled. A command that opens
    // none is a failed picture.
    void commandDialog(CMainFrame& frame, int id, const QString& name);
    // The same for the first modal window that `trigger` opens (a button's click).
    void triggeredDialog(const std::function<void()>& trigger, const QString& name);

    bool failed() const { return failed_; }

private:
    void fail(const QString& name);

    QDir dir_;
    bool failed_ = false;
};

}  // namespace sorvanta::gui
