#include "gui/lottery/lottery_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/session/current_lottery.h"
#include "gui/lottery/results_source_dialog.h"
#include "gui/lottery/weekdays_dialog.h"
#include "gui/print/coupon_setup_dialog.h"
#include "gui/ui/kel_wait.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {
// "Size of bonus ball set:" shows nothing at this value (no size given yet).
constexpr int kNoSetSize = 8;
}  // namespace

CKelSettings::CKelSettings(Workspace& ws, SettingsStore& settings, bool isNew, QWidget* parent)
    : CKelDlg(parent, 1, true),
      ws_(ws),
      settings_(settings),
      form_(openLotterySettings(ws.lottery(), isNew)),
      isNew_(isNew) {
    setObjectName(QStringLiteral("lotterySettingsDialog"));
    setWindowTitle(tr("Lottery Settings"));
    buildControls();
    showForm();
    applyEnabling();
    setFixedSize(sizeHint());
}

void CKelSettings::buildControls() {
    createFields();
    QVBoxLayout* left = buildLotteryColumn();
    QVBoxLayout* right = buildPrizeColumn();
    auto* buttons = okCancelButtons([this] { onOk(); });

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(coupon_);
    bottom->addWidget(days_);
    bottom->addWidget(source_);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(bottom);

    connectFields();
}

void CKelSettings::createFields() {
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("lotteryName"));
    name_->setMaxLength(49);
    fileName_ = new QLineEdit(this);
    fileName_->setObjectName(QStringLiteral("fileName"));
    fileName_->setMaxLength(8);

    balls_ = new QSpinBox(this);
    balls_->setObjectName(QStringLiteral("ballsDrawn"));
    balls_->setRange(5, 6);
    highest_ = new QComboBox(this);
    highest_->setObjectName(QStringLiteral("highestNumber"));
    for (int n : allowedHighestNumbers()) highest_->addItem(QString::number(n), n);
    bonusBalls_ = new QSpinBox(this);
    bonusBalls_->setObjectName(QStringLiteral("bonusBalls"));
    bonusBalls_->setRange(0, 2);
    sameSet_ = new QRadioButton(tr("Same ball set as main draw"), this);
    sameSet_->setObjectName(QStringLiteral("sameBallSet"));
    separateSet_ = new QRadioButton(tr("Separate set of bonus balls"), this);
    separateSet_->setObjectName(QStringLiteral("separateBallSet"));
    setSize_ = new QSpinBox(this);
    setSize_->setObjectName(QStringLiteral("bonusSetSize"));
    setSize_->setRange(kNoSetSize, 60);
    setSize_->setSpecialValueText(QStringLiteral(" "));
    multipleDaily_ = new QCheckBox(tr("&Multiple daily draws"), this);
    multipleDaily_->setObjectName(QStringLiteral("multipleDaily"));

    currency_ = new QLineEdit(this);
    currency_->setObjectName(QStringLiteral("currencySign"));
    currency_->setMaxLength(2);
    currency_->setMaximumWidth(48);
    before_ = new QCheckBox(tr("Place before &value"), this);
    before_->setObjectName(QStringLiteral("placeBefore"));
    example_ = new QLabel(this);
    example_->setObjectName(QStringLiteral("currencyExample"));

    jackpotAll_ = new QRadioButton(this);
    jackpotAll_->setObjectName(QStringLiteral("jackpotAll"));
    jackpotPlus1_ = new QRadioButton(tr("+ 1 bonus correct"), this);
    jackpotPlus1_->setObjectName(QStringLiteral("jackpotPlus1"));
    jackpotPlus2_ = new QRadioButton(tr("+ 2 bonus correct"), this);
    jackpotPlus2_->setObjectName(QStringLiteral("jackpotPlus2"));

    coupon_ = new QPushButton(tr("&Coupon Layout"), this);
    coupon_->setObjectName(QStringLiteral("couponLayoutButton"));
    days_ = new QPushButton(tr("&Play on Selected Days Only"), this);
    days_->setObjectName(QStringLiteral("playDaysButton"));
    source_ = new QPushButton(tr("Results &Source\u2026"), this);
    source_->setObjectName(QStringLiteral("resultsSourceButton"));
    // A new lottery's sources are given once it is saved (they belong to its file name).
    source_->setEnabled(!isNew_);
    if (isNew_)
        source_->setToolTip(
            tr("Once the new lottery is saved, Lottery Settings gives its "
               "results source."));
}

