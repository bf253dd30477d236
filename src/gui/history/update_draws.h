#pragma once

namespace sorvanta::gui {

class CommandContext;

// Update Draws: the current lottery's results sources (the data folder's
// results-sources.txt) downloaded with a progress window whose Stop ends the
// download, their new draws merged into the history in one step (a date the
// history holds with other numbers asks the Duplicate Date question), and the
// counts shown. A failure, a stop or a lottery without a source changes nothing
// and says so in one message.
void updateDraws(CommandContext& c);

}  // namespace sorvanta::gui
