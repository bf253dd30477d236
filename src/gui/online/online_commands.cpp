#include "gui/online/online_commands.h"

#include <QApplication>
#include <QCoreApplication>

#include "core/base/setting_values.h"
#include "core/session/command_rules.h"
#include "gui/online/gui_online.h"
#include "gui/online/support_dialog.h"
#include "gui/online/update_server_dialog.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(OnlineCommands)
};

constexpr const char* kDefaultSupportAddress = "support@sorvanta.example";

void sendSupportMail(CommandContext& c) {
    CKelSupport dialog(&c.frame());
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string address = setting::kSupportAddress.get(c.settings(), kDefaultSupportAddress);
    // Arguments, never a shell line: the text goes to the mail program as it is.
    const QStringList arguments{QStringLiteral("--subject"), Tr::tr("Vandor Support."),
                                QStringLiteral("--body"), dialog.text(), fromUtf8(address)};
    GuiOnline* online = c.frame().findChild<GuiOnline*>(QStringLiteral("online"));
    if (online && !online->sendMail(arguments))
        c.workspace().prompt().inform(
            toCoreMessage(Tr::tr("The mail program (xdg-email) could not be started.")),
            MessageIcon::Warning);
}
}  // namespace

void OnlineCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    // The program's GuiOnline joins the frame after the commands are installed.
    auto online = [&c] { return c.frame().findChild<GuiOnline*>(QStringLiteral("online")); };
    table.setHandler(cmd::kNews, [online] {
        if (GuiOnline* o = online()) o->showNews();
    });
    table.setHandler(cmd::kWebSite, [online] {
        if (GuiOnline* o = online()) o->openWebSite();
    });
    table.setHandler(cmd::kSupportMail, [&c] { sendSupportMail(c); });
    table.setHandler(cmd::kUpdateServer, [&c, online] {
        GuiOnline* o = online();
        if (!o) return;
        UserPrompt& prompt = c.workspace().prompt();
        CKelUpdateServer dialog(fromUtf8(o->service().server()), prompt, &c.frame(),
                                [o, &c, &prompt](const QString& address) {
                                    QApplication::setOverrideCursor(Qt::WaitCursor);
                                    const auto answer =
                                        checkUpdateServer(o->service().http(), toUtf8(address),
                                                          c.workspace().fs(), prompt);
                                    QApplication::restoreOverrideCursor();
                                    if (answer) prompt.inform(*answer, MessageIcon::Information);
                                });
        if (dialog.exec() != QDialog::Accepted) return;
        const std::string address = toUtf8(dialog.address());
        if (address == o->service().server()) return;
        o->setServer(address);
        prompt.inform(
            toCoreMessage(
                address.empty()
                    ? Tr::tr("No update server is set now: the program works offline.")
                    : Tr::tr("The update server is now %1. New lotteries are fetched at the "
                             "next start, new draws whenever a lottery is opened.")
                          .arg(fromUtf8(address))),
            MessageIcon::Information);
    });
}

}  // namespace sorvanta::gui
