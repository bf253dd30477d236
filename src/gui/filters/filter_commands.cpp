#include "gui/filters/filter_commands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/session/window_state.h"
#include "gui/filters/filters_window.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

constexpr int kFiltersWindowHelp = 8;
constexpr int kFilterFilesHelp = 16;

}  // namespace

void FilterCommands::install(CommandContext& c) {
    c.commands().setHandler(cmd::kFiltersWindow,
                            [&c] { c.frame().activateChild(kFiltersChild, kFiltersWindowHelp); });
}

void FilterCommands::start(CommandContext& c) {
    CMainFrame& frame = c.frame();
    CKelFilt& w = *frame.filtersWindow();
    QObject::connect(&w, &CKelFilt::activationRequested, &frame,
                     [&c] { c.frame().activateChild(kFiltersChild, kFiltersWindowHelp); });

    CommandTable& table = c.commands();
    FilterSetCommands& f = w.filterCommands();
    auto after = [&frame, &w] {
        w.refreshEntries();
        frame.refreshTitleAndStatus();
        frame.updateCommands();
    };
    table.setHandler(cmd::kRemoveCurrentFilters, [&f] { f.removeCurrentFilters(); });
    table.setHandler(cmd::kCopyFilterSet,
                     [&f] { QGuiApplication::clipboard()->setText(fromCore(f.copyFilterSet())); });
    table.setHandler(cmd::kPasteFilterSet, [&f] {
        const QString text = QGuiApplication::clipboard()->text();
        f.pasteFilterSet(text.isEmpty() ? std::nullopt : std::optional<std::string>(toCore(text)));
    });
    table.setHandler(cmd::kLoadFilterSet, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.loadFilterSet();
        after();
    });
    table.setHandler(cmd::kSaveCurrentFilters, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.saveCurrentFilters();
        after();
    });
    table.setHandler(cmd::kDeleteFilterSet, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.deleteFilterSet();
        after();
    });
    table.setHandler(cmd::kOpenFilterFile, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.openFilterFile();
        after();
    });
    table.setHandler(cmd::kNewFilterFile, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.newFilterFile();
        after();
    });
}

}  // namespace sorvanta::gui
