/*
 * Lays out a grid of three labels for each count of correct numbers from 2 to 6. All five rows are
 * built at once and those above the balls drawn are hidden, so the arrays hold no null pointers
 * and setRows can write without asking what is shown. The accessors hide that difference again by
 * giving null for a hidden row.
 */
#include "gui/reduction/statistics_rows.h"

#include <QGridLayout>
#include <QLabel>

#include "gui/reduction/named_label.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {

// Makes a distinct object name for each row, such as "percentage3" for stem "percentage" and j =
// 3.
QString rowName(const char* stem, int j) {
    return QString::fromLatin1(stem) + QString::number(j);
}

}  // namespace

StatisticsRows::StatisticsRows(int ballsDrawn, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("statisticsRows"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    const QFontMetrics fm(font());
    for (int j = 2; j <= 6; ++j) {
        // Slot and grid row are both j - 2, so 4 correct lies in slot 2 and grid row 2.
        const auto i = static_cast<size_t>(j - 2);
        auto* pct = namedLabel(QString(), "", this);
        pct->setObjectName(rowName("percentage", j));
        pct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Measured from a full-width sample, so the column does not change width as percentages
        // arrive. The text column below does the same with a long phrase.
        pct->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("100.00%")) + 6);
        pct->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* text = new QLabel(this);
        text->setObjectName(rowName("rowText", j));
        text->setMinimumWidth(fm.horizontalAdvance(tr("of lines give 10 - 100 entries having")));
        auto* label = new QLabel(tr("%1 correct.").arg(j), this);
        label->setObjectName(rowName("rowLabel", j));
        grid->addWidget(pct, j - 2, 0);
        grid->addWidget(text, j - 2, 1);
        grid->addWidget(label, j - 2, 2);
        // With 5 balls drawn the row for 6 is hidden. This is decided once; no later call changes
        // it.
        const bool shown = j <= ballsDrawn;
        pct->setVisible(shown);
        text->setVisible(shown);
        label->setVisible(shown);
        percentages_[i] = pct;
        texts_[i] = text;
        labels_[i] = label;
    }
    grid->setColumnStretch(1, 1);
}

// Updates only the rows it is given: a count missing from the list keeps its old texts, a repeated
// one ends with the last, and one outside 2 to 6 is skipped.
void StatisticsRows::setRows(const std::vector<ResultsRow>& rows) {
    for (const ResultsRow& row : rows) {
        if (row.correct < 2 || row.correct > 6) continue;
        const auto i = static_cast<size_t>(row.correct - 2);
        percentages_[i]->setText(fromCore(row.percentage));
        texts_[i]->setText(fromCore(row.text));
        labels_[i]->setText(fromCore(row.label));
    }
}

// The range is tested before the array is indexed. isVisibleTo(this) asks whether the label itself
// was hidden, so the answer is right even before the window is on screen.
QLabel* StatisticsRows::percentage(int j) const {
    return j >= 2 && j <= 6 && percentages_[static_cast<size_t>(j - 2)]->isVisibleTo(this)
               ? percentages_[static_cast<size_t>(j - 2)]
               : nullptr;
}

QLabel* StatisticsRows::text(int j) const {
    return j >= 2 && j <= 6 && texts_[static_cast<size_t>(j - 2)]->isVisibleTo(this)
               ? texts_[static_cast<size_t>(j - 2)]
               : nullptr;
}

QLabel* StatisticsRows::label(int j) const {
    return j >= 2 && j <= 6 && labels_[static_cast<size_t>(j - 2)]->isVisibleTo(this)
               ? labels_[static_cast<size_t>(j - 2)]
               : nullptr;
}

}  // namespace sorvanta::gui
