#include "gui/lines/line_list_model.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "core/base/numbered_strings.h"
#include "core/lines/line_text.h"
#include "gui/ui/palette_colours.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

LinesModel::LinesModel(const LotteryDefinition& lottery, const LineList& lines, QObject* parent)
    : QAbstractListModel(parent), lottery_(lottery), lines_(lines) {}

int LinesModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(std::min<std::int64_t>(lines_.count(), INT32_MAX));
}

std::int64_t LinesModel::positionOf(int row) const {
    return order_.empty() ? row : order_[static_cast<size_t>(row)];
}

const Line& LinesModel::lineAt(int row) const {
    return lines_.begin()[static_cast<std::ptrdiff_t>(positionOf(row))];
}

int LinesModel::winsAt(int row) const {
    return wins_.empty() ? 0 : wins_[static_cast<size_t>(positionOf(row))];
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    std::string text = formatLine(lineAt(index.row()), lottery_);
    if (!wins_.empty()) text += strprintf("\t\t%3d", winsAt(index.row()));
    return fromCore(text);
}

void LinesModel::setWins(std::vector<int> wins) {
    beginResetModel();
    wins_ = std::move(wins);
    order_.clear();
    endResetModel();
}

void LinesModel::sortByWins(bool mostFirst) {
    if (wins_.empty()) return;
    std::vector<std::int32_t> order(static_cast<size_t>(rowCount()));
    std::iota(order.begin(), order.end(), 0);
    const std::vector<int>& w = wins_;
    std::stable_sort(order.begin(), order.end(), [&w, mostFirst](std::int32_t a, std::int32_t b) {
        const int wa = w[static_cast<size_t>(a)], wb = w[static_cast<size_t>(b)];
        return mostFirst ? wa > wb : wa < wb;
    });
    emit layoutAboutToBeChanged();
    order_ = std::move(order);
    emit layoutChanged();
}

TabbedRowDelegate::TabbedRowDelegate(int tabStop, int tailOffset, QObject* parent)
    : QStyledItemDelegate(parent), tabStop_(tabStop), tailOffset_(tailOffset) {}

void TabbedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QString text = o.text;
    o.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);

    const qsizetype split = text.indexOf(QStringLiteral("\t\t"));
    const QString head = split < 0 ? text : text.left(split);
    const QRect r = option.rect.adjusted(4, 0, -4, 0);
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    int x = r.left();
    const QStringList fields = head.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) x = r.left() + ((x - r.left()) / tabStop_ + 1) * tabStop_;
        painter->drawText(QRect(x, r.top(), r.right() - x, r.height()),
                          Qt::AlignVCenter | Qt::AlignLeft, fields[i]);
        x += option.fontMetrics.horizontalAdvance(fields[i]);
    }
    if (split >= 0) {
        x = r.left() + ((x - r.left()) / tabStop_ + 1) * tabStop_ + tailOffset_;
        const QPalette& pal = option.palette;
        painter->setPen(selected ? pal.color(QPalette::HighlightedText)
                                 : pick(QColor(Qt::red), QColor(0xff, 0x6b, 0x6b), pal));
        painter->drawText(QRect(x, r.top(), r.right() - x, r.height()),
                          Qt::AlignVCenter | Qt::AlignLeft, text.mid(split + 2));
    }
    painter->restore();
}

}  // namespace sorvanta::gui
