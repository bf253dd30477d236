#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "core/base/user_prompt.h"
#include "core/engine/build_options.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sorvanta::gui {

// A bar drawn as a rectangle filled to a percentage.
class PercentBar : public QWidget {
    Q_OBJECT
public:
    explicit PercentBar(QWidget* parent = nullptr);
    void setPercent(int percent);
    int percent() const { return percent_; }
    QSize sizeHint() const override { return {260, 18}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int percent_ = 0;
};

// "Building Lines..." (modeless): the total, the lines found so far, the bar and
// "&Stop Build" ("Cancel" for the line statistics runs).
class CKelBuild : public CKelProgressDlg {
    Q_OBJECT
public:
    CKelBuild(std::int64_t total, BuildMode mode, QWidget* parent = nullptr);
    void setProgress(int percent, std::int64_t found);
    // The build has ended: the dialog may close without stopping anything.
    void finish() { markFinished(); }
    PercentBar* bar() const { return bar_; }
    QLabel* foundLabel() const { return found_; }

signals:
    void stopRequested();

private:
    QLabel* found_;
    PercentBar* bar_;
    QString foundText_;
};

// "Build Options": the advanced build setting, the number-set tolerance and the
// pass filters of the group categories.
class CKelBuildOpt : public CKelDlg {
    Q_OBJECT
public:
    // `passFilters`, when given, is the pass-count dialog: it edits the options
    // for the active categories and returns false for Cancel. Without it the
    // "Set Pass Filters" button stays disabled.
    CKelBuildOpt(const BuildOptions& options, int numberSets, bool groupCategoryActive,
                 bool advanced, QWidget* parent = nullptr,
                 std::function<bool(BuildOptions&)> passFilters = {});

    BuildOptions options() const;
    bool advancedBuildEnabled() const;
    // The threads of the build and the line counter: 0 = every CPU this
    // process may use (shown as "All").
    void setThreads(int threads);
    int threads() const;

    QSpinBox* failMaxSpin() const { return failMax_; }
    QSpinBox* failMinSpin() const { return failMin_; }
    QSpinBox* threadsSpin() const { return threads_; }
    QRadioButton* passAllButton() const { return passAll_; }
    QRadioButton* tolerateButton() const { return tolerate_; }

private:
    void updateState();

    BuildOptions options_;
    std::function<bool(BuildOptions&)> passFilters_;
    QCheckBox* advanced_;
    QRadioButton* passAll_;
    QRadioButton* tolerate_;
    QSpinBox* failMax_;
    QSpinBox* failMin_;
    QPushButton* passButton_;
    QLabel* passText_;
    QSpinBox* threads_;
};

// "Advanced Build Options": the five build modes as buttons in two groups with
// their descriptions and logical equivalents. The three that combine lists are
// disabled when the current list is empty (the choice then offers two modes).
class CKelAdvBuild : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelAdvBuild(const Choice& choice, QWidget* parent = nullptr,
                          std::function<void()> help = {});
    // The index of the chosen option, -1 for "&Cancel".
    int chosen() const { return chosen_; }
    QPushButton* modeButton(int index) const;

    // The dialog as UserPrompt::choose shows it.
    static int ask(const Choice& choice, QWidget* parent, std::function<void()> help = {});

private:
    std::vector<QPushButton*> buttons_;
    int chosen_ = -1;
};

}  // namespace sorvanta::gui
