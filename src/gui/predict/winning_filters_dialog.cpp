/*
 * Shows a list of filter sets, one row each, with the groups of the current row spelt out below.
 * The constructor leaves the list empty; setSets() fills it, both at first and after a new search.
 * Row r of the list is sets_[r], and loading and showGroups() both rely on that. The work behind
 * the buttons comes in as the callbacks in actions_, and a new set-up leads through the search
 * back into setSets().
 */
#include "gui/predict/winning_filters_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/filters/catalogue.h"
#include "gui/filters/category_text.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

// Keeps `catalogue` by reference, so it must outlive the dialog.
CKelWinFilters::CKelWinFilters(const Catalogue& catalogue, int failTolerance, int minFailures,
                               Actions actions, QWidget* parent)
    : CKelDlg(parent),
      catalogue_(catalogue),
      actions_(std::move(actions)),
      failTolerance_(failTolerance),
      minFailures_(minFailures) {
    setObjectName(QStringLiteral("winningFiltersDialog"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("winningFiltersList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setColumnCount(7);
    list_->setHeaderLabels({tr("Filters\nin set"), tr("Jackpots\ncovered"), tr("Draw\nhistory"),
                            QString(), QString(), QString(), QString()});
    list_->header()->setDefaultAlignment(Qt::AlignCenter);
    // Each column at least as wide as the longest line of its heading.
    const QFontMetrics headingFont(list_->header()->font());
    for (int c = 0; c < 7; ++c) {
        // 80 or 60 pixels is the least width. The heading is measured line by line: if "history"
        // is 50 wide, its column gets 66, while an empty heading comes to 16 and stays at 60.
        int w = c < 2 ? 80 : 60;
        for (const QString& line : list_->headerItem()->text(c).split(QLatin1Char('\n')))
            w = std::max(w, headingFont.horizontalAdvance(line) + 16);
        list_->setColumnWidth(c, w);
    }
    list_->setMinimumSize(520, 260);
    groups_ = new QLabel(this);
    groups_->setObjectName(QStringLiteral("winningFilterGroups"));
    groups_->setWordWrap(true);
    groups_->setMinimumHeight(48);
    groups_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("winningFiltersCount"));
    load_ = new QPushButton(tr("&Load Filters"), this);
    load_->setObjectName(QStringLiteral("loadFiltersButton"));
    setUp_ = new QPushButton(tr("&Set Up..."), this);
    setUp_->setObjectName(QStringLiteral("setUpButton"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showGroups(); });
    connect(load_, &QPushButton::clicked, this, [this] {
        const int row = list_->indexOfTopLevelItem(list_->currentItem());
        // No current row gives -1, which must not reach the cast to size_t.
        if (row < 0 || !actions_.load) return;
        actions_.load(sets_[static_cast<size_t>(row)]);
    });
    connect(setUp_, &QPushButton::clicked, this, [this] {
        if (!actions_.setUp || !actions_.search) return;
        const int basis = actions_.setUp();
        if (basis == 0) return;
        auto found = actions_.search();
        // A stopped search gives nullopt: the old sets, basis and caption stay as they are.
        if (found) setSets(std::move(*found), basis);
    });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(load_);
    buttons->addWidget(setUp_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(groups_);
    layout->addWidget(count_);
}

void CKelWinFilters::setSets(std::vector<WinningFilterSet> sets, int basis) {
    // The sets are stored before a row is selected, since selecting one calls showGroups(), which
    // reads sets_.
    sets_ = std::move(sets);
    basis_ = basis;
    setWindowTitle(QString::fromStdString(winningFiltersCaption(basis)));
    list_->clear();
    for (const WinningFilterSet& s : sets_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::number(s.filterCount));
        item->setText(1, QString::number(s.jackpotsCovered));
        bool ended = false;
        for (int i = 0; i < 5; ++i) {
            const int p = s.coveredDraws[static_cast<size_t>(i)];
            // Once a 0 is met the rest of the row shows dashes, even where a later entry is not 0:
            // 12, 30, 0, 5, 0 gives 12, 30, -, -, -.
            ended = ended || p == 0;
            item->setText(2 + i, ended ? QStringLiteral("-") : QString::number(p));
        }
        for (int c = 0; c < 7; ++c) item->setTextAlignment(c, Qt::AlignCenter);
    }
    if (!sets_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
    load_->setEnabled(!sets_.empty());
    // The number of sets goes in twice: through pluralCount() to choose the plural form, and as %1
    // for the text.
    count_->setText(tr("%1 filter sets allowing between %2 and %3 filters to fail.", nullptr,
                       pluralCount(static_cast<std::int64_t>(sets_.size())))
                        .arg(sets_.size())
                        .arg(minFailures_)
                        .arg(failTolerance_));
    // With no sets there is no selection to trigger this, and the message for an empty list would
    // be missing.
    showGroups();
}

void CKelWinFilters::showGroups() {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0) {
        groups_->setText(sets_.empty() ? tr("No filter set covers enough of the draws.")
                                       : QString());
        return;
    }
    QStringList parts;
    const WinningFilterSet& s = sets_[static_cast<size_t>(row)];
    for (int c = 0; c < kGroupCategoryCount; ++c) {
        const int g = s.groups[static_cast<size_t>(c)];
        // A negative group means that the set has none in this category; 0 is a group like the
        // others.
        if (g >= 0)
            parts << categoryText(catalogue_.categoryName(c)) + QStringLiteral(" ") +
                         fromCore(catalogue_.groupLabel(c, g));
    }
    groups_->setText(parts.join(QStringLiteral(";  ")));
}

}  // namespace sorvanta::gui
