#include "gui/reduction/reduced_guarantee_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/reduction/reduction_texts.h"
#include "gui/reduction/named_label.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {

// Draws a row "\tA\tB" of the Reduced Guarantee list with its fields at tab
// stops: the count right-aligned in the first column, the percentage in the
// second.
class GuaranteeRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QStringList fields = opt.text.split(QLatin1Char('\t'));
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        painter->save();
        painter->setPen(opt.state & QStyle::State_Selected
                            ? opt.palette.color(QPalette::HighlightedText)
                            : opt.palette.color(QPalette::Text));
        const QRect r = opt.rect;
        const int first = columnWidth(opt.fontMetrics);
        if (fields.size() > 1)
            painter->drawText(QRect(r.left(), r.top(), first, r.height()),
                              Qt::AlignRight | Qt::AlignVCenter, fields[1].trimmed());
        if (fields.size() > 2)
            painter->drawText(QRect(r.left() + first, r.top(), r.width() - first, r.height()),
                              Qt::AlignHCenter | Qt::AlignVCenter, fields[2].trimmed());
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(option.fontMetrics.height() + 6);
        return s;
    }
    static int columnWidth(const QFontMetrics& fm) {
        return fm.horizontalAdvance(CKelReducedGuar::tr("No. of entries.")) + 10;
    }
};

}  // namespace

CKelReducedGuar::CKelReducedGuar(const std::vector<GuaranteeLevel>& levels, int levelIndex,
                                 int numbersCorrect, QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("reducedGuaranteeDialog"));
    setWindowTitle(tr("Reduced Guarantee"));
    setModal(false);
    auto* intro = new QLabel(tr("Results if the full list contains the winning line."), this);
    QFont bold = intro->font();
    bold.setBold(true);
    intro->setFont(bold);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("levelList"));
    list_->setItemDelegate(new GuaranteeRowDelegate(list_));
    for (const GuaranteeLevel& level : levels) list_->addItem(fromCore(guaranteeLevelRow(level)));
    if (levelIndex >= 0 && levelIndex < list_->count()) list_->setCurrentRow(levelIndex);

    // The headings over the two columns of the list.
    const int first = GuaranteeRowDelegate::columnWidth(QFontMetrics(list_->font()));
    auto* entries = new QLabel(tr("No. of entries."), this);
    entries->setFixedWidth(first + list_->frameWidth());
    entries->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    auto* probability =
        namedLabel(tr("Probability that these entries will\ncontain at least %1 correct numbers.")
                       .arg(numbersCorrect),
                   "probabilityLabel", this);
    probability->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    heads->addWidget(entries);
    heads->addWidget(probability, 1);
    list_->setMinimumHeight(list_->sizeHintForRow(0) * 10 + 2 * list_->frameWidth() + 4);

    auto* hint = new QLabel(tr("Select required guarantee level."), this);
    auto* buttons = okCancelButtons([this] {
        if (selectedLevel() < 0) return;
        emit levelChosen(selectedLevel());
        accept();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (selectedLevel() < 0) return;
        emit levelChosen(selectedLevel());
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addSpacing(4);
    layout->addLayout(heads);
    layout->addWidget(list_);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

int CKelReducedGuar::selectedLevel() const {
    return list_->currentRow();
}

}  // namespace sorvanta::gui
