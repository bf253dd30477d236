#pragma once

#include <array>
#include <functional>
#include <random>

#include "core/lines/line.h"
#include "core/session/workspace.h"
#include "gui/ui/kel_dlg.h"

class QLineEdit;
class QPushButton;

namespace sorvanta::gui {

// "Line Analyser" (modeless): six fields for one line (the sixth hidden in a
// 5-ball lottery), "&Random Line", "&Load Filters" and "&Close". Two characters
// typed in a field move the focus on. "&Load Filters" checks the line and hands
// it, sorted, to `loadFilters` (the Filters window selects the line's groups).
//
// objectNames: lineAnalyser, number1..number6, randomButton, loadButton,
// closeButton.
class CKelLan : public CKelDlg {
    Q_OBJECT
public:
    CKelLan(Workspace& ws, std::function<void(const Line&)> loadFilters, QWidget* parent = nullptr);

    QLineEdit* field(int i) const { return fields_[static_cast<size_t>(i)]; }
    // Shows `line`'s main numbers in the fields.
    void setLine(const Line& line);
    void randomLine();
    void loadFilters();
    // A fixed seed for the random lines (tests, pictures).
    void seedRandom(unsigned seed) { random_.seed(seed); }

private:
    Workspace& ws_;
    std::function<void(const Line&)> loadFilters_;
    std::array<QLineEdit*, 6> fields_{};
    std::mt19937 random_;
};

}  // namespace sorvanta::gui
