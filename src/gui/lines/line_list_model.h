#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <cstdint>
#include <vector>

#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta::gui {

// The rows of the Selected Lottery Lines window over a line list it does not
// copy: each row is the line's text (formatLine), after a check followed by
// "\t\t%3d" with its wins. Rows are made when they are drawn, so a list of
// millions opens at once. The list must outlive the model and stay unchanged.
class LinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    LinesModel(const LotteryDefinition& lottery, const LineList& lines, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const LineList& lines() const { return lines_; }
    // The line shown in `row` (after a sort, another line of the list).
    const Line& lineAt(int row) const;
    // The list position of the line shown in `row`.
    std::int64_t positionOf(int row) const;
    // Per-line wins (one per list line, in list order); empty hides them.
    void setWins(std::vector<int> wins);
    bool hasWins() const { return !wins_.empty(); }
    int winsAt(int row) const;
    // "S&ort List": by wins, most first or fewest first, equal counts in line order.
    void sortByWins(bool mostFirst);

private:
    const LotteryDefinition& lottery_;
    const LineList& lines_;
    std::vector<int> wins_;
    std::vector<std::int32_t> order_;  // empty: list order
};

// Draws a row text whose fields are separated by tabs at `tabStop` pixel
// stops; the part after "\t\t" (the wins) is drawn in red at `tailOffset`
// further pixels.
class TabbedRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TabbedRowDelegate(int tabStop, int tailOffset, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int tabStop_;
    int tailOffset_;
};

}  // namespace sorvanta::gui
