#pragma once

#include <QWidget>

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

}  // namespace sorvanta::gui
