#pragma once

#include <QStringList>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "core/base/user_prompt.h"
#include "gui/ui/kel_dlg.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace sorvanta::gui {

// "Internet connection not found": the reason and the choice of Retry or
// Cancel (the "not-connected" question of the online service).
class CKelNotConnected : public CKelDlg {
    Q_OBJECT
public:
    CKelNotConnected(const Choice& choice, QWidget* parent = nullptr);
};
int askNotConnected(const Choice& choice, QWidget* parent);

// "Downloading Lottery Data" (modeless): the lottery being read.
class CKelDownload : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelDownload(QWidget* parent = nullptr);
    void showLottery(const QString& name);

private:
    QLabel* name_;
};

// "Lotteries Added": the added lotteries' names, sorted.
class CKelDisplayLotteries : public CKelDlg {
    Q_OBJECT
public:
    CKelDisplayLotteries(const QStringList& names, QWidget* parent = nullptr);
};

// "Updating History Data": shown while a lottery's draws download; "&Stop"
// sets the stop flag that the request watches.
class CKelHistDownload : public CKelDlg {
    Q_OBJECT
public:
    CKelHistDownload(const QString& lotteryName, std::atomic<bool>& stop,
                     QWidget* parent = nullptr);
};

// The count of draws added, under the lottery's name.
class CKelHistDownloadDone : public CKelDlg {
    Q_OBJECT
public:
    CKelHistDownloadDone(const QString& lotteryName, int added, QWidget* parent = nullptr);
};

// The news: the collected lines in a read-only box; "&Visit The Vandor Web
// Site" ends the dialog with kVisitWebSite.
class CKelWebMessages : public CKelDlg {
    Q_OBJECT
public:
    static constexpr int kVisitWebSite = 2;
    CKelWebMessages(const std::vector<std::string>& lines, QWidget* parent = nullptr);
};

// "Vandor Support": the user's text for the support mail.
class CKelSupport : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelSupport(QWidget* parent = nullptr);
    QString text() const;

private:
    QPlainTextEdit* text_;
};

// "Update Server": the address of the update server, empty for none (offline).
class CKelUpdateServer : public CKelDlg {
    Q_OBJECT
public:
    // `checkNow` runs "Check for updates now" on the typed address (none: no button).
    CKelUpdateServer(const QString& address, UserPrompt& prompt, QWidget* parent = nullptr,
                     std::function<void(const QString& address)> checkNow = {});
    QString address() const;

private:
    QLineEdit* address_;
};

}  // namespace sorvanta::gui
