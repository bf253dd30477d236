#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/filters/filter_set.h"
#include "core/filters/line_set_chart.h"
#include "core/filters/number_editor.h"
#include "core/stats/winning_chart.h"
#include "core/stats/winning_sets.h"
#include "gui/ui/kel_button.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QHBoxLayout;
class QVBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sorvanta {
class Workspace;
}  // namespace sorvanta

namespace sorvanta::gui {

class ChartView;

// The winning numbers chart (modeless): the display of the Analysis menu, and
// the editor of the bankers, number sets, pair and triad filters and bonus
// numbers of the current filter set. An editor works on its own copy of the
// filter choice; OK writes it into the current set through the session
// (applyNumberFilterEdit) and emits `applied`.
class CKelNumbers : public CKelDlg, private CKelButtonOwner {
    Q_OBJECT
public:
    // `kind` Display for the menu's chart; `setIndex` the number set (0-based)
    // or pair/triad filter (0..2) to edit.
    CKelNumbers(Workspace& ws, NumberEditorKind kind, int setIndex, QWidget* parent = nullptr);
    // The line set analysis: the display over the counted lines of the set
    // `title` instead of the draws (no range list; the bars keep the colours of
    // the draw history).
    CKelNumbers(Workspace& ws, std::shared_ptr<const LineSetCounts> lines, std::string title,
                QWidget* parent = nullptr);
    ~CKelNumbers() override;

    bool lineSetAnalysis() const { return lines_ != nullptr; }
    // The chart is showing a dialog or message of its own (which leaves it open
    // when the frame closes the modeless windows for a modal dialog).
    bool inOwnModal() const { return ownModal_ > 0; }

    NumberEditorKind kind() const { return ctx_.kind; }
    const FilterChoice& edited() const { return edited_; }
    const ChartFigures& figures() const { return figures_; }
    int chartRange() const { return range_; }
    int setIndex() const { return ctx_.setIndex; }
    ChartView* chart() const { return chart_; }
    QString summaryText() const;
    QString hoverText() const;

    // The user's actions, as the controls run them.
    void clickBar(int index);
    void chooseRange(int range);
    // Fills the range list with its counts (useListCounts), the range in use chosen.
    void fillRangeList();
    void chooseChartKind(ChartKind kind);  // display and bankers: Numbers/Pairs/Triads
    void chooseBall(int position);
    void chooseSet(int index);  // pair or triad filter 0..2; number set index
    void setLimits(int noMoreThan, int atLeast);
    void toggleZoom();
    void pressLegend(int cls);
    void newPairOrTriad();   // "&New Pair" / "New &Triad"
    void showWinningSets();  // "&Winning Sets"
    void addLines();         // "&Add Lines"
    // "&Print": the chart through a printer with a preview.
    void print();
    // The winning-sets list of this chart (searched once per range and limits).
    const std::vector<NumberSetCandidate>& winningSets() const { return winningSets_; }
    // "&Load Set" of the list: loads candidate `i` (asking Replace or Add).
    void loadWinningSet(int i);

    void accept() override;

signals:
    // OK wrote the edited filter into the current filter set.
    void applied(NumberEditorKind kind);

protected:
    bool& kelButtonFlag(int id) override;
    void drawKelButtonFace(QPainter& painter, const QRect& face, int imageIndex) override;

private:
    void buildControls();
    void addChart(QVBoxLayout* layout, bool editor);
    void addLegend(QVBoxLayout* layout, bool editor);
    void addKindChoice(QHBoxLayout* controls);
    void addBallChoice(QHBoxLayout* controls);
    void addSetChoice(QHBoxLayout* controls);
    void addLimits(QHBoxLayout* limits);
    void addBottomRow(QHBoxLayout* bottom, bool editor);
    void recompute();  // the figures for the range, kind and ball position
    void refresh();    // selection, legend, summary, captions
    void updateLimitsControls();
    ChartKind chartKind() const;
    // Marks the chart as in a modal dialog of its own until the guard ends.
    [[nodiscard]] auto ownModal() {
        ++ownModal_;
        return std::unique_ptr<int, std::function<void(int*)>>(&ownModal_, [](int* n) { --*n; });
    }

    Workspace& ws_;
    NumberEditorContext ctx_;
    FilterChoice edited_;
    ChartKind barsKind_ = ChartKind::Numbers;  // the radios of the display and bankers
    int range_ = 0;
    int ball_ = 0;
    bool zoom_ = false;
    ChartFigures figures_;
    std::vector<ChartBar> baseBars_;  // the bars as computed, before the selection
    std::array<bool, kRecencyClassCount> legendFlags_{};
    std::vector<NumberSetCandidate> winningSets_;
    bool winningSetsSearched_ = false;
    bool updating_ = false;
    int ownModal_ = 0;
    std::shared_ptr<const LineSetCounts> lines_;  // line set analysis
    std::string lineSetTitle_;

    ChartView* chart_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* hover_ = nullptr;
    std::array<QLabel*, kRecencyClassCount> legendTexts_{};
    std::array<CKelButton*, kRecencyClassCount> legendButtons_{};
    std::array<QLabel*, kRecencyClassCount> legendSwatches_{};
    QComboBox* rangeList_ = nullptr;
    std::vector<int> rangeCounts_;  // the count of draws of each range entry
    QComboBox* ballList_ = nullptr;
    QPushButton* zoomButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    std::array<QRadioButton*, 3> kindRadios_{};
    std::array<QRadioButton*, 3> setRadios_{};
    QPushButton* newPair_ = nullptr;
    QPushButton* previousSet_ = nullptr;
    QPushButton* nextSet_ = nullptr;
    QCheckBox* lock_ = nullptr;
    QLabel* setNumber_ = nullptr;
    QSpinBox* noMoreThan_ = nullptr;
    QSpinBox* atLeast_ = nullptr;
    QPushButton* winningSetsButton_ = nullptr;
    QPushButton* addLinesButton_ = nullptr;
};

}  // namespace sorvanta::gui
