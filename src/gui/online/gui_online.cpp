#include "gui/online/gui_online.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "core/lottery/lottery_definition.h"
#include "core/online/server_names.h"
#include "gui/online/display_lotteries_dialog.h"
#include "gui/online/download_dialog.h"
#include "gui/online/history_download_dialog.h"
#include "gui/online/history_download_done_dialog.h"
#include "gui/online/qt_http_client.h"
#include "gui/online/web_messages_dialog.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

GuiOnline::GuiOnline(Workspace& ws, SettingsStore& settings, QWidget* frame, HttpClient* http)
    : QObject(frame), ws_(ws), settings_(settings), prompt_(ws.prompt()), parent_(frame) {
    setObjectName(QStringLiteral("online"));
    if (!http) {
        ownHttp_ = std::make_unique<QtHttpClient>();
        http = ownHttp_.get();
    }
    http_ = http;
    service_ = std::make_unique<OnlineService>(*http_, updateServerSetting(settings_));
    openUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    sendMail = [](const QStringList& arguments) {
        return QProcess::startDetached(QStringLiteral("xdg-email"), arguments);
    };
}

GuiOnline::~GuiOnline() {
    setNewDrawsSource(ws_, nullptr);
}

void GuiOnline::watchLotteries() {
    setNewDrawsSource(ws_, this);
}

void GuiOnline::setServer(const std::string& address) {
    setUpdateServerSetting(settings_, address);
    service_ = std::make_unique<OnlineService>(*http_, address);
}

void GuiOnline::setHttpClient(HttpClient* http) {
    if (!http) {
        if (!ownHttp_) ownHttp_ = std::make_unique<QtHttpClient>();
        http = ownHttp_.get();
    }
    http_ = http;
    service_ = std::make_unique<OnlineService>(*http_, service_->server());
}

void GuiOnline::startUp() {
    if (service_->configured()) service_->checkOnline(prompt_, false);
}

void GuiOnline::downloadNewLotteries() {
    if (!service_->configured() || !service_->online()) return;
    CKelDownload window(parent_);
    window.show();
    // However many lotteries the server lists, start-up waits no longer than this.
    service_->setTimeLimit(timeLimitSeconds);
    const NewLotteriesResult r = sorvanta::downloadNewLotteries(
        ws_.fs(), prompt_, *service_, [&window](const std::string& name) {
            window.showLottery(fromCore(name));
            QApplication::processEvents();
        });
    service_->setTimeLimit(0);
    window.hide();
    if (!r.addedNames.empty()) {
        QStringList names;
        for (const std::string& n : r.addedNames) names << fromCore(n);
        CKelDisplayLotteries added(names, parent_);
        added.exec();
    }
    reportOnlineProblems(prompt_, r.problems);
}

void GuiOnline::fetchNewDraws(Workspace& ws) {
    if (!service_->configured() || !service_->online()) return;
    std::atomic<bool> stop{false};
    HistoryDownloadResult r;
    {
        CKelHistDownload window(fromCore(fieldText(ws.lottery().name)), stop, parent_);
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        QApplication::processEvents();
        r = downloadWorkspaceHistory(ws, *service_, &stop);
    }
    if (r.skipped) return;
    if (r.added > 0) {
        CKelHistDownloadDone done(fromCore(fieldText(ws.lottery().name)), r.added, parent_);
        done.exec();
    }
    reportOnlineProblems(prompt_, r.problems);
    // The special messages after every history download, new draws or not.
    const NewsResult special = fetchMessages(*service_, NewsMode::Automatic);
    reportOnlineProblems(prompt_, special.problems);
    if (special.accepted) showMessages(special.lines);
}

bool GuiOnline::serverSet() {
    if (service_->configured()) return true;
    prompt_.inform(toCoreMessage(tr(kNoServerText)), MessageIcon::Information);
    return false;
}

void GuiOnline::showNews() {
    if (!serverSet() || !service_->checkOnline(prompt_, true)) return;
    const NewsResult news = fetchMessages(*service_, NewsMode::Manual);
    reportOnlineProblems(prompt_, news.problems);
    if (!news.fetched) return;
    showMessages(newsCommandLines(news));
}

void GuiOnline::showMessages(const std::vector<std::string>& lines) {
    CKelWebMessages dialog(lines, parent_);
    if (dialog.exec() == CKelWebMessages::kVisitWebSite) openWebSite();
}

void GuiOnline::openWebSite() {
    if (!serverSet() || !service_->checkOnline(prompt_, true)) return;
    const std::optional<std::string> site =
        serverFolderAddress(service_->server(), service_->info().website);
    if (!site) {
        reportOnlineProblems(
            prompt_, {"website=" + service_->info().website + ": refused: not a web address"});
        return;
    }
    openUrl(fromUtf8(*site));
}

}  // namespace sorvanta::gui
