#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "gui/ui/kel_dlg.h"

class QLabel;

namespace sorvanta::gui {

// The wizard's big button: a picture of the step's tool above its three
// caption lines; once used, the caption is greyed and the picture carries a
// tick.
class WizardButton : public QPushButton {
    Q_OBJECT
public:
    explicit WizardButton(QWidget* parent = nullptr);
    void setStep(int step, const QString& caption, bool visited);
    bool visited() const { return visited_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int step_ = 0;
    bool visited_ = false;
};

// The quick start wizard: seven steps, each with its page text and one big
// button that opens the step's tool.
class CKelStart : public CKelDlg {
    Q_OBJECT
public:
    static constexpr int kSteps = 7;
    // `actions[i]` is step i's tool (step 3 has none).
    explicit CKelStart(std::array<std::function<void()>, kSteps> actions,
                       QWidget* parent = nullptr);
    int step() const { return step_; }
    void setStep(int step);
    QPushButton* actionButton() const { return action_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* nextButton() const { return next_; }
    QLabel* pageText() const { return text_; }
    bool visited(int step) const { return visited_[static_cast<size_t>(step)]; }

private:
    std::array<std::function<void()>, kSteps> actions_;
    std::array<bool, kSteps> visited_{};
    int step_ = 0;
    WizardButton* action_;
    QPushButton* back_;
    QPushButton* next_;
    QLabel* text_;
};

}  // namespace sorvanta::gui
