#pragma once

#include <QPixmap>
#include <QWidget>

namespace sorvanta::gui {

// The start-up picture, shown centred on the desktop. A click closes it early.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
    // Shows the window for `milliseconds` while events are processed, then closes it.
    void showFor(int milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool dismissed_ = false;
};

}  // namespace sorvanta::gui
