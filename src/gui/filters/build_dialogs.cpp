#include "gui/filters/build_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/base/cpu_count.h"
#include "core/lottery/lottery_file.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

// --- Bar -------------------------------------------------------------------

PercentBar::PercentBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("percentBar"));
    setMinimumHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PercentBar::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    update();
}

void PercentBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(1, 1, -1, -1);
    p.fillRect(r, Qt::white);
    const QRect filled(r.left(), r.top(), r.width() * percent_ / 100, r.height());
    QLinearGradient g(filled.topLeft(), filled.bottomLeft());
    g.setColorAt(0, QColor(0x4F, 0x8F, 0xF0));
    g.setColorAt(1, QColor(0x1F, 0x55, 0xB8));
    p.fillRect(filled, g);
    drawFrame3d(p, r, true);
}

// --- Progress ----------------------------------------------------------------

CKelBuild::CKelBuild(std::int64_t total, BuildMode mode, QWidget* parent)
    : CKelProgressDlg(parent) {
    setObjectName(QStringLiteral("buildProgressDialog"));
    setWindowTitle(QStringLiteral("Building Lines..."));
    setModal(false);
    const bool stats = mode == BuildMode::StatsAll || mode == BuildMode::StatsFiltered;
    auto* checking = new QLabel(
        fromCore(std::string("Checking ") + groupThousands(total) + " lottery lines...."), this);
    checking->setObjectName(QStringLiteral("checkingLabel"));
    checking->setAlignment(Qt::AlignCenter);
    foundText_ =
        stats ? QStringLiteral("Checking line:") : QStringLiteral("Matching lines found :");
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("foundLabel"));
    found_->setAlignment(Qt::AlignCenter);
    bar_ = new PercentBar(this);
    stop_ = new QPushButton(stats ? QStringLiteral("Cancel") : QStringLiteral("&Stop Build"), this);
    stop_->setObjectName(QStringLiteral("stopButton"));
    connect(stop_, &QPushButton::clicked, this, [this] {
        showStopping(stop_);
        emit stopRequested();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(checking);
    layout->addWidget(found_);
    layout->addSpacing(4);
    layout->addWidget(bar_);
    layout->addSpacing(6);
    layout->addWidget(stop_, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
    setProgress(0, 0);
}

void CKelBuild::setProgress(int percent, std::int64_t found) {
    found_->setText(foundText_ + QLatin1Char(' ') + fromCore(groupThousands(found)));
    bar_->setPercent(percent);
}

// --- Build Options -------------------------------------------------------------

CKelBuildOpt::CKelBuildOpt(const BuildOptions& options, int numberSets, bool groupCategoryActive,
                           bool advanced, QWidget* parent,
                           std::function<bool(BuildOptions&)> passFilters)
    : CKelDlg(parent), options_(options), passFilters_(std::move(passFilters)) {
    setObjectName(QStringLiteral("buildOptionsDialog"));
    setWindowTitle(QStringLiteral("Build Options"));

    advanced_ = new QCheckBox(QStringLiteral("&Enable advanced build options"), this);
    advanced_->setObjectName(QStringLiteral("advancedCheck"));
    advanced_->setChecked(advanced);

    auto* sets = new QGroupBox(QStringLiteral("Number sets"), this);
    passAll_ =
        new QRadioButton(QStringLiteral("O&nly accept entries which pass all number sets"), sets);
    passAll_->setObjectName(QStringLiteral("passAllButton"));
    tolerate_ = new QRadioButton(QStringLiteral("Acce&pt entries which fail up to"), sets);
    tolerate_->setObjectName(QStringLiteral("tolerateButton"));
    failMax_ = new QSpinBox(sets);
    failMax_->setObjectName(QStringLiteral("failMaxSpin"));
    failMax_->setRange(0, std::max(0, numberSets));
    failMin_ = new QSpinBox(sets);
    failMin_->setObjectName(QStringLiteral("failMinSpin"));
    auto* of = new QLabel(QStringLiteral("number sets from %1").arg(numberSets), sets);
    of->setObjectName(QStringLiteral("setCountLabel"));
    const bool tolerant = options.setFailMax > 0;
    (tolerant ? tolerate_ : passAll_)->setChecked(true);
    failMax_->setValue(std::min(options.setFailMax, failMax_->maximum()));
    failMin_->setRange(0, failMax_->value());
    failMin_->setValue(std::min(options.setFailMin, failMax_->value()));
    auto* setsLayout = new QGridLayout(sets);
    setsLayout->addWidget(passAll_, 0, 0, 1, 6);
    setsLayout->addWidget(tolerate_, 1, 0);
    setsLayout->addWidget(failMax_, 1, 1);
    setsLayout->addWidget(new QLabel(QStringLiteral("and at least"), sets), 1, 2);
    setsLayout->addWidget(failMin_, 1, 3);
    setsLayout->addWidget(of, 1, 4);
    setsLayout->setColumnStretch(5, 1);

    auto* groups = new QGroupBox(QStringLiteral("Group filters"), this);
    passButton_ = new QPushButton(QStringLiteral("Set Pass Filters"), groups);
    passButton_->setObjectName(QStringLiteral("passFiltersButton"));
    passButton_->setAutoDefault(false);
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
    threads_->setSpecialValueText(QStringLiteral("All (%1)").arg(allowedCpuCount()));
    auto* threadsLabel = new QLabel(QStringLiteral("&Threads:"), this);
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
    connect(failMax_, &QSpinBox::valueChanged, this, [this](int a) {
        // B ranges 0..A and is lowered when A falls below it.
        failMin_->setMaximum(a);
    });
    connect(passButton_, &QPushButton::clicked, this, [this] {
        BuildOptions edited = this->options();
        if (passFilters_ && passFilters_(edited)) {
            options_.failTolerance = edited.failTolerance;
            options_.passCountAllowed = edited.passCountAllowed;
            updateState();
        }
    });
    updateState();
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
    for (int v : options_.passCountAllowed) any = any || v != 0;
    passText_->setText(any ? QStringLiteral("Some pass filters currently selected")
                           : QStringLiteral("No pass filters currently selected"));
}

BuildOptions CKelBuildOpt::options() const {
    BuildOptions o = options_;
    o.setFailMax = tolerate_->isChecked() ? failMax_->value() : 0;
    o.setFailMin = tolerate_->isChecked() ? std::min(failMin_->value(), o.setFailMax) : 0;
    return o;
}

bool CKelBuildOpt::advancedBuildEnabled() const {
    return advanced_->isChecked();
}

void CKelBuildOpt::setThreads(int threads) {
    threads_->setValue(std::max(0, threads));
}

int CKelBuildOpt::threads() const {
    return threads_->value();
}

// --- Advanced Build Options ------------------------------------------------------

CKelAdvBuild::CKelAdvBuild(const Choice& choice, QWidget* parent, std::function<void()> help)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("advancedBuildDialog"));
    setWindowTitle(QStringLiteral("Advanced Build Options"));
    struct Mode {
        const char* button;
        const char* name;
        const char* description;
        const char* equivalent;
    };
    static const Mode kModes[] = {
        {"&Normal Build", "normalBuildButton", "Execute a normal build.", ""},
        {"&List Lines which Fail Filters", "failingLinesButton",
         "List all the lines which fail the current filters.", "NOT"},
        {"&Apply Filters to Current List Only", "applyToCurrentButton",
         "Apply filters to the lines in the current list only,\nrather than all possible lines.",
         "List 1 AND List 2"},
        {"Add &Previous Lines to Built List", "addPreviousButton",
         "Execute a normal build and add the lines\nin the current list.", "List 1 OR List 2"},
        {"&Exclude Common Lines from Build", "excludeCommonButton",
         "Add new list to previous list but exclude any\nlines common to both lists.",
         "List 1 XOR List 2"},
    };
    auto* layout = new QVBoxLayout(this);
    const int available = static_cast<int>(choice.options.size());
    std::vector<QLabel*> descriptions;
    auto addGroup = [&](const char* title, int first, int last) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        auto* grid = new QGridLayout(box);
        grid->setHorizontalSpacing(14);
        QFont bold = font();
        bold.setBold(true);
        auto* d = new QLabel(QStringLiteral("Description"), box);
        auto* e = new QLabel(QStringLiteral("Logical Equivalent"), box);
        d->setFont(bold);
        e->setFont(bold);
        grid->addWidget(d, 0, 1);
        grid->addWidget(e, 0, 2);
        for (int i = first; i <= last; ++i) {
            const Mode& m = kModes[i];
            auto* b = new QPushButton(QString::fromLatin1(m.button), box);
            b->setObjectName(QString::fromLatin1(m.name));
            b->setAutoDefault(false);
            b->setEnabled(i < available);
            connect(b, &QPushButton::clicked, this, [this, i] {
                chosen_ = i;
                accept();
            });
            buttons_.push_back(b);
            const int row = i - first + 1;
            grid->addWidget(b, row, 0);
            auto* text = new QLabel(QString::fromLatin1(m.description), box);
            text->setEnabled(i < available);
            descriptions.push_back(text);
            grid->addWidget(text, row, 1);
            auto* eq = new QLabel(QString::fromLatin1(m.equivalent), box);
            eq->setEnabled(i < available);
            grid->addWidget(eq, row, 2);
        }
        grid->setColumnStretch(1, 1);
        layout->addWidget(box);
    };
    addGroup("Base list of lines on current filters", 0, 1);
    addGroup("Combine new list with lines already in memory", 2, 4);
    // One width for every mode button, so that both groups line up.
    int widest = 0;
    for (QPushButton* b : buttons_) widest = std::max(widest, b->sizeHint().width());
    for (QPushButton* b : buttons_) b->setFixedWidth(widest);
    int text = 0;
    for (QLabel* l : descriptions) text = std::max(text, l->sizeHint().width());
    for (QLabel* l : descriptions) l->setMinimumWidth(text);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* helpButton = new QPushButton(QStringLiteral("Help"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setAutoDefault(false);
    helpButton->setEnabled(help != nullptr);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [help] {
        if (help) help();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(helpButton);
    layout->addLayout(buttons);
    buttons_.front()->setFocus();
}

QPushButton* CKelAdvBuild::modeButton(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size())
               ? buttons_[static_cast<size_t>(index)]
               : nullptr;
}

int CKelAdvBuild::ask(const Choice& choice, QWidget* parent, std::function<void()> help) {
    CKelAdvBuild dialog(choice, parent, std::move(help));
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

}  // namespace sorvanta::gui
