/*
 * Lets the user choose which draws are in use, by a count or, in selected draw mode, by a first
 * and last date from a list, typed text or a calendar. The workspace holds the choice and the
 * controls only mirror it. Each handler changes the workspace, calls refresh to rebuild the
 * controls from it, and then emits drawsInUseChanged. useCounts_ ties the rows of the use list to
 * their counts, so the two are always filled together.
 */
#include "gui/history/draws_tool_bar.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>
#include <utility>

#include "core/history/draw_date.h"
#include "core/session/draws_in_use.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

// A small calendar page: a red band over a grid of days, in the palette's ink.
QIcon calendarIcon(const QPalette& palette) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(3.5, 5.5, 25, 23);
    p.setPen(QPen(palette.color(QPalette::ButtonText), 2));
    p.setBrush(palette.color(QPalette::Base));
    p.drawRoundedRect(page, 2, 2);
    p.fillRect(QRectF(4.5, 6.5, 23, 6), QColor(0xD6, 0x3A, 0x3A));
    p.setPen(Qt::NoPen);
    p.setBrush(palette.color(QPalette::ButtonText));
    // Three rows of four days stay inside the page: the last starts at x 7 + 16.5 = 23.5 and y 15
    // + 8.6 = 23.6 and ends at 26.5 and 26.2, short of the page's edge at 28.5.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.drawRect(QRectF(7 + c * 5.5, 15 + r * 4.3, 3, 2.6));
    p.end();
    return QIcon(pm);
}

}  // namespace

