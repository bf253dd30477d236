#pragma once

namespace sorvanta::gui {

class CMainFrame;
class Shooter;

// The pictures of the results-file import and the working-file transfers:
// import-results (the preview of a results file: $SORVANTA_SCREENSHOT_RESULTS
// when set, a real file such as a lottery's published CSV, else the current
// history exported as CSV), import-results-unsure (a file whose dates read both
// ways), file-to-copy and select-file.
void shootTransferDialogs(CMainFrame& frame, Shooter& shoot);

}  // namespace sorvanta::gui
