/*
 * Lets the user edit a private copy of a ReductionSetup. Clicks write straight into that copy, and
 * showSetup carries it back to the widgets. A change of mode goes through the setup's own rules
 * first and then refreshes everything, because it can alter other choices and what is enabled. The
 * caller reads the copy after the dialog closes, with code() giving 0 unless it was accepted.
 */
#include "gui/reduction/reduction_setup_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/reduction/named_label.h"

namespace sorvanta::gui {

namespace {

// The help topic of the reduction dialogs.
constexpr int kReductionHelpContext = 14;

}  // namespace

CKelPerm::CKelPerm(const ReductionSetup& setup, QWidget* parent) : CKelDlg(parent), setup_(setup) {
    setObjectName(QStringLiteral("reductionSetupDialog"));
    setWindowTitle(tr("Line Set Reduction Setup"));

    auto* mode = new QGroupBox(tr("Mode"), this);
    standard_ = new QRadioButton(tr("&Standard reduction"), mode);
    standard_->setObjectName(QStringLiteral("standardButton"));
    optimum_ = new QRadioButton(tr("&Optimum reduction"), mode);
    optimum_->setObjectName(QStringLiteral("optimumButton"));
    auto* modeLayout = new QHBoxLayout(mode);
    modeLayout->addWidget(standard_);
    modeLayout->addSpacing(20);
    modeLayout->addWidget(optimum_);
    modeLayout->addStretch(1);

    auto* jackpot =
        namedLabel(tr("If a line in the full list wins the jackpot..."), "jackpotLabel", this);

    QGroupBox* target = makeTargetBox();

    optimise_ = new QComboBox(this);
    optimise_->setObjectName(QStringLiteral("optimiseCombo"));
    // The order must match the numeric values of OptimiseFor: the index is cast to the enum on a
    // choice and the enum back to an index in showSetup.
    optimise_->addItems({tr("Minimum entries"), tr("Maximum returns")});
    passes_ = new QComboBox(this);
    passes_->setObjectName(QStringLiteral("passesCombo"));
    // The pass count travels as item data, so the combo is read and searched by number and not by
    // position or text.
    for (int p : kPassChoices) passes_->addItem(QString::number(p), p);
    auto* choices = new QGridLayout;
    auto* optimiseLabel = new QLabel(tr("Optimise for"), this);
    optimiseLabel->setBuddy(optimise_);
    auto* passesLabel = new QLabel(tr("No of passes"), this);
    passesLabel->setBuddy(passes_);
    choices->addWidget(optimiseLabel, 0, 0);
    choices->addWidget(optimise_, 1, 0);
    choices->addWidget(passesLabel, 0, 2);
    choices->addWidget(passes_, 1, 2);
    choices->setColumnMinimumWidth(1, 20);
    choices->setColumnStretch(3, 1);

    auto* buttons = okCancelButtons();
    setHelpContext(kReductionHelpContext);
    addHelpButton(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode);
    layout->addSpacing(4);
    layout->addWidget(jackpot);
    layout->addWidget(target);
    layout->addLayout(choices);
    layout->addSpacing(6);
    layout->addWidget(buttons);

    // clicked comes from the user and not from setChecked, so showSetup can set the buttons
    // without running these handlers again.
    connect(standard_, &QRadioButton::clicked, this, [this] {
        setup_.chooseStandard();
        showSetup();
    });
    connect(optimum_, &QRadioButton::clicked, this, [this] {
        setup_.chooseOptimum();
        showSetup();
    });
    // activated likewise reports only a user's choice; the setCurrentIndex calls in showSetup do
    // not reach these two handlers.
    connect(optimise_, &QComboBox::activated, this,
            [this](int i) { setup_.request.optimiseFor = static_cast<OptimiseFor>(i); });
    connect(passes_, &QComboBox::activated, this,
            [this](int i) { setup_.request.passes = passes_->itemData(i).toInt(); });
    // Needs both button arrays filled by makeTargetBox and both combos filled with their items.
    showSetup();
}

// "Guaranteed result required in reduced list": the winning entries and the
// numbers correct they must have.
QGroupBox* CKelPerm::makeTargetBox() {
    auto* target = new QGroupBox(tr("Guaranteed result required in reduced list"), this);
    auto* grid = new QGridLayout(target);
    grid->setHorizontalSpacing(18);
    QFont bold = font();
    bold.setBold(true);
    auto* entriesHead = new QLabel(tr("Winning entries"), target);
    auto* correctHead = new QLabel(tr("Numbers correct"), target);
    entriesHead->setFont(bold);
    correctHead->setFont(bold);
    grid->addWidget(entriesHead, 0, 0);
    grid->addWidget(correctHead, 0, 2);
    // All the radio buttons of this box share one parent and would exclude one another. The two
    // groups make each column a separate choice.
    auto* entriesGroup = new QButtonGroup(this);
    // QT_TR_NOOP marks the texts for translation and tr() looks them up in the loop. There must be
    // one text for each slot of entries_, in the order of kWinningEntriesChoices.
    static const char* const kEntryTexts[] = {QT_TR_NOOP("At least 1"), QT_TR_NOOP("At least 2"),
                                              QT_TR_NOOP("At least 3"), QT_TR_NOOP("At least 5"),
                                              QT_TR_NOOP("At least 10")};
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto* b = new QRadioButton(tr(kEntryTexts[i]), target);
        b->setObjectName(QStringLiteral("entries%1").arg(kWinningEntriesChoices[i]));
        // The button id is the index into kWinningEntriesChoices, not the number of entries: "At
        // least 5" has id 3.
        entriesGroup->addButton(b, static_cast<int>(i));
        grid->addWidget(b, static_cast<int>(i) + 1, 0);
        entries_[i] = b;
    }
    auto* having = new QLabel(tr("Having"), target);
    having->setAlignment(Qt::AlignCenter);
    // Spans grid rows 1 to 4, the rows of the four "Numbers correct" buttons, so the word is
    // centred beside them.
    grid->addWidget(having, 1, 1, 4, 1);
    auto* correctGroup = new QButtonGroup(this);
    // Here the id is the number itself. For m = 4 the button has id 4, sits in grid row 3 and
    // fills correct_[2].
    for (int m = 2; m <= 5; ++m) {
        auto* b = new QRadioButton(tr("At least &%1").arg(m), target);
        b->setObjectName(QStringLiteral("correct%1").arg(m));
        correctGroup->addButton(b, m);
        grid->addWidget(b, m - 1, 2);
        correct_[static_cast<size_t>(m - 2)] = b;
    }
    grid->setColumnStretch(3, 1);