DrawsToolBar::DrawsToolBar(Workspace& ws, QWidget* parent)
    : QToolBar(tr("Draws Tool Bar"), parent), ws_(ws) {
    setObjectName(QStringLiteral("drawsToolBar"));
    setMovable(true);

    // Four groups, each its own tool bar item: a frame too narrow for the whole
    // bar moves the last groups into the bar's extension menu whole, and no
    // control is ever squeezed over its neighbour.
    auto group = [this] {
        auto* w = new QWidget(this);
        auto* layout = new QHBoxLayout(w);
        layout->setContentsMargins(6, 2, 6, 2);
        layout->setSpacing(6);
        // The fixed policy holds a group at its own size, so fitWidths has to resize the groups
        // whenever their contents grow.
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return std::pair{w, layout};
    };
    auto [useGroup, useLayout] = group();
    auto [selectGroup, selectLayout] = group();
    auto [datesGroup, datesLayout] = group();
    auto [totalGroup, totalLayout] = group();

    auto* useLabel = new QLabel(tr("Use:"), useGroup);
    use_ = new QComboBox(useGroup);
    use_->setObjectName(QStringLiteral("useList"));
    QFont bold = use_->font();
    bold.setBold(true);
    use_->setFont(bold);
    use_->setMaxVisibleItems(20);
    // Any count can be typed: the list offers the usual ones at any history length.
    use_->setEditable(true);
    // Typed text must not become a row of its own, since the rows have to match useCounts_ one for
    // one.
    use_->setInsertPolicy(QComboBox::NoInsert);
    use_->lineEdit()->setFont(bold);

    select_ = new QPushButton(selectGroup);
    select_->setObjectName(QStringLiteral("selectDatesButton"));
    fromLabel_ = new QLabel(tr("Draws from"), datesGroup);
    from_ = new QComboBox(datesGroup);
    from_->setObjectName(QStringLiteral("fromDates"));
    toLabel_ = new QLabel(tr("to"), datesGroup);
    to_ = new QComboBox(datesGroup);
    to_->setObjectName(QStringLiteral("toDates"));
    for (QComboBox* c : {from_, to_}) {
        c->setMaxVisibleItems(20);
        // A date can be typed as well as chosen.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    // from_ has to exist by now: makeCalendar tells the first date's list from the last date's by
    // comparing with it.
    fromCalendar_ = makeCalendar(from_, QStringLiteral("fromCalendar"));
    toCalendar_ = makeCalendar(to_, QStringLiteral("toCalendar"));
    totalCaption_ = new QLabel(tr("Total draws:"), totalGroup);
    total_ = new QLabel(totalGroup);
    total_->setObjectName(QStringLiteral("totalDraws"));

    useLayout->addWidget(useLabel);
    useLayout->addWidget(use_);
    selectLayout->addWidget(select_);
    // Each calendar button sits close against its list.
    // A copy: clang 14 cannot capture a structured binding.
    auto* dates = datesLayout;
    auto withCalendar = [dates](QComboBox* list, QToolButton* button) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(1);
        pair->addWidget(list);
        pair->addWidget(button);
        dates->addLayout(pair);
    };
    datesLayout->addWidget(fromLabel_);
    withCalendar(from_, fromCalendar_);
    datesLayout->addWidget(toLabel_);
    withCalendar(to_, toCalendar_);
    totalLayout->addWidget(totalCaption_);
    totalLayout->addWidget(total_);
    for (QWidget* w : {useGroup, selectGroup, datesGroup, totalGroup}) addWidget(w);
    fitWidths();

    // activated comes from the user's choice and not from setCurrentIndex, so refresh does not set
    // it off. The workspace takes the count less one: the row for 50 draws passes 49.
    connect(use_, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(useCounts_.size())) return;
        chooseDrawsInUse(ws_, useCounts_[static_cast<size_t>(index)] - 1);
        refresh();
        emit drawsInUseChanged();
    });
    connect(use_->lineEdit(), &QLineEdit::returnPressed, this, &DrawsToolBar::useTypedCount);
    connect(select_, &QPushButton::clicked, this, [this] {
        toggleSelectedDrawMode(ws_);
        refresh();
        emit drawsInUseChanged();
    });
    // Both positions are passed whichever list was used, because the two dates are chosen as a
    // pair.
    auto dateChosen = [this](int) {
        chooseSelectedDates(ws_, from_->currentIndex(), to_->currentIndex());
        refresh();
        emit drawsInUseChanged();
    };
    connect(from_, &QComboBox::activated, this, dateChosen);
    connect(to_, &QComboBox::activated, this, dateChosen);
    for (QComboBox* c : {from_, to_})
        connect(c->lineEdit(), &QLineEdit::returnPressed, this, [this, c] {
            const CalendarDate date = parseDateText(toCore(c->currentText()), ws_.dateOrder());
            // A day of 0 is how the parser says that the text is no date.
            if (date.day == 0) {
                refresh();  // no date typed: the chosen one is shown again
                return;
            }
            chooseDay(c, dayNumber(date));
        });
    refresh();
}

// Fills every control from the workspace and emits nothing itself, so callers announce a change on
// their own. It can be called at any time, also with no draws.
void DrawsToolBar::refresh() {
    {
        // Clearing and filling the list would otherwise send index changes for rows that are only
        // half built.
        const QSignalBlocker block(use_);
        use_->clear();
        const int total = ws_.drawCount();
        // The selection counts from 0 and the counts from 1, hence the + 1 here and the c - 1
        // below: a count of 25 shows entries[24].
        const int inUse = useListSelection(ws_) + 1;
        useCounts_ = useListCounts(total, inUse);
        const std::vector<std::string> entries = useListEntries(total);
        for (int c : useCounts_) use_->addItem(fromCore(entries[static_cast<size_t>(c - 1)]));
        const auto at = std::find(useCounts_.begin(), useCounts_.end(), inUse);
        // With no matching count, no row is selected.
        use_->setCurrentIndex(at == useCounts_.end() ? -1
                                                     : static_cast<int>(at - useCounts_.begin()));
        use_->setEnabled(total > 0);
    }
    const DrawDateLists& d = ws_.drawDates();
    for (auto [combo, dates, index] :
         {std::tuple{from_, &d.fromDates, d.fromIndex}, std::tuple{to_, &d.toDates, d.toIndex}}) {
        const QSignalBlocker block(combo);
        combo->clear();
        for (const std::string& date : *dates) combo->addItem(fromCore(date));
        combo->setCurrentIndex(index);
    }
    select_->setText(fromCore(selectDatesCaption(ws_)));
    // In selected draw mode the button stays enabled even when the chosen dates hold no draws, as
    // it is the way back to all draws.
    select_->setEnabled(ws_.hasLottery() && (ws_.drawCount() > 0 || ws_.selectedDrawMode()));
    const bool on = ws_.selectedDrawMode();
    for (QWidget* w : std::initializer_list<QWidget*>{fromLabel_, from_, fromCalendar_, toLabel_,
                                                      to_, toCalendar_, totalCaption_, total_})
        w->setEnabled(on);
    total_->setText(QString::number(ws_.drawCount()));
    // Comes last because the widths are measured from the entries and the caption just set.
    fitWidths();
}

