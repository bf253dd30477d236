#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/base/settings_store.h"
#include "core/session/online_updates.h"

namespace sorvanta::gui {

// The desktop program's side of the update server: one OnlineService for the
// run, over QtNetwork, with the windows of the start-up downloads, the new
// draws of a lottery that becomes current (installed as the workspace's
// NewDrawsSource), the news and the web site. Without Settings/UpdateServer
// everything here is skipped without a window. A child of the main window
// (objectName "online"), whose dialogs it parents; the online commands find it
// there.
class GuiOnline : public QObject, public NewDrawsSource {
    Q_OBJECT
public:
    // `http` replaces QtNetwork (tests); null uses it.
    GuiOnline(Workspace& ws, SettingsStore& settings, QWidget* frame, HttpClient* http = nullptr);
    ~GuiOnline() override;

    OnlineService& service() { return *service_; }
    // The lotteries that become current fetch their new draws from now on.
    void watchLotteries();
    // A new address (Settings/UpdateServer is written): the next step connects anew.
    void setServer(const std::string& address);
    // Another transport for the same server (not owned; the screenshots' demo
    // tree); null goes back to QtNetwork.
    void setHttpClient(HttpClient* http);

    // Start-up step 6: the connection test and the update file.
    void startUp();
    // Start-up step 10: the missing lotteries, with "Downloading Lottery Data"
    // and then "Lotteries Added", within timeLimitSeconds in all.
    void downloadNewLotteries();
    int timeLimitSeconds = kUpdateTimeLimitSeconds;
    // makeLotteryCurrent's step: "Updating History Data", then the count of new
    // draws, the problems in one message, and the special messages (after every
    // download, with new draws or without).
    void fetchNewDraws(Workspace& ws) override;

    // The news command: asks for the connection, shows the messages (or string
    // 308); without a server it says where to set one.
    void showNews();
    // The web site command: asks for the connection and opens the "website="
    // address; without a server it says where to set one.
    void openWebSite();

    // How a web address is opened (tests replace it); default: the desktop's browser.
    std::function<void(const QString& url)> openUrl;
    // Hands the support mail to the mail program (tests replace it); default:
    // xdg-email with these arguments, false when it cannot start.
    std::function<bool(const QStringList& xdgEmailArguments)> sendMail;

    // What News and Web Site say when no update server is set.
    static constexpr const char* kNoServerText = QT_TRANSLATE_NOOP(
        "sorvanta::gui::GuiOnline",
        "No update server is set, so there is no news or web site to show.\n\nSet the "
        "server's address in Help > Vandor on the Web > Update Server....");

private:
    void showMessages(const std::vector<std::string>& lines);
    // True when a server is set; else says so (kNoServerText).
    bool serverSet();

    Workspace& ws_;
    SettingsStore& settings_;
    UserPrompt& prompt_;
    std::unique_ptr<HttpClient> ownHttp_;
    HttpClient* http_;
    std::unique_ptr<OnlineService> service_;
    QWidget* parent_;
};

}  // namespace sorvanta::gui
