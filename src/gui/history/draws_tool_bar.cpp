#include "gui/history/draws_tool_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/session/draws_in_use.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

DrawsToolBar::DrawsToolBar(Workspace& ws, QWidget* parent)
    : QToolBar(QStringLiteral("Draws Tool Bar"), parent), ws_(ws) {
    setObjectName(QStringLiteral("drawsToolBar"));
    setMovable(true);

    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(6);

    auto* useLabel = new QLabel(QStringLiteral("Use:"), bar);
    use_ = new QComboBox(bar);
    use_->setObjectName(QStringLiteral("useList"));
    QFont bold = use_->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    use_->setFont(bold);
    use_->setMinimumContentsLength(15);
    use_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    use_->setMaxVisibleItems(20);

    select_ = new QPushButton(bar);
    select_->setObjectName(QStringLiteral("selectDatesButton"));
    select_->setMinimumWidth(96);
    fromLabel_ = new QLabel(QStringLiteral("Draws from"), bar);
    from_ = new QComboBox(bar);
    from_->setObjectName(QStringLiteral("fromDates"));
    toLabel_ = new QLabel(QStringLiteral("to"), bar);
    to_ = new QComboBox(bar);
    to_->setObjectName(QStringLiteral("toDates"));
    for (QComboBox* c : {from_, to_}) {
        c->setMinimumContentsLength(12);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMaxVisibleItems(20);
    }
    totalCaption_ = new QLabel(QStringLiteral("Total draws:"), bar);
    total_ = new QLabel(bar);
    total_->setObjectName(QStringLiteral("totalDraws"));
    total_->setMinimumWidth(
        QFontMetrics(total_->font()).horizontalAdvance(QStringLiteral("000000")));

    layout->addWidget(useLabel);
    layout->addWidget(use_);
    layout->addSpacing(12);
    layout->addWidget(select_);
    layout->addSpacing(6);
    layout->addWidget(fromLabel_);
    layout->addWidget(from_);
    layout->addWidget(toLabel_);
    layout->addWidget(to_);
    layout->addSpacing(12);
    layout->addWidget(totalCaption_);
    layout->addWidget(total_);
    layout->addStretch(1);
    addWidget(bar);

    connect(use_, &QComboBox::activated, this, [this](int index) {
        chooseDrawsInUse(ws_, index);
        refresh();
        emit drawsInUseChanged();
    });
    connect(select_, &QPushButton::clicked, this, [this] {
        toggleSelectedDrawMode(ws_);
        refresh();
        emit drawsInUseChanged();
    });
    auto dateChosen = [this](int) {
        chooseSelectedDates(ws_, from_->currentIndex(), to_->currentIndex());
        refresh();
        emit drawsInUseChanged();
    };
    connect(from_, &QComboBox::activated, this, dateChosen);
    connect(to_, &QComboBox::activated, this, dateChosen);
    refresh();
}

void DrawsToolBar::refresh() {
    {
        const QSignalBlocker block(use_);
        use_->clear();
        for (const std::string& e : useListEntries(ws_.drawCount())) use_->addItem(fromCore(e));
        use_->setCurrentIndex(useListSelection(ws_));
        use_->setEnabled(ws_.drawCount() > 0);
    }
    const DrawDateLists& d = ws_.drawDates();
    for (auto [combo, dates, index] :
         {std::tuple{from_, &d.fromDates, d.fromIndex}, std::tuple{to_, &d.toDates, d.toIndex}}) {
        const QSignalBlocker block(combo);
        combo->clear();
        for (const std::string& date : *dates) combo->addItem(fromCore(date));
        combo->setCurrentIndex(index);
    }
    select_->setText(fromUtf8(selectDatesCaption(ws_)));
    select_->setEnabled(ws_.hasLottery() && (ws_.drawCount() > 0 || ws_.selectedDrawMode()));
    const bool on = ws_.selectedDrawMode();
    for (QWidget* w :
         std::initializer_list<QWidget*>{fromLabel_, from_, toLabel_, to_, totalCaption_, total_})
        w->setEnabled(on);
    total_->setText(QString::number(ws_.drawCount()));
}

}  // namespace sorvanta::gui
