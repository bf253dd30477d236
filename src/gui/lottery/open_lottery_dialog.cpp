#include "gui/lottery/open_lottery_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/numbered_strings.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

constexpr int kNoLotteryFiles = 258;
constexpr int kEntryRole = Qt::UserRole;
constexpr int kDateRole = Qt::UserRole + 1;

// The width of 52 "a" characters: where the date column starts.
int tabStop(const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(QString(52, QLatin1Char('a')));
}

// Draws a line as "name<tab>date" with the date at the tab stop.
class ChooserDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString date = index.data(kDateRole).toString();
        opt.text.clear();
        QStyledItemDelegate::paint(p, opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        p->save();
        p->setFont(opt.font);
        p->setPen(selected ? opt.palette.highlightedText().color() : opt.palette.text().color());
        const QRect r = opt.rect.adjusted(4, 0, -4, 0);
        const int tab = tabStop(opt.font);
        const QString name = index.data(Qt::DisplayRole).toString();
        if (!(index.flags() & Qt::ItemIsSelectable)) {
            // The separator: a row of dashes across the list.
            p->setPen(opt.palette.placeholderText().color());
            const int dash =
                std::max(1, QFontMetrics(opt.font).horizontalAdvance(QLatin1Char('-')));
            p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
                        QString(r.width() / dash, QLatin1Char('-')));
        } else {
            p->drawText(QRect(r.left(), r.top(), tab - 8, r.height()),
                        Qt::AlignVCenter | Qt::AlignLeft,
                        QFontMetrics(opt.font).elidedText(name, Qt::ElideRight, tab - 8));
            p->drawText(QRect(r.left() + tab, r.top(), r.width() - tab, r.height()),
                        Qt::AlignVCenter | Qt::AlignLeft, date);
        }
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), QFontMetrics(option.font).height() + 6));
        return s;
    }
};

}  // namespace

ChooserList::ChooserList(const std::vector<ChooserEntry>& entries, QWidget* parent)
    : QListWidget(parent), entries_(entries) {
    setObjectName(QStringLiteral("lotteryList"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new ChooserDelegate(this));
    setUniformItemSizes(true);
    for (size_t i = 0; i < entries.size(); ++i) {
        const ChooserEntry& e = entries[i];
        auto* item = new QListWidgetItem(this);
        if (e.separator) {
            item->setText(QString::fromLatin1(kChooserSeparatorText));
            item->setFlags(Qt::ItemIsEnabled);
        } else {
            item->setText(fromCore(e.name));
            item->setData(kDateRole, fromCore(e.newestDraw));
        }
        item->setData(kEntryRole, static_cast<int>(i));
    }
}

void ChooserList::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)) - 1);
    switch (event->key()) {
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Down:
            step = 1;
            break;
        case Qt::Key_PageUp:
            step = -page;
            break;
        case Qt::Key_PageDown:
            step = page;
            break;
        default:
            QListWidget::keyPressEvent(event);
            return;
    }
    if (page == 1 && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown))
        step *= 2;  // keep page steps apart from single steps
    const int next = chooserMove(entries_, currentRow(), step);
    if (next >= 0) setCurrentRow(next);
    event->accept();
}

CKelOpenLottery::CKelOpenLottery(Workspace& ws, QWidget* parent)
    : CKelDlg(parent, 1, true), ws_(ws) {
    setObjectName(QStringLiteral("openLotteryDialog"));
    setWindowTitle(tr("Select Lottery"));
    entries_ = loadChooserEntries(ws_.fs(), ws_.prompt(), ws_.dateOrder());

    list_ = new ChooserList(entries_, this);
    const int tab = tabStop(list_->font());

    auto* header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(6, 0, 0, 0);
    auto* lotteryLabel = new QLabel(tr("Lottery"), header);
    auto* dateLabel = new QLabel(tr("Most recent\ndraw on file"), header);
    QFont bold = lotteryLabel->font();
    bold.setBold(true);
    lotteryLabel->setFont(bold);
    dateLabel->setFont(bold);
    lotteryLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lotteryLabel->setFixedWidth(tab);
    headerLayout->addWidget(lotteryLabel);
    headerLayout->addWidget(dateLabel, 1);

    // The date column holds a date or the text of a lottery without draws.
    const QFontMetrics fm(list_->font());
    int dateW = fm.horizontalAdvance(QStringLiteral("00/00/0000-0"));
    for (const ChooserEntry& e : entries_)
        if (!e.separator) dateW = std::max(dateW, fm.horizontalAdvance(fromCore(e.newestDraw)) + 8);
    list_->setMinimumSize(tab + dateW + 40, 260);
    if (!entries_.empty()) list_->setCurrentRow(preselectedChooserRow(entries_));
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item->flags() & Qt::ItemIsSelectable) acceptCurrent();
    });

    auto* buttons = okCancelButtons([this] { acceptCurrent(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

int CKelOpenLottery::run() {
    if (entries_.empty()) {
        ws_.prompt().inform(numberedString(kNoLotteryFiles), MessageIcon::Warning);
        return QDialog::Rejected;
    }
    return exec();
}

void CKelOpenLottery::acceptCurrent() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(entries_.size()) ||
        entries_[static_cast<size_t>(row)].separator)
        return;
    chosen_ = entries_[static_cast<size_t>(row)];
    accept();
}

}  // namespace sorvanta::gui