// The lottery, its draw and its currency.
QVBoxLayout* CKelSettings::buildLotteryColumn() {
    // Lottery box.
    auto* lotteryBox = new QGroupBox(tr("Lottery"), this);
    auto* lotteryForm = new QFormLayout(lotteryBox);
    lotteryForm->addRow(tr("Lottery name:"), name_);
    lotteryForm->addRow(tr("File name:"), fileName_);

    // Draw box.
    //: How the lottery's draw is made: balls drawn, from how many (a noun).
    auto* drawBox = new QGroupBox(tr("Draw"), this);
    auto* drawGrid = new QGridLayout(drawBox);
    drawGrid->addWidget(new QLabel(tr("Balls drawn:"), drawBox), 0, 0);
    drawGrid->addWidget(balls_, 0, 1);
    drawGrid->addWidget(new QLabel(tr("From:"), drawBox), 0, 2, Qt::AlignRight);
    drawGrid->addWidget(highest_, 0, 3);
    drawGrid->addWidget(new QLabel(tr("Bonus balls drawn:"), drawBox), 1, 0);
    drawGrid->addWidget(bonusBalls_, 1, 1);
    drawGrid->addWidget(sameSet_, 2, 0, 1, 4);
    drawGrid->addWidget(separateSet_, 3, 0, 1, 2);
    auto* sizeLabel = new QLabel(tr("Size of bonus ball set:"), drawBox);
    drawGrid->addWidget(sizeLabel, 4, 0, 1, 2);
    drawGrid->addWidget(setSize_, 4, 2, 1, 2);
    drawGrid->addWidget(multipleDaily_, 5, 0, 1, 4);

    // Currency box.
    auto* moneyBox = new QGroupBox(tr("Currency"), this);
    auto* moneyGrid = new QGridLayout(moneyBox);
    moneyGrid->addWidget(new QLabel(tr("Currency sign:"), moneyBox), 0, 0);
    moneyGrid->addWidget(currency_, 0, 1);
    moneyGrid->addWidget(before_, 0, 2);
    moneyGrid->addWidget(new QLabel(tr("Example:"), moneyBox), 1, 0);
    moneyGrid->addWidget(example_, 1, 1, 1, 2);
    moneyGrid->setColumnStretch(2, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(lotteryBox);
    left->addWidget(drawBox);
    left->addWidget(moneyBox);
    left->addStretch(1);
    return left;
}

// The jackpot and the other prizes.
QVBoxLayout* CKelSettings::buildPrizeColumn() {
    // Jackpot box.
    auto* jackpotBox = new QGroupBox(tr("Jackpot"), this);
    auto* jackpotLayout = new QVBoxLayout(jackpotBox);
    jackpotLayout->addWidget(jackpotAll_);
    jackpotLayout->addWidget(jackpotPlus1_);
    jackpotLayout->addWidget(jackpotPlus2_);

    // Other prizes: one row per number of correct main numbers.
    auto* prizeBox = new QGroupBox(tr("Other prizes"), this);
    auto* prizeGrid = new QGridLayout(prizeBox);
    prizeGrid->setHorizontalSpacing(22);
    prizeGrid->addWidget(new QLabel(tr("Numbers"), prizeBox), 0, 0);
    prizeGrid->addWidget(new QLabel(tr("+ 1 bonus ball"), prizeBox), 0, 1, Qt::AlignHCenter);
    prizeGrid->addWidget(new QLabel(tr("+ 2 bonus balls"), prizeBox), 0, 2, Qt::AlignHCenter);
    for (int row = 0; row <= 6; ++row) {
        auto* n = new QCheckBox(QString::number(row), prizeBox);
        n->setObjectName(QStringLiteral("prizeN%1").arg(row));
        numbers_[static_cast<size_t>(row)] = n;
        prizeGrid->addWidget(n, row + 1, 0);
        auto* b1 = new QCheckBox(prizeBox);
        b1->setObjectName(QStringLiteral("prizeB1_%1").arg(row));
        plusOne_[static_cast<size_t>(row)] = b1;
        prizeGrid->addWidget(b1, row + 1, 1, Qt::AlignHCenter);
        if (row <= 5) {
            auto* b2 = new QCheckBox(prizeBox);
            b2->setObjectName(QStringLiteral("prizeB2_%1").arg(row));
            plusTwo_[static_cast<size_t>(row)] = b2;
            prizeGrid->addWidget(b2, row + 1, 2, Qt::AlignHCenter);
        }
    }

    auto* right = new QVBoxLayout;
    right->addWidget(jackpotBox);
    right->addWidget(prizeBox);
    right->addStretch(1);
    return right;
}

void CKelSettings::connectFields() {
    // Any change of the shape or the jackpot resets the prize boxes and the rules.
    connect(balls_, &QSpinBox::valueChanged, this, &CKelSettings::shapeChanged);
    connect(bonusBalls_, &QSpinBox::valueChanged, this, &CKelSettings::shapeChanged);
    for (QRadioButton* r : {sameSet_, separateSet_, jackpotAll_, jackpotPlus1_, jackpotPlus2_})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) shapeChanged();
        });
    connect(currency_, &QLineEdit::textChanged, this, &CKelSettings::updateExample);
    connect(before_, &QCheckBox::toggled, this, &CKelSettings::updateExample);
    connect(multipleDaily_, &QCheckBox::clicked, this, [this](bool on) {
        if (on && !confirmMultipleDailyDraws(ws_.prompt())) multipleDaily_->setChecked(false);
    });
    connect(days_, &QPushButton::clicked, this, &CKelSettings::chooseDays);
    connect(coupon_, &QPushButton::clicked, this, &CKelSettings::editCouponLayout);
    connect(source_, &QPushButton::clicked, this, &CKelSettings::editResultsSource);
}

