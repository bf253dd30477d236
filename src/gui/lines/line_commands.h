#pragma once

#include <QPointer>

#include "core/lines/line.h"
#include "gui/lines/line_analyser_window.h"
#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// The lines commands: Load Line Set (the Filters window comes to the front
// when lines were loaded), Save Current Lines and Delete Line Set on the
// lottery's line set file; the Line Editor; the Line Analyser window (opened
// and closed by its command, replaced by an empty one when another lottery is
// opened, and fed by History's "A&nalyse"); and the Filters window's "&View
// Lines" (Selected Lottery Lines) and "Line S&tats" (a line statistics run
// ending in Winning Entries).
class LineCommands final : public CommandProvider {
public:
    void install(CommandContext& context) override;
    void start(CommandContext& context) override;

private:
    // Opens the analyser (a new one when `replace`), with `line` when given.
    void openAnalyser(CommandContext& context, const Line* line, bool replace);
    void closeAnalyser();
    void lineStats(CommandContext& context);

    QPointer<CKelLan> analyser_;
};

}  // namespace sorvanta::gui
