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
    table.setHandler(cmd::kRemoveCurrentFilters, [&f] { f.removeCurrentFilters(); });
    table.setHandler(cmd::kCopyFilterSet,
                     [&f] { QGuiApplication::clipboard()->setText(fromCore(f.copyFilterSet())); });
    table.setHandler(cmd::kPasteFilterSet, [&f] {
        const QString text = QGuiApplication::clipboard()->text();
        f.pasteFilterSet(text.isEmpty() ? std::nullopt : std::optional<std::string>(toCore(text)));
    });
    table.setHandler(cmd::kLoadFilterSet, [&c, &f] {
        c.useHelpOf(cmd::kLoadFilterSet);
        f.loadFilterSet();
    });
    table.setHandler(cmd::kSaveCurrentFilters, [&c, &f] {
        c.useHelpOf(cmd::kSaveCurrentFilters);
        f.saveCurrentFilters();
    });
    table.setHandler(cmd::kDeleteFilterSet, [&c, &f] {
        c.useHelpOf(cmd::kDeleteFilterSet);
        f.deleteFilterSet();
    });
    table.setHandler(cmd::kOpenFilterFile, [&c, &f] {
        c.useHelpOf(cmd::kOpenFilterFile);
        f.openFilterFile();
    });
    table.setHandler(cmd::kNewFilterFile, [&c, &f] {
        c.useHelpOf(cmd::kNewFilterFile);
        f.newFilterFile();
    });
}

}  // namespace sorvanta::gui
