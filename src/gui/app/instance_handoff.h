#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace sorvanta::gui {

// One desktop program a data folder: the program that holds the folder's lock
// listens on a local socket of its own user, and a second start on the same
// folder hands its file (or nothing, to bring the window up) to it instead of
// opening the folder again. Only the file's name travels; the receiver looks
// it up in its data folder like a start-up argument.

// The socket's name for `dataFolder` (an absolute, clean path): one per user
// and folder.
QString handoffServerName(const QString& dataFolder);

// A second start: gives `argument` to the program that runs on `dataFolder`.
// True when one took it; false when none listens (the folder's lock is then
// held by something else: a command that is writing, or another user's program).
bool handToRunningProgram(const QString& dataFolder, const QString& argument,
                          int timeoutMilliseconds = 2000);

// The running program's side: emits `openRequested` for each hand-off.
class HandoffListener : public QObject {
    Q_OBJECT
public:
    explicit HandoffListener(const QString& dataFolder, QObject* parent = nullptr);
    bool listening() const;

signals:
    // `argument` is empty when the second start named no file.
    void openRequested(const QString& argument);

private:
    QLocalServer* server_;
};

}  // namespace sorvanta::gui
