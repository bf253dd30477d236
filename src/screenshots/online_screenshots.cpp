#include "screenshots/online_screenshots.h"

#include <map>

#include "core/session/command_rules.h"
#include "core/session/online_updates.h"
#include "gui/online/display_lotteries_dialog.h"
#include "gui/online/download_dialog.h"
#include "gui/online/gui_online.h"
#include "gui/online/history_download_dialog.h"
#include "gui/online/history_download_done_dialog.h"
#include "gui/online/not_connected_dialog.h"
#include "gui/online/online_commands.h"
#include "gui/online/web_messages_dialog.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"
#include "screenshots/shooter.h"

namespace sorvanta::gui {
namespace {

constexpr const char* kDemoServer = "http://updates.sorvanta.example";

// The demonstration tree of tools/make-server-tree, its text files only.
class DemoServer : public HttpClient {
public:
    DemoServer() {
        files_[std::string(kDemoServer) + "/kelupdates/kelupdates.txt"] =
            "[paths]\r\nlottery2=lottery\r\nhistory2=history\r\nhistory_full2=history_full\r\n"
            "messages=news\r\nwebsite=https://www.example.org/sorvanta\r\n[loadlots]3000\r\n";
        files_[std::string(kDemoServer) + "/news/kelmessages.txt"] =
            "<all>\r\nWelcome to the Sorvanta update server.\r\n\r\n"
            "New lotteries appear in File > Open Lottery as soon as the program has\r\n"
            "downloaded them; the latest draws of a lottery are fetched each time it\r\n"
            "becomes the current lottery.\r\n<end>\r\n"
            "<all;version:3.3-3.9>\r\n\r\nHint: the Winning Numbers chart sets number filters "
            "with one click.\r\n<end>\r\n"
            "<special>\r\nThe latest draws have been added to your history.\r\n"
            "Remember to check your coupons against the official results.\r\n<end>\r\n";
    }
    HttpResponse get(const HttpRequest& request, const std::atomic<bool>*) override {
        HttpResponse r;
        const auto it = files_.find(request.url);
        if (it == files_.end()) {
            r.failure = HttpFailure::Status;
            r.status = 404;
        } else {
            r.status = 200;
            r.body = it->second;
        }
        return r;
    }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace

void shootOnlineDialogs(CMainFrame& frame, Shooter& shoot) {
    Workspace& ws = frame.workspace();
    const QString lottery = fromCore(fieldText(ws.lottery().name));
    {
        CKelNotConnected d(notConnectedChoice("Could not connect to server", kDemoServer), &frame);
        shoot.dialog(d, QStringLiteral("not-connected"));
    }
    {
        std::atomic<bool> stop{false};
        CKelHistDownload d(lottery, stop, &frame);
        shoot.dialog(d, QStringLiteral("downloading"));
    }
    {
        CKelDownload d(&frame);
        d.showLottery(QStringLiteral("uk649.kel"));
        shoot.dialog(d, QStringLiteral("downloading-lotteries"));
    }
    {
        CKelDisplayLotteries d(
            {QStringLiteral("UK Lotto"), QStringLiteral("Germany Lotto 6 aus 49"),
             QStringLiteral("EuroMillions")},
            &frame);
        shoot.dialog(d, QStringLiteral("lotteries-added"));
    }
    {
        CKelHistDownloadDone d(lottery, 3, &frame);
        shoot.dialog(d, QStringLiteral("history-updated"));
    }

    GuiOnline* online = frame.findChild<GuiOnline*>(QStringLiteral("online"));
    if (!online) return;
    DemoServer server;
    const std::string previous = online->service().server();
    online->setServer(kDemoServer);
    online->setHttpClient(&server);
    shoot.commandDialog(frame, cmd::kNews, QStringLiteral("news"));
    {
        const NewsResult special = fetchMessages(online->service(), NewsMode::Automatic);
        CKelWebMessages d(special.lines, &frame);
        shoot.dialog(d, QStringLiteral("special-message"));
    }
    shoot.commandDialog(frame, cmd::kUpdateServer, QStringLiteral("update-server"));
    online->setHttpClient(nullptr);
    online->setServer(previous);
}

}  // namespace sorvanta::gui
