#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/predict/one_click.h"
#include "gui/ui/kel_dlg.h"

class QPushButton;

namespace sorvanta::gui {

// The One Click results: the stages, the entries needed for each target and
// the list kept, with "&Back-test..." and "&Close".
class CKelOneClickResults : public CKelDlg {
    Q_OBJECT
public:
    CKelOneClickResults(const OneClickLines& built, const std::vector<OneClickRange>& ranges,
                        int target, std::int64_t entries, std::function<void()> backtest,
                        QWidget* parent = nullptr);
    QPushButton* backtestButton() const { return backtest_; }

private:
    QPushButton* backtest_;
};

}  // namespace sorvanta::gui
