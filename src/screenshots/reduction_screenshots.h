#pragma once

namespace sorvanta::gui {

class CMainFrame;
class Shooter;

// The reductions of the built sample list, started with the Filters window's
// "Re&duce": reduce-setup (the setup dialog, cancelled), reduce-progress and
// reduce-results (a standard reduction, stopped once it has run a while),
// minimum-list and reduced-guarantee (a minimum list run to its end). The full
// list is restored at the end.
void shootReductionDialogs(CMainFrame& frame, Shooter& shoot);

}  // namespace sorvanta::gui
