#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "core/reduction/reduction_texts.h"

class QLabel;

namespace sorvanta::gui {

// The five statistics rows of a reduced list ("2 correct." .. "6 correct."):
// the share of the full list, the entries text and the label.
class StatisticsRows : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsRows(int ballsDrawn, QWidget* parent = nullptr);
    void setRows(const std::vector<ResultsRow>& rows);
    // Row of j correct (2..6): its three labels, null for a row not shown.
    QLabel* percentage(int j) const;
    QLabel* text(int j) const;
    QLabel* label(int j) const;

private:
    std::array<QLabel*, 5> percentages_{};
    std::array<QLabel*, 5> texts_{};
    std::array<QLabel*, 5> labels_{};
};

}  // namespace sorvanta::gui
