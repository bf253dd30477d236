#include "gui/predict/tour_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "gui/predict/group_examples_dialog.h"
#include "gui/predict/number_examples_dialog.h"
#include "gui/predict/tour_page.h"

// The page texts below are long literals split over several source lines.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wstring-concatenation"
#endif

namespace sorvanta::gui {

namespace {

const char* const kTourPages[CKelTour::kPages] = {
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelTour",
        "Vandor offers a range of powerful tools to help you select\nentries for your favourite "
        "lottery.\n\nIt comes with data files covering most of the great 5 and 6 ball\nlotteries "
        "from "
        "around the world.\n\nClick Next for a guided tour of the Vandor system."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelTour",
        "Vandor uses filters to isolate selected entries.\n\nFilters can be combined to generate a "
        "wide range\nof selection criteria.\n\nThere are two kinds of filter:\n\n    Group "
        "filters.\n"
        "    Number filters.\n\nSome group filters can be defined by the user."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelTour",
        "Group filters group numbers in various ways -\ne.g. odd and even.\n\nYou specify how the "
        "numbers in your entries\nshould be distributed between these groups.\n\nSo, picking 2-4 "
        "in "
        "the Odd-Even filter selects entries which\ncontain 2 odd and 4 even numbers."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelTour",
        "Number filters accept or reject numbers according\nto their value, for example by testing "
        "whether they\nbelong to a set of numbers which you have defined.\n\nVandor identifies the "
        "most commonly occurring pairs and\ngroups of 3 numbers in past lottery results and allows "
        "you\nto use them to create filters."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelTour",
        "Once a set of filters has been chosen, select \"Build Lines\"\nto bring the powerful "
        "Zorvex "
        "Engine into action.\n\nThis tests every possible lottery entry against your filters.\n\n"
        "Entries which pass the filters are saved for you to view or to\nprocess further."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelTour",
        "When you have a list of possible lottery entries, you can\ncheck them against past "
        "results, "
        "save them to file, or\nprint them directly onto your lottery coupons.\n\nIf the number of "
        "entries is too large, Vandor can produce\na much shorter list which is guaranteed to win "
        "at "
        "least\na smaller prize if the full list holds the jackpot."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelTour",
        "Vandor tools include:\n\nWinning filters - a list of the filters which have won\nmost "
        "jackpots in the past.\n\nWinning numbers - the number sets which have done best in\npast "
        "draws.\n\nThe Line analyser - finds the filters which match any\nspecified line."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelTour",
        "Getting started:\n\nThe \"Quick Start Wizard\" helps you to build and use\na set of "
        "filters."
        "\n\nIt takes you through easy to follow steps to generate\nand test a list of lottery "
        "entries.\n\nGood luck!"),
};

}  // namespace

TourAnimation::TourAnimation(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tourAnimation"));
    setFixedSize(48, 48);
    timer_ = new QTimer(this);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % 16;
        update();
    });
}

void TourAnimation::setRunning(bool running) {
    if (running && !timer_->isActive()) timer_->start();
    if (!running) {
        timer_->stop();
        frame_ = 0;
    }
    update();
}

bool TourAnimation::running() const {
    return timer_->isActive();
}

void TourAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kPageColour);
    if (!timer_->isActive()) return;
    p.setRenderHint(QPainter::Antialiasing);
    // A ball rolling round the frame: one of 16 positions.
    const double a = frame_ * 3.14159265358979 / 8;
    const QPointF c(24 + 14 * std::cos(a), 24 + 14 * std::sin(a));
    QRadialGradient g(c - QPointF(3, 3), 10);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(200, 40, 40));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 8, 8);
}

CKelTour::CKelTour(int firstPage, QWidget* parent) : CKelDlg(parent) {
    setObjectName(QStringLiteral("guidedTour"));
    setWindowTitle(tr("Vandor - A Quick Guide"));
    text_ = pageLabel(this, "tourPageText");
    animation_ = new TourAnimation(this);
    next_ = new QPushButton(tr("&Next >>"), this);
    next_->setObjectName(QStringLiteral("nextButton"));
    back_ = new QPushButton(tr("<< &Back"), this);
    back_->setObjectName(QStringLiteral("backButton"));
    auto* finish = new QPushButton(tr("&Finish"), this);
    finish->setObjectName(QStringLiteral("finishButton"));
    extra_ = new QPushButton(this);
    extra_->setObjectName(QStringLiteral("extraButton"));
    dontShow_ = new QCheckBox(tr("Don't show this screen again."), this);
    dontShow_->setObjectName(QStringLiteral("dontShowBox"));
    connect(next_, &QPushButton::clicked, this, [this] { setPage(page_ + 1); });
    connect(back_, &QPushButton::clicked, this, [this] { setPage(page_ - 1); });
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(extra_, &QPushButton::clicked, this, [this] {
        if (page_ == 2) {
            CKelGpEx d(this);
            d.exec();
        } else if (page_ == 3) {
            CKelNumEx d(this);
            d.exec();
        } else if (page_ == 7) {
            done(kQuickStart);
        }
    });
    // The page: its text and the animation's column on one coloured panel.
    auto* panel = new QWidget(this);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, kPageColour);
    panel->setPalette(colours);
    auto* page = new QHBoxLayout(panel);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(text_, 1);
    auto* picture = new QVBoxLayout;
    picture->addWidget(animation_);
    picture->addStretch();
    page->addLayout(picture);
    auto* row = new QHBoxLayout;
    row->addWidget(dontShow_);
    row->addStretch();
    row->addWidget(extra_);
    row->addWidget(back_);
    row->addWidget(next_);
    row->addWidget(finish);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(row);
    setPage(firstPage);
}

void CKelTour::setPage(int page) {
    page_ = std::clamp(page, 0, kPages - 1);
    text_->setText(tr(kTourPages[page_]));
    back_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < kPages - 1);
    dontShow_->setVisible(page_ == 0);
    extra_->setVisible(page_ == 2 || page_ == 3 || page_ == 7);
    extra_->setText(page_ == 7 ? tr("&Quick Start") : tr("&Examples"));
    animation_->setRunning(page_ >= 1 && page_ <= 3);
}

bool CKelTour::dontShowAgain() const {
    return dontShow_->isChecked();
}

}  // namespace sorvanta::gui
