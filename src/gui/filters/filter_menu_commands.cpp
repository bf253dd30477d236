#include "gui/filters/filter_menu_commands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/session/line_set_operations.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_set_dialogs.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

constexpr int kFilterFilesHelp = 16;

}  // namespace

void installFilterMenuCommands(CMainFrame& frame, CKelFilt& w) {
    CommandTable& c = frame.commands();
    Workspace& ws = frame.workspace();
    FilterSetCommands& f = w.filterCommands();
    auto after = [&frame, &w] {
        w.refreshEntries();
        frame.refreshTitleAndStatus();
        frame.updateCommands();
    };
    c.setHandler(cmd::kRemoveCurrentFilters, [&f] { f.removeCurrentFilters(); });
    c.setHandler(cmd::kCopyFilterSet, [&f] {
        QGuiApplication::clipboard()->setText(fromCore(f.copyFilterSet()));
    });
    c.setHandler(cmd::kPasteFilterSet, [&f] {
        const QString text = QGuiApplication::clipboard()->text();
        f.pasteFilterSet(text.isEmpty() ? std::nullopt : std::optional<std::string>(toCore(text)));
    });
    c.setHandler(cmd::kLoadFilterSet, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.loadFilterSet();
        after();
    });
    c.setHandler(cmd::kSaveCurrentFilters, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.saveCurrentFilters();
        after();
    });
    c.setHandler(cmd::kDeleteFilterSet, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.deleteFilterSet();
        after();
    });
    c.setHandler(cmd::kOpenFilterFile, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.openFilterFile();
        after();
    });
    c.setHandler(cmd::kNewFilterFile, [&frame, &f, after] {
        frame.setHelpContext(kFilterFilesHelp);
        f.newFilterFile();
        after();
    });

    c.setHandler(cmd::kLoadLineSet, [&frame, &w, &ws, after] {
        const LoadLineSetResult r = loadCurrentLines(ws);
        after();
        if (r.loaded) frame.runCommand(cmd::kFiltersWindow);
        (void)w;
    });
    c.setHandler(cmd::kSaveCurrentLines, [&w, &ws, after] {
        saveCurrentLines(ws, [&w](const SaveLineSetQuery& q) { return CKelSalin::ask(q, &w); });
        after();
    });
    c.setHandler(cmd::kDeleteLineSet, [&ws, after] {
        deleteSavedLineSet(ws);
        after();
    });
}

}  // namespace sorvanta::gui
