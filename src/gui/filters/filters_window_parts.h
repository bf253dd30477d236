#pragma once

#include <QElapsedTimer>
#include <QStyledItemDelegate>
#include <QWidget>

namespace sorvanta::gui {

// The painted pieces of the Filters window.

// Item data roles of the two lists.
inline constexpr int kItemDataRole = Qt::UserRole;  // heading 1000..1003 / entry data
inline constexpr int kCategoryRole =
    Qt::UserRole + 1;  // category of a category row, -1 for a heading
inline constexpr int kExpandedRole = Qt::UserRole + 2;  // true on the expanded heading
inline constexpr int kShadeRole = Qt::UserRole + 3;     // EntryShade of a filter entry (int)
inline constexpr int kHeaderRole = Qt::UserRole + 4;    // true on the filter list's header row

// The category list: headings drawn like buttons (the expanded one dark grey
// with white text), categories as plain text, indented under their heading.
class CategoryListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The filter list: the header row on the button face, the selected row in the
// highlight colours, every other row on the colour of its status; fields at tab
// stops of 15, 29 and 38 average character widths.
class FilterListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The average character width the tab stops are measured in.
    static qreal averageCharWidth(const QFontMetricsF& fm);
};

// The two summary lines across the top of the window.
class SummaryBar : public QWidget {
    Q_OBJECT
public:
    explicit SummaryBar(QWidget* parent = nullptr);

    struct Content {
        QString filters;    // "12 Filters: title"
        QString draws;      // "- 3 jackpots (1, 4, 9)" or empty
        QString drawShare;  // "0.123%" or empty
        QString lines;      // "1,234 Lines: Untitled"
        QString counter;    // "(45,000" while counting, "(1,234) 0.009%" when done
        bool counting = false;
        int counterPercent = 0;
    };
    void setContent(const Content& content);
    const Content& content() const { return content_; }
    // Line 1 as drawn (shortened to the width).
    QString shownFirstLine() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString firstLine(int width) const;
    Content content_;
};

// The ball at the foot of the button column: 36 frames of a turning ball. It
// turns one frame per progress report (at most one every 200 ms) and rests on
// frame 34.
class SpinningBall : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrames = 36;
    static constexpr int kRestFrame = 34;

    explicit SpinningBall(QWidget* parent = nullptr);
    int frame() const { return frame_; }
    void turn();
    void rest();
    // Draws frame `frame` into `rect` (also used for the dialogs' pictures).
    static void drawFrame(QPainter& p, const QRectF& rect, int frame, int frames = kFrames);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int frame_ = kRestFrame;
    QElapsedTimer lastTurn_;
};

}  // namespace sorvanta::gui