void CKelSettings::showForm() {
    updating_ = true;
    name_->setText(fromCore(form_.name));
    fileName_->setText(fromUtf8(form_.fileNameTyped));
    balls_->setValue(form_.ballsDrawn);
    highest_->setCurrentIndex(std::max(0, highest_->findData(form_.highestNumber)));
    bonusBalls_->setValue(form_.bonusBallsDrawn);
    (form_.separateBonusSet ? separateSet_ : sameSet_)->setChecked(true);
    // The spin's lowest value stands for "no size" (shown empty). A lottery
    // kept with a set smaller than a new one may have shows its size as it is.
    const int lowest = std::min(kNoSetSize, form_.bonusSetSize.value_or(kNoSetSize + 1) - 1);
    setSize_->setRange(lowest, 60);
    setSize_->setValue(form_.bonusSetSize.value_or(lowest));
    multipleDaily_->setChecked(form_.multipleDailyDraws);
    currency_->setText(fromCore(form_.currencySign));
    before_->setChecked(form_.currencyBefore);
    (form_.jackpotBonus == 2   ? jackpotPlus2_
     : form_.jackpotBonus == 1 ? jackpotPlus1_
                               : jackpotAll_)
        ->setChecked(true);
    for (int row = 0; row <= 6; ++row) {
        const int n = numbersRowCategory(row);
        numbers_[static_cast<size_t>(row)]->setChecked(n >= 0 &&
                                                       form_.categories[static_cast<size_t>(n)]);
        plusOne_[static_cast<size_t>(row)]->setChecked(
            form_.categories[static_cast<size_t>(plusOneRowCategory(row))]);
        if (row <= 5)
            plusTwo_[static_cast<size_t>(row)]->setChecked(
                form_.categories[static_cast<size_t>(plusTwoRowCategory(row))]);
    }
    updating_ = false;
    updateExample();
}

