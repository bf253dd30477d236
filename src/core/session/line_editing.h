#pragma once

#include "core/engine/build_run.h"
#include "core/lines/line_editor.h"
#include "core/lines/line_set_sections.h"
#include "core/session/workspace.h"

namespace sorvanta {

// The lines windows' changes of the workspace: the Line Editor's "&Done", the
// Selected Lottery Lines window's "&Save", and the bonus numbers that pasted
// lines are given.

// "&Done" of the Line Editor: the current lines become the editor's lines, in
// order. An empty list empties the line-set title; otherwise an empty title (or
// one the editor made meaningless by loading the history) becomes "Untitled".
// The line count follows. When the editor's Add, Edit, Delete or Load History
// changed the lines, a reduction in force is given up (the second set's lines
// freed). An editor that opened empty because the current lines were too many
// and was left empty keeps the current lines. False when memory ran out
// ("Out of memory." was shown); the lines copied until then are kept.
bool finishLineEditor(Workspace& ws, const LineEditorList& editor);

// The Line Editor closed by any button: an empty current list has no title.
void lineEditorClosed(Workspace& ws);

// Gives `lines` the bonus numbers chosen in the Filters window's Bonus Balls
// filter (as a build does). False when the lottery has no separate bonus set or
// none are chosen (two bonus balls need at least two).
bool giveChosenBonusNumbers(const Workspace& ws, LineList& lines);

// "&Save" of the Selected Lottery Lines window: `lines` saved as a line set of
// the current lottery's file through `dialog`, as Save Current Lines does. When
// they are the whole current list (`wholeList`) the dialog offers to update the
// current set and the line-set title becomes the saved title; a part of the
// list is saved as a new set and the current title stays. True when saved,
// false when cancelled, the problem when the file could not be read or written.
Expected<bool> saveLinesAsLineSet(Workspace& ws, const LineList& lines, bool wholeList,
                                  const SaveLineSetDialog& dialog);

// The build mode of "Line S&tats": the lines that pass the current filters
// (StatsFiltered) when the filter list holds filters, else every line of the
// lottery (StatsAll).
BuildMode lineStatsMode(const Workspace& ws);

}  // namespace sorvanta