QToolButton* DrawsToolBar::makeCalendar(QComboBox* list, const QString& name) {
    auto* button = new QToolButton(list->parentWidget());
    button->setObjectName(name);
    button->setToolTip(list == from_ ? tr("Choose the first date in a calendar")
                                     : tr("Choose the last date in a calendar"));
    button->setIcon(calendarIcon(palette()));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    // No menu arrow: the button is as narrow as its picture.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    auto* menu = new QMenu(button);
    auto* calendar = new QCalendarWidget(menu);
    calendar->setObjectName(name + QStringLiteral("Widget"));
    calendar->setGridVisible(true);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(calendar);
    menu->addAction(action);
    button->setMenu(menu);
    // The dates are set each time the menu opens, since the lists may have changed since the last
    // time.
    connect(menu, &QMenu::aboutToShow, this, [this, list, calendar] {
        showInCalendar(list, calendar);
        calendar->setFocus();
    });
    // A click, or Return on the day under the keyboard focus, takes the day.
    auto take = [this, list, menu](QDate d) {
        // A click inside an embedded calendar does not close the menu by itself.
        menu->close();
        chooseDay(list, dayNumber(CalendarDate{d.day(), d.month(), d.year()}));
    };
    connect(calendar, &QCalendarWidget::clicked, this, take);
    connect(calendar, &QCalendarWidget::activated, this, take);
    return button;
}

void DrawsToolBar::showInCalendar(QComboBox* list, QCalendarWidget* calendar) const {
    const DrawDateLists& d = ws_.drawDates();
    const std::vector<int>& keys = list == from_ ? d.fromKeys : d.toKeys;
    const int chosen = list == from_ ? d.fromIndex : d.toIndex;
    auto toDate = [](int key) {
        // The last digit of a key is not part of the day: 7305121 and 7305122 both give day number
        // 730512.
        const CalendarDate c = dateOfDayNumber(key / 10);
        return QDate(c.year, c.month, c.day);
    };
    // An empty list has no lowest or highest key to read, so the calendar keeps its range.
    if (keys.empty()) return;
    // Searching for both ends makes the range independent of the order in which the keys are
    // listed.
    const auto [lowest, highest] = std::minmax_element(keys.begin(), keys.end());
    calendar->setDateRange(toDate(*lowest), toDate(*highest));
    if (chosen >= 0) calendar->setSelectedDate(toDate(keys[static_cast<size_t>(chosen)]));
}

// The common end of a typed date and a calendar click. Only the side that belongs to `list` moves
// and the other keeps its index; a day for which the lookup finds no entry changes nothing.
void DrawsToolBar::chooseDay(QComboBox* list, int day) {
    const DrawDateLists& d = ws_.drawDates();
    const bool first = list == from_;
    const int index = dateListIndexForDay(first ? d.fromKeys : d.toKeys, day, first);
    if (index < 0) return;
    chooseSelectedDates(ws_, first ? index : d.fromIndex, first ? d.toIndex : index);
    refresh();
    emit drawsInUseChanged();
}

