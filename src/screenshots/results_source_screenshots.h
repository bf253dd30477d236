#pragma once

namespace sorvanta::gui {

class CMainFrame;
class Shooter;

// The pictures of a lottery's results sources, on a demonstration entry (the
// data folder's sources file is not read or written): results-source (Lottery
// Settings > Results Source), update-draws (Update Draws downloading) and
// check-on-open (the main window offering the check when a lottery opens).
void shootResultsSources(CMainFrame& frame, Shooter& shoot);

}  // namespace sorvanta::gui