void CKelSettings::readShape() {
    form_.name = toCore(name_->text());
    form_.fileNameTyped = toUtf8(fileName_->text());
    form_.ballsDrawn = balls_->value();
    form_.highestNumber = highest_->currentData().toInt();
    form_.bonusBallsDrawn = bonusBalls_->value();
    form_.separateBonusSet = separateSet_->isChecked();
    form_.bonusSetSize = setSize_->value() == setSize_->minimum()
                             ? std::nullopt
                             : std::optional<int>(setSize_->value());
    form_.multipleDailyDraws = multipleDaily_->isChecked();
    form_.currencySign = toCore(currency_->text());
    form_.currencyBefore = before_->isChecked();
    form_.jackpotBonus = jackpotPlus2_->isChecked() ? 2 : jackpotPlus1_->isChecked() ? 1 : 0;
    for (int row = 0; row <= 6; ++row) {
        const int n = numbersRowCategory(row);
        if (n >= 0)
            form_.categories[static_cast<size_t>(n)] =
                numbers_[static_cast<size_t>(row)]->isChecked();
        form_.categories[static_cast<size_t>(plusOneRowCategory(row))] =
            plusOne_[static_cast<size_t>(row)]->isChecked();
        if (row <= 5)
            form_.categories[static_cast<size_t>(plusTwoRowCategory(row))] =
                plusTwo_[static_cast<size_t>(row)]->isChecked();
    }
}

void CKelSettings::shapeChanged() {
    if (updating_) return;
    readShape();
    resetLotterySettingsCategories(form_);
    showForm();
    applyEnabling();
}

void CKelSettings::applyEnabling() {
    const LotterySettingsEnabling e = lotterySettingsEnabling(form_);
    fileName_->setEnabled(e.fileName);
    balls_->setEnabled(e.ballsDrawn);
    bonusBalls_->setEnabled(e.bonusBallsDrawn);
    highest_->setEnabled(e.highestNumber);
    multipleDaily_->setEnabled(e.multipleDaily);
    jackpotAll_->setText(fromUtf8(jackpotAllText(form_.ballsDrawn)));
    jackpotAll_->setEnabled(e.jackpotAll);
    jackpotPlus1_->setEnabled(e.jackpotPlus1);
    jackpotPlus2_->setEnabled(e.jackpotPlus2);
    sameSet_->setEnabled(e.ballSetChoice);
    separateSet_->setEnabled(e.ballSetChoice);
    setSize_->setEnabled(e.bonusSetSize);
    for (size_t i = 0; i < numbers_.size(); ++i) numbers_[i]->setEnabled(e.numbers[i]);
    for (size_t i = 0; i < plusOne_.size(); ++i) plusOne_[i]->setEnabled(e.plusOne[i]);
    for (size_t i = 0; i < plusTwo_.size(); ++i) plusTwo_[i]->setEnabled(e.plusTwo[i]);
}

void CKelSettings::updateExample() {
    example_->setText(fromUtf8(currencyExample(toUtf8(currency_->text()), before_->isChecked())));
}

void CKelSettings::chooseDays() {
    CKelWeekdays dialog(form_.playDays, this);
    if (dialog.exec() == QDialog::Accepted) form_.playDays = dialog.playDays();
}

void CKelSettings::onOk() {
    readShape();
    switch (validateLotterySettings(form_, ws_.fs(), ws_.prompt())) {
        case LotterySettingsField::None:
            break;
        case LotterySettingsField::BonusCategories:
            plusOne_[0]->setFocus();
            return;
        case LotterySettingsField::FileName:
            fileName_->setFocus();
            return;
        case LotterySettingsField::Name:
            name_->setFocus();
            return;
        case LotterySettingsField::CurrencySign:
            currency_->setFocus();
            return;
        case LotterySettingsField::BonusSetSize:
            setSize_->setFocus();
            return;
    }
    bool applied = false;
    {
        CKelWait wait(tr("Please wait..."));
        applied = applyLotterySettingsToWorkspace(ws_, settings_, form_);
    }
    if (applied) accept();
}

void CKelSettings::editCouponLayout() {
    // The numbers of the shape chosen so far; the layout edits the working copy.
    readShape();
    const int bonus =
        form_.separateBonusSet && form_.bonusBallsDrawn > 0 ? form_.bonusSetSize.value_or(0) : 0;
    CouponLayout copy = form_.coupon;
    CKelCouponSetup dialog(form_.highestNumber, copy, bonus, settings_, ws_.prompt(), this);
    if (dialog.exec() == QDialog::Accepted) form_.coupon = copy;
}

void CKelSettings::editResultsSource() {
    // The sources are the data folder's, apart from the lottery record: the
    // dialog's OK stores them at once.
    CKelResultsSource dialog(ws_, this);
    dialog.exec();
}

}  // namespace sorvanta::gui
