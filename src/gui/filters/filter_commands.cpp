#include "gui/filters/filter_commands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "gui/filters/filters_window.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

void FilterCommands::install(CommandContext& c) {
    c.commands().setHandler(cmd::kFiltersWindow, [&c] { c.activateChildOf(cmd::kFiltersWindow); });
}

void FilterCommands::start(CommandContext& c) {
    CMainFrame& frame = c.frame();
    CKelFilt& w = *frame.filtersWindow();
    QObject::connect(&w, &CKelFilt::activationRequested, &frame,
                     [&c] { c.activateChildOf(cmd::kFiltersWindow); });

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
    table.setHandler(cmd::kLoadFilterSet, [&c, &f, after] {
        c.useHelpOf(cmd::kLoadFilterSet);
        f.loadFilterSet();
        after();
    });
    table.setHandler(cmd::kSaveCurrentFilters, [&c, &f, after] {
        c.useHelpOf(cmd::kSaveCurrentFilters);
        f.saveCurrentFilters();
        after();
    });
    table.setHandler(cmd::kDeleteFilterSet, [&c, &f, after] {
        c.useHelpOf(cmd::kDeleteFilterSet);
        f.deleteFilterSet();
        after();
    });
    table.setHandler(cmd::kOpenFilterFile, [&c, &f, after] {
        c.useHelpOf(cmd::kOpenFilterFile);
        f.openFilterFile();
        after();
    });
    table.setHandler(cmd::kNewFilterFile, [&c, &f, after] {
        c.useHelpOf(cmd::kNewFilterFile);
        f.newFilterFile();
        after();
    });
}

}  // namespace sorvanta::gui
