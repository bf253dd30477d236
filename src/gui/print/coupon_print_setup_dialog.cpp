/*
 * Edits the print settings and the margins of a coupon as one Values record. The constructor
 * copies the given values into the fields and keeps no reference to them; values() builds a new
 * record from the fields, for the caller once the dialog is accepted and for the test print while
 * it is open. The fields are not stored anywhere else here. The test print and the margin search
 * come in as callbacks, either of which may be empty.
 */
#include "gui/print/coupon_print_setup_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/print/named_button.h"

namespace sorvanta::gui {

namespace {

constexpr int kCouponPrintSetupHelpContext = 22;

// Five characters fit both ends of the range, -9999 and 99999. The validator still lets an
// unfinished text such as an empty field or a lone minus stand, and values() reads these as 0.
QLineEdit* marginEdit(const char* name, int value, QWidget* parent) {
    auto* e = new QLineEdit(QString::number(value), parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(5);
    e->setValidator(new QIntValidator(-9999, 99999, e));
    e->setMaximumWidth(80);
    return e;
}

}  // namespace

CKelPrintCoupSetup::CKelPrintCoupSetup(const Values& values, bool hasBonusBoard,
                                       std::function<void(const Values&)> testPrint,
                                       std::function<void()> findMargins, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("couponPrintSetup"));
    setWindowTitle(tr("Setup Coupon Print"));

    auto* orientation = new QGroupBox(tr("Orientation"), this);
    // Radio buttons with the same parent exclude each other, so `landscape` alone describes the
    // pair.
    landscape_ = new QRadioButton(tr("&Landscape"), orientation);
    landscape_->setObjectName(QStringLiteral("landscapeButton"));
    portrait_ = new QRadioButton(tr("&Portrait"), orientation);
    portrait_->setObjectName(QStringLiteral("portraitButton"));
    reverse_ = new QCheckBox(tr("&Reverse print"), orientation);
    reverse_->setObjectName(QStringLiteral("reverseCheck"));
    (values.settings.landscape ? landscape_ : portrait_)->setChecked(true);
    reverse_->setChecked(values.settings.reverse);
    auto* o = new QVBoxLayout(orientation);
    o->addWidget(landscape_);
    o->addWidget(portrait_);
    o->addSpacing(6);
    o->addWidget(reverse_);
    o->addStretch();

    auto* boards = new QGroupBox(tr("Top left margins"), this);
    mainX_ = marginEdit("mainXEdit", values.mainMargins.x, boards);
    mainY_ = marginEdit("mainYEdit", values.mainMargins.y, boards);
    bonusX_ = marginEdit("bonusXEdit", values.bonusMargins.x, boards);
    bonusY_ = marginEdit("bonusYEdit", values.bonusMargins.y, boards);
    // Without a bonus board the two fields are locked but keep their texts, so values() still
    // returns these margins rather than 0.
    bonusX_->setEnabled(hasBonusBoard);
    bonusY_->setEnabled(hasBonusBoard);
    auto* b = new QGridLayout(boards);
    b->addWidget(new QLabel(tr("Main board x margin:"), boards), 0, 0);
    b->addWidget(mainX_, 0, 1);
    b->addWidget(new QLabel(tr("Main board y margin:"), boards), 1, 0);
    b->addWidget(mainY_, 1, 1);
    b->addWidget(new QLabel(tr("Bonus balls x margin:"), boards), 2, 0);
    b->addWidget(bonusX_, 2, 1);
    b->addWidget(new QLabel(tr("Bonus balls y margin:"), boards), 3, 0);
    b->addWidget(bonusY_, 3, 1);

    auto* printer = new QGroupBox(tr("Printer margins"), this);
    top_ = marginEdit("topMarginEdit", values.settings.topMargin, printer);
    side_ = marginEdit("sideMarginEdit", values.settings.sideMargin, printer);
    auto* find = namedButton(tr("&Find Print Margins"), "findMarginsButton", printer);
    auto* p = new QGridLayout(printer);
    p->addWidget(new QLabel(tr("Top margin:"), printer), 0, 0);
    p->addWidget(top_, 0, 1);
    p->addWidget(new QLabel(tr("Side margin:"), printer), 1, 0);
    p->addWidget(side_, 1, 1);
    p->addWidget(find, 2, 0, 1, 2);
    // An empty callback is skipped, since calling an empty std::function throws. The callback
    // returns nothing, so no field is filled from it here.
    connect(find, &QPushButton::clicked, this, [findMargins] {
        if (findMargins) findMargins();
    });

    auto* units = new QLabel(tr("All measurements are in units of 0.1mm."), this);
    auto* buttons = okCancelButtons();
    // Pressing it leaves the dialog open, as an action button neither accepts nor rejects.
    auto* test = buttons->addButton(tr("&Test Print"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("testPrintButton"));
    // `this->` is needed: the plain name would find the constructor's parameter, the values at the
    // start, and not the method that reads the fields at the press.
    connect(test, &QPushButton::clicked, this, [this, testPrint] {
        if (testPrint) testPrint(this->values());
    });
    setHelpContext(kCouponPrintSetupHelpContext);
    addHelpButton(buttons);

    auto* groups = new QHBoxLayout;
    groups->addWidget(orientation);
    groups->addWidget(boards);
    groups->addWidget(printer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addLayout(groups);
    layout->addWidget(units);
    layout->addWidget(buttons);
}

// Locked fields are read like the others. toInt() gives 0 for a text that is no number, so no
// fault is reported from here.
CKelPrintCoupSetup::Values CKelPrintCoupSetup::values() const {
    Values v;
    v.settings.landscape = landscape_->isChecked();
    v.settings.reverse = reverse_->isChecked();
    v.settings.topMargin = top_->text().toInt();
    v.settings.sideMargin = side_->text().toInt();
    v.mainMargins = {mainX_->text().toInt(), mainY_->text().toInt()};
    v.bonusMargins = {bonusX_->text().toInt(), bonusY_->text().toInt()};
    return v;
}

}  // namespace sorvanta::gui
