#pragma once

#include <QHash>
#include <QObject>
#include <functional>

#include "core/session/command_rules.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace sorvanta::gui {

// The frame's commands: one QAction per command number (objectName "cmd" + the
// number), the menu bar in menu order with its separators and popups, the
// standard tool bar's entries, the commands' help contexts, and the enabling
// rules and check marks.
// A command works once a handler is set; until then it stays visibly disabled.
class CommandTable : public QObject {
    Q_OBJECT
public:
    explicit CommandTable(QObject* parent = nullptr);

    QAction* action(int id) const { return actions_.value(id); }
    const QHash<int, QAction*>& actions() const { return actions_; }

    void setHandler(int id, std::function<void()> handler);
    bool hasHandler(int id) const { return handlers_.contains(id); }

    // The help context of a command: for a command that opens a window or
    // dialog, the topic of that window (the frame's help context while it is in
    // use); for a help topic command, the topic it shows. 0 when it has none.
    int helpContext(int id) const { return helpContexts_.value(id); }

    // Builds the popups of the menu bar. `windowMenu` receives the Window popup,
    // whose list of child windows the frame keeps up to date.
    void buildMenus(QMenuBar* bar, QMenu** windowMenu);
    // The standard tool bar: 22 entries (0 = separator).
    static const std::vector<int>& standardToolBarEntries();
    void fillStandardToolBar(QToolBar* bar);

    // Removes a command from every menu (the support mail without a mail program).
    void removeFromMenus(int id);

    // Applies the enabling rules and check marks.
    void update(const FrameFacts& facts);

signals:
    void aboutToShowMenu();

private:
    QHash<int, QAction*> actions_;
    QHash<int, std::function<void()>> handlers_;
    QHash<int, int> helpContexts_;
};

}  // namespace sorvanta::gui