void DrawsToolBar::useTypedCount() {
    const int total = ws_.drawCount();
    if (total <= 0) return;
    const int count = typedDrawCount(toUtf8(use_->currentText()));
    if (count <= 0) {
        refresh();  // nothing usable typed: the entry in use is shown again
        return;
    }
    // A count beyond the history means all of it: 500 typed with 200 draws becomes 200 and is
    // passed as 199.
    chooseDrawsInUse(ws_, std::clamp(count, 1, total) - 1);
    refresh();
    emit drawsInUseChanged();
}

// Sets the minimum widths first and then resizes the groups around them; the other way round the
// groups would keep the old widths.
void DrawsToolBar::fitWidths() {
    // Each box is as wide as its longest entry could be, whatever the font and
    // scale: the use list's longest entries are its last, and a date list holds
    // dates of one width.
    auto fit = [](QComboBox* combo, const QStringList& samples) {
        const QFontMetrics fm(combo->font());
        int widest = 0;
        for (const QString& t : samples) widest = std::max(widest, fm.horizontalAdvance(t));
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        // The style may frame an editable box differently, so the option has to say which kind is
        // measured.
        opt.editable = combo->isEditable();
        const QSize content(widest + fm.horizontalAdvance(QLatin1Char('0')), fm.height());
        // The style adds the room for its frame and arrow to the bare text size.
        combo->setMinimumWidth(
            combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, content, combo).width());
    };
    // The longest entries with a digit more than they have now.
    QStringList useSamples;
    // The entries of a three-draw history give the box a sensible width even while its own list is
    // empty.
    for (const std::string& e : useListEntries(3)) useSamples << fromCore(e);
    for (int i = std::max(0, use_->count() - 2); i < use_->count(); ++i) {
        QString t = use_->itemText(i);
        // With every digit a 0 the width does not depend on which digits occur. One more is added
        // at the end, so a text ending in 98 is measured as ending in 000 and the box need not
        // widen soon.
        for (QChar& c : t)
            if (c.isDigit()) c = QLatin1Char('0');
        useSamples << t + QLatin1Char('0');
    }
    fit(use_, useSamples);
    // A date carries its draw of the day ("-2") only where a day has several draws.
    const bool severalADay = ws_.hasLottery() && ws_.lottery().multipleDailyDraws != 0;
    QStringList dateSamples{severalADay ? QStringLiteral("00/00/0000-0")
                                        : QStringLiteral("00/00/0000")};
    // The first two entries of each list are measured as well, in case real dates are wider than
    // the pattern.
    for (QComboBox* c : {from_, to_})
        for (int i = 0; i < std::min(c->count(), 2); ++i) dateSamples << c->itemText(i);
    fit(from_, dateSamples);
    fit(to_, dateSamples);
    // The button fits both of its captions.
    const QFontMetrics bm(select_->font());
    int caption = 0;
    for (const QString& t : {select_->text(), tr("Select Draws"), tr("All Draws")})
        caption = std::max(caption, bm.horizontalAdvance(t));
    // The button is never narrower than 96: a caption of 50 with a 7 pixel zero needs 50 + 14 + 16
    // = 80 and gets 96, while one of 80 gets 110.
    select_->setMinimumWidth(
        std::max(96, caption + 2 * bm.horizontalAdvance(QLatin1Char('0')) + 16));
    total_->setMinimumWidth(
        QFontMetrics(total_->font()).horizontalAdvance(QStringLiteral("000000")));
    // The groups take their new sizes now, and the bar lays them out again.
    for (QWidget* w : std::initializer_list<QWidget*>{use_, select_, from_, total_})
        w->parentWidget()->adjustSize();
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
}

}  // namespace sorvanta::gui
