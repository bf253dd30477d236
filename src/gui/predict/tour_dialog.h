#pragma once

#include <QPushButton>
#include <QWidget>

#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace sorvanta::gui {

// A 48 x 48 animation of 16 frames.
class TourAnimation : public QWidget {
    Q_OBJECT
public:
    explicit TourAnimation(QWidget* parent = nullptr);
    void setRunning(bool running);
    bool running() const;
    int frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* timer_;
    int frame_ = 0;
};

// "Vandor - A Quick Guide": eight pages about the system.
class CKelTour : public CKelDlg {
    Q_OBJECT
public:
    static constexpr int kPages = 8;
    static constexpr int kQuickStart = 8;  // the result that opens the wizard
    CKelTour(int firstPage, QWidget* parent = nullptr);
    int page() const { return page_; }
    void setPage(int page);
    bool dontShowAgain() const;
    QPushButton* nextButton() const { return next_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* extraButton() const { return extra_; }
    QCheckBox* dontShowBox() const { return dontShow_; }
    QLabel* pageText() const { return text_; }
    TourAnimation* animation() const { return animation_; }

private:
    int page_ = 0;
    QPushButton* next_;
    QPushButton* back_;
    QPushButton* extra_;
    QCheckBox* dontShow_;
    QLabel* text_;
    TourAnimation* animation_;
};

}  // namespace sorvanta::gui
