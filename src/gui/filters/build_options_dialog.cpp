/*
 * Lets the user edit the options of a build and keeps the edits in a private copy until the caller
 * reads them back. The constructor creates the widgets, connects them and then calls updateState()
 * to bring them in line with each other. The number-set limits live in the spin boxes and are
 * merged in by options(), while the pass filter fields live in options_ and change only through
 * the callback.
 */
#include "gui/filters/build_options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/base/cpu_count.h"

namespace sorvanta::gui {

CKelBuildOpt::CKelBuildOpt(const BuildOptions& options, int numberSets, bool groupCategoryActive,
                           bool advanced, QWidget* parent,
                           std::function<bool(BuildOptions&)> passFilters)
    : CKelDlg(parent), options_(options), passFilters_(std::move(passFilters)) {
    setObjectName(QStringLiteral("buildOptionsDialog"));
    setWindowTitle(tr("Build Options"));

    advanced_ = new QCheckBox(tr("&Enable advanced build options"), this);
    advanced_->setObjectName(QStringLiteral("advancedCheck"));
    advanced_->setChecked(advanced);

    // Creates passAll_, tolerate_, failMax_ and failMin_, so it has to run before the connections
    // and updateState() below.
    QGroupBox* sets = makeSetsBox(numberSets);

    auto* groups = new QGroupBox(tr("Group filters"), this);
    passButton_ = new QPushButton(tr("Set Pass Filters"), groups);
    passButton_->setObjectName(QStringLiteral("passFiltersButton"));
    passButton_->setAutoDefault(false);
    // Both conditions are needed: without an active group category there is nothing to set, and
    // without a callback nothing to open.
    passButton_->setEnabled(groupCategoryActive && passFilters_ != nullptr);
    passText_ = new QLabel(groups);
    passText_->setObjectName(QStringLiteral("passFiltersText"));
    auto* groupsLayout = new QHBoxLayout(groups);
    groupsLayout->addWidget(passButton_);
    groupsLayout->addSpacing(10);
    groupsLayout->addWidget(passText_, 1);

    threads_ = new QSpinBox(this);
    threads_->setObjectName(QStringLiteral("threadsSpin"));
    threads_->setRange(0, 1024);
    threads_->setSpecialValueText(tr("All (%1)").arg(allowedCpuCount()));
    auto* threadsLabel = new QLabel(tr("&Threads:"), this);
    threadsLabel->setBuddy(threads_);
    auto* threadsLayout = new QHBoxLayout;
    threadsLayout->addWidget(threadsLabel);
    threadsLayout->addWidget(threads_);
    threadsLayout->addStretch(1);

    auto* buttons = okCancelButtons();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(advanced_);
    layout->addSpacing(4);
    layout->addWidget(sets);
    layout->addWidget(groups);
    layout->addLayout(threadsLayout);
    layout->addSpacing(4);
    layout->addWidget(buttons);

    connect(passAll_, &QRadioButton::toggled, this, &CKelBuildOpt::updateState);
    // With A at 3 and B at 2, turning A down to 1 takes B down to 1 as well. Raising A again
    // widens the range but leaves B at 1.
    connect(failMax_, &QSpinBox::valueChanged, this, [this](int a) {
        // B ranges 0..A and is lowered when A falls below it.
        failMin_->setMaximum(a);
    });
    connect(passButton_, &QPushButton::clicked, this, [this] {
        // options() rather than options_ is the starting point, so the callback sees the limits as
        // they stand on screen. Its changes count only when it returns true.
        BuildOptions edited = this->options();
        if (passFilters_ && passFilters_(edited)) {
            options_.failTolerance = edited.failTolerance;
            options_.passCountAllowed = edited.passCountAllowed;
            updateState();
        }
    });
    // The radio buttons were set before the signals were connected, so nothing has run this yet.
    // Without the call the spin boxes would stay enabled under "pass all" and passText_ would be
    // empty.
    updateState();
}

// "Number sets": pass all, or fail up to A and at least B of them.
QGroupBox* CKelBuildOpt::makeSetsBox(int numberSets) {
    auto* sets = new QGroupBox(tr("Number sets"), this);
    passAll_ = new QRadioButton(tr("O&nly accept entries which pass all number sets"), sets);
    passAll_->setObjectName(QStringLiteral("passAllButton"));
    tolerate_ = new QRadioButton(tr("Acce&pt entries which fail up to"), sets);
    tolerate_->setObjectName(QStringLiteral("tolerateButton"));
    failMax_ = new QSpinBox(sets);
    failMax_->setObjectName(QStringLiteral("failMaxSpin"));
    failMax_->setRange(0, std::max(0, numberSets));
    failMin_ = new QSpinBox(sets);
    failMin_->setObjectName(QStringLiteral("failMinSpin"));
    auto* of = new QLabel(tr("number sets from %1").arg(numberSets), sets);
    of->setObjectName(QStringLiteral("setCountLabel"));
    // A stored limit of 0 means that no set may fail, which is the "pass all" choice.
    const bool tolerant = options_.setFailMax > 0;
    (tolerant ? tolerate_ : passAll_)->setChecked(true);
    failMax_->setValue(std::min(options_.setFailMax, failMax_->maximum()));
    failMin_->setRange(0, failMax_->value());
    failMin_->setValue(std::min(options_.setFailMin, failMax_->value()));
    auto* setsLayout = new QGridLayout(sets);
    setsLayout->addWidget(passAll_, 0, 0, 1, 6);
    setsLayout->addWidget(tolerate_, 1, 0);
    setsLayout->addWidget(failMax_, 1, 1);
    setsLayout->addWidget(new QLabel(tr("and at least"), sets), 1, 2);
    setsLayout->addWidget(failMin_, 1, 3);
    setsLayout->addWidget(of, 1, 4);
    setsLayout->setColumnStretch(5, 1);
    return sets;
}

void CKelBuildOpt::updateState() {
    const bool tolerate = tolerate_->isChecked();
    failMax_->setEnabled(tolerate);
    failMin_->setEnabled(tolerate);
    if (!tolerate) {
        failMax_->setValue(0);
        failMin_->setValue(0);
    }
    bool any = false;
    // One entry other than 0 is enough: 0, 0, 2 counts as "Some", while 0, 0, 0 counts as "No".
    for (int v : options_.passCountAllowed) any = any || v != 0;
    passText_->setText(any ? tr("Some pass filters currently selected")
                           : tr("No pass filters currently selected"));
}

BuildOptions CKelBuildOpt::options() const {
    BuildOptions o = options_;
    o.setFailMax = tolerate_->isChecked() ? failMax_->value() : 0;
    // Keeps the minimum from exceeding the maximum in the result, the same rule that the failMax_
    // handler keeps on screen.
    o.setFailMin = tolerate_->isChecked() ? std::min(failMin_->value(), o.setFailMax) : 0;
    return o;
}

bool CKelBuildOpt::advancedBuildEnabled() const {
    return advanced_->isChecked();
}

void CKelBuildOpt::setThreads(int threads) {
    // A negative number becomes 0, which means all CPUs, and the spin box cuts larger numbers to
    // 1024.
    threads_->setValue(std::max(0, threads));
}

int CKelBuildOpt::threads() const {
    return threads_->value();
}

}  // namespace sorvanta::gui
