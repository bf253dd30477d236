#pragma once

namespace sorvanta::gui {

class CMainFrame;
class Shooter;

// The lines windows' pictures, on the lines of the sample filter set: lines
// (Selected Lottery Lines after a check), winning-lines-progress,
// winning-entries, line-set-analysis, line-analyser, line-editor and
// line-format.
void shootLineWindows(CMainFrame& frame, Shooter& shoot);

}  // namespace sorvanta::gui