    connect(entriesGroup, &QButtonGroup::idClicked, this, [this](int i) {
        setup_.request.winningEntries = kWinningEntriesChoices[static_cast<size_t>(i)];
    });
    connect(correctGroup, &QButtonGroup::idClicked, this,
            [this](int m) { setup_.request.numbersCorrect = m; });
    return target;
}

// Copies setup_ to the widgets and never the other way.
void CKelPerm::showSetup() {
    const ReductionRequest& r = setup_.request;
    const bool standard = r.mode == ReductionMode::Standard;
    standard_->setChecked(standard);
    optimum_->setChecked(!standard);
    for (size_t i = 0; i < entries_.size(); ++i) {
        // In an exclusive group setChecked(false) does not clear the checked button; it is the
        // true on the matching button that moves the mark.
        entries_[i]->setChecked(kWinningEntriesChoices[i] == r.winningEntries);
        // The first choice is always enabled; the other four depend on the setup.
        entries_[i]->setEnabled(i == 0 || setup_.severalEntriesEnabled);
    }
    for (int m = 2; m <= 5; ++m) {
        QRadioButton* b = correct_[static_cast<size_t>(m - 2)];
        b->setChecked(m == r.numbersCorrect);
        // Only the button for 5 can be disabled; 2, 3 and 4 remain open in each mode.
        b->setEnabled(m < 5 || setup_.fiveCorrectEnabled);
    }
    optimise_->setCurrentIndex(static_cast<int>(r.optimiseFor));
    // findData gives -1 for a count that is not among the choices, and the combo then shows the
    // entry for 100.
    const int passIndex = passes_->findData(r.passes);
    passes_->setCurrentIndex(passIndex >= 0 ? passIndex : passes_->findData(100));
    passes_->setEnabled(setup_.passesEnabled);
}

}  // namespace sorvanta::gui
