#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/predict/winning_filters.h"
#include "gui/ui/kel_dlg.h"

class QPushButton;
class QTreeWidget;

namespace sorvanta {
class Catalogue;
}  // namespace sorvanta

namespace sorvanta::gui {

// "Winning Filter Sets": the sets found, "&Load Filters" and "&Set Up...".
class CKelWinFilters : public CKelDlg {
    Q_OBJECT
public:
    struct Actions {
        // Hands the selected set to the Filters window; true when loaded.
        std::function<bool(const WinningFilterSet&)> load;
        // Runs the set-up; the new basis when the search must run again, else 0.
        std::function<int()> setUp;
        // Runs the search (with its progress); nullopt when stopped.
        std::function<std::optional<std::vector<WinningFilterSet>>()> search;
    };
    CKelWinFilters(const Catalogue& catalogue, int failTolerance, int minFailures, Actions actions,
                   QWidget* parent = nullptr);
    // Fills the list from `sets` for the basis `basis`.
    void setSets(std::vector<WinningFilterSet> sets, int basis);
    QTreeWidget* list() const { return list_; }
    QPushButton* loadButton() const { return load_; }
    QPushButton* setUpButton() const { return setUp_; }
    QLabel* countLabel() const { return count_; }
    const std::vector<WinningFilterSet>& sets() const { return sets_; }

private:
    void showGroups();
    const Catalogue& catalogue_;
    Actions actions_;
    std::vector<WinningFilterSet> sets_;
    QTreeWidget* list_;
    QLabel* groups_;
    QLabel* count_;
    QPushButton* load_;
    QPushButton* setUp_;
    int failTolerance_, minFailures_;
    int basis_ = 0;
};

}  // namespace sorvanta::gui
