/*
 * Shows a wizard that leads through fixed steps, each with a text, a painted picture on a large
 * button and an optional action supplied by the caller. The dialog keeps the current step and
 * which steps have had their action run, and every change goes through its setStep, which
 * refreshes the text, the button and the navigation. The button holds a copy of step, caption and
 * visited state and paints itself from them. The texts, captions, pictures, actions and visited
 * flags are all indexed by the same step number, so a step added or moved must change in all of
 * them.
 */
#include "gui/predict/start_wizard_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "gui/predict/tour_page.h"

// The page texts below are long literals split over several source lines.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wstring-concatenation"
#endif

namespace sorvanta::gui {

namespace {

// One text per step, in step order. The literals are only marked for translation here; setStep
// looks them up with tr, so the context string must stay the name of the class.
const char* const kWizardPages[CKelStart::kSteps] = {
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelStart",
        "Vandor lists sets of winning group filters, based on an\nanalysis of past results.\n\n"
        "These filter sets can be a useful starting point for developing\na set of filters. They "
        "can "
        "be accessed from the tool bar or\nfrom the Analysis menu.\n\nAnother approach is to "
        "select "
        "\"Hot\" or \"Cold\" filters.\nThese can be accessed from the Zorvex menu.\n\nClick on the "
        "\"Load\" button to load some group filters."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelStart",
        "Next, you can create additional filters based on sets of\nnumbers.\n\nOne way of doing "
        "this "
        "is to select numbers by placing the\nmouse cursor over the bar corresponding to the "
        "required\nnumber and clicking the left mouse button.\n\nOr you can use of the \"Winning "
        "Number Set\" feature to\ngenerate a set of numbers for you."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelStart",
        "You now have some group and number filters loaded into the\nZorvex.\n\nGo back to add "
        "more "
        "filters if you want to.\n\nThe next step is to run the Zorvex to generate a list of\n"
        "possible lottery entries based on these filters."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelStart",
        "You may find that the Zorvex has found no lines which\nmatch your filters, or it may have "
        "found a much larger number\nthan you could possibly want.\n\nThe next 2 screens describe "
        "ways of dealing with these\noutcomes."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelStart",
        "No lines found:\n\n     - change the build options to accept lines which fail\n        "
        "one "
        "or more  filters.\n\n     - go back and change your number sets.\n\n     - go back and "
        "choose new group filters."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelStart",
        "Too many lines found:\n\n     - select \"Reduce\" to reduce the list size - the Help "
        "file\n"
        "        explains the features available and how to use them.\n\n     - check \"Build "
        "reduced list\" in the build options and\n        rebuild the list."),
    QT_TRANSLATE_NOOP(
        "sorvanta::gui::CKelStart",
        "When you are satisfied with your list of lottery entries then you\ncan test them to see "
        "how "
        "they would have performed if you\nhad entered them in earlier draws.\n\nGood luck!"),
};

// The line breaks are deliberate: the button reserves room for three caption lines and draws the
// text without wrapping it.
const char* const kWizardButtons[CKelStart::kSteps] = {
    QT_TRANSLATE_NOOP("sorvanta::gui::CKelStart", "Load some\ngroup\nfilters"),
    QT_TRANSLATE_NOOP("sorvanta::gui::CKelStart", "Load some\nnumber\nfilters"),
    QT_TRANSLATE_NOOP("sorvanta::gui::CKelStart", "Build\nlottery\nentries"),
    "",
    QT_TRANSLATE_NOOP("sorvanta::gui::CKelStart", "Zorvex\noptions"),
    QT_TRANSLATE_NOOP("sorvanta::gui::CKelStart", "Reduce\nlottery\nentries"),
    QT_TRANSLATE_NOOP("sorvanta::gui::CKelStart", "Check\nentries\n")};

}  // namespace

namespace {

const QColor kInk(40, 60, 110);
const QColor kBall(214, 64, 52);
const QColor kGreen(46, 150, 70);

void ball(QPainter& p, QPointF c, double r, const QColor& colour) {
    // The highlight sits a third of the radius up and to the left. The far edge is about 1.47 r
    // from it, past the gradient's 1.3 r, so the lower right has the full colour while the upper
    // left stays pale.
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(QPen(colour.darker(140), 1));
    p.drawEllipse(c, r, r);
}

// A coupon: a white card with `rows` rows of `cols` boxes, some marked.
void coupon(QPainter& p, const QRectF& r, int rows, int cols, const std::vector<int>& marked) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(252, 252, 246));
    p.drawRoundedRect(r, 3, 3);
    // Dividing by one more than the count leaves half a cell of margin on each side. With 5
    // columns on a card 48 wide a cell is 8: the first starts at 4 and the last ends at 44.
    const double w = r.width() / (cols + 1), h = r.height() / (rows + 1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const QRectF box(r.left() + w * (x + 0.5) + 1, r.top() + h * (y + 0.5) + 1, w - 2,
                             h - 2);
            // Boxes are numbered from 0, row by row: with 5 columns, 7 is the third box of the
            // second row. A number beyond the last box marks nothing.
            const bool on = std::find(marked.begin(), marked.end(), y * cols + x) != marked.end();
            p.setPen(QPen(kInk.lighter(170), 1));
            p.setBrush(on ? QBrush(kBall) : QBrush(Qt::NoBrush));
            p.drawRect(box);
        }
}

// The picture of wizard step `step` in `r` (a square).
void drawStepPicture(QPainter& p, const QRectF& r, int step) {
    // The width sets the scale for both axes, hence the need for a square. With a side of 96, u is
    // 2 and at(24, 44) lies 48 right of and 88 below the corner.
    const double u = r.width() / 48;  // drawn on a 48 x 48 grid
    auto at = [&](double x, double y) { return QPointF(r.left() + x * u, r.top() + y * u); };
    auto box = [&](double x, double y, double w, double h) {
        return QRectF(r.left() + x * u, r.top() + y * u, w * u, h * u);
    };
    p.setRenderHint(QPainter::Antialiasing);
    switch (step) {
        case 0: {  // group filters: balls dropping into a funnel
            ball(p, at(14, 8), 5 * u, kBall);
            ball(p, at(26, 6), 5 * u, QColor(60, 120, 210));
            ball(p, at(36, 10), 5 * u, QColor(230, 180, 40));
            QPolygonF funnel;
            funnel << at(4, 18) << at(44, 18) << at(28, 32) << at(28, 44) << at(20, 44)
                   << at(20, 32);
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(QColor(120, 170, 220));
            p.drawPolygon(funnel);
            break;
        }
        case 1:  // number filters: a coupon with chosen numbers
            coupon(p, box(4, 4, 40, 40), 5, 5, {1, 7, 13, 16, 22});
            break;
        case 2: {  // build: a stack of entries
            // Painted from back to front, so that the card at (4, 4), the only one with marks,
            // covers the ones behind it at (8, 9) and (12, 14).
            for (int i = 2; i >= 0; --i)
                coupon(p, box(4 + i * 4, 4 + i * 5, 32, 26), 3, 6,
                       i == 0 ? std::vector<int>{0, 8, 15} : std::vector<int>{});
            break;
        }
        case 3: {  // two outcomes: a road that forks
            p.setPen(QPen(kInk, 3 * u, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(24, 44), at(24, 26));
            p.drawLine(at(24, 26), at(10, 10));
            p.drawLine(at(24, 26), at(38, 10));
            p.setBrush(kInk);
            // The arrowheads are only filled; the thick round pen of the road would blunt their
            // points.
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygonF(QList<QPointF>{at(5, 5), at(14, 8), at(8, 14)}));
            p.drawPolygon(QPolygonF(QList<QPointF>{at(43, 5), at(34, 8), at(40, 14)}));
            break;
        }
        case 4: {  // options: three sliders
            for (int i = 0; i < 3; ++i) {
                const double y = 12 + i * 12;
                p.setPen(QPen(kInk, 2 * u, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(at(6, y), at(42, y));
                // The knobs stand at different places, 16, 32 and 22, on lines at heights 12, 24
                // and 36.
                ball(p, at(i == 0 ? 16 : i == 1 ? 32 : 22, y), 4 * u, QColor(60, 120, 210));
            }
            break;
        }
        case 5: {  // reduce: a long list pressed into a short one
            coupon(p, box(2, 4, 18, 40), 8, 3, {0, 4, 8, 10, 14, 19, 21});
            p.setPen(QPen(kGreen, 3 * u, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(22, 24), at(30, 24));
            p.setBrush(kGreen);
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygonF(QList<QPointF>{at(30, 19), at(36, 24), at(30, 29)}));
            coupon(p, box(36, 16, 10, 16), 3, 1, {1});
            break;
        }
        // Takes the last step, and also any number without a case of its own.
        default: {  // check: a magnifier over a coupon
            coupon(p, box(2, 2, 32, 36), 5, 5, {3, 6, 12, 18, 24});
            p.setPen(QPen(kInk, 3 * u));
            // Partly transparent, so that the coupon still shows through the lens.
            p.setBrush(QColor(255, 255, 255, 120));
            p.drawEllipse(at(30, 30), 9 * u, 9 * u);
            p.setPen(QPen(kInk, 4 * u, Qt::SolidLine, Qt::RoundCap));
            // The lens edge lies on the diagonal at about 30 + 9 × 0.71 = 36.4, so the handle
            // starts just outside it.
            p.drawLine(at(37, 37), at(45, 45));
            break;
        }
    }
}

// The second picture's mark: a green disc with a tick.
void drawTick(QPainter& p, QPointF c, double r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, r / 5));
    p.setBrush(kGreen);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, r / 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The offsets are fractions of the radius, with y growing downwards: from the left, down to
    // the low point, then up to the right.
    const QPointF tick[3] = {c + QPointF(-r * 0.5, 0), c + QPointF(-r * 0.1, r * 0.4),
                             c + QPointF(r * 0.5, -r * 0.4)};
    p.drawPolyline(tick, 3);
}

}  // namespace

WizardButton::WizardButton(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("wizardActionButton"));
    // Keeps the layout from stretching the button away from the size in sizeHint, on which the
    // picture's proportions rest.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize WizardButton::sizeHint() const {
    const int line = fontMetrics().height();
    // The height is 84 for the picture and its gap, three caption lines, and 16 for the margins of
    // 8 that paintEvent leaves above and below. The width grows with the translated sample text
    // but is at least 130.
    return {std::max(130, fontMetrics().horizontalAdvance(tr("Load some")) + 24),
            84 + 3 * line + 16};
}

void WizardButton::setStep(int step, const QString& caption, bool visited) {
    step_ = step;
    visited_ = visited;
    setText(caption);
    // Screen readers get the caption as one line: "Check\nentries\n" becomes "Check entries".
    setAccessibleName(QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed());
    // The visited state can change while the caption stays the same, as after running an action,
    // so a repaint is asked for here and not left to setText.
    update();
}

void WizardButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style is to draw the bevel alone; picture and caption are painted below at places of
    // their own.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    const int line = fontMetrics().height();
    const QRect inner = rect().adjusted(8, 8, -8, -8);
    // The picture takes what the caption leaves, less a gap of 6. At the minimum hinted size the
    // inner area is 114 wide and 84 plus three lines high, so the side is min(114, 78) = 78.
    const int side = std::min(inner.width(), inner.height() - 3 * line - 6);
    const QRectF picture(inner.center().x() - side / 2.0, inner.top(), side, side);
    // Confines the faded opacity to the picture, so that the tick and the caption are drawn at
    // full strength.
    p.save();
    if (!isEnabled() || visited_) p.setOpacity(0.55);
    drawStepPicture(p, picture, step_);
    p.restore();
    if (visited_) drawTick(p, picture.bottomRight() - QPointF(side / 8.0, side / 8.0), side / 7.0);
    const QRect captionRect(inner.left(), inner.bottom() - 3 * line, inner.width(), 3 * line);
    // A visited step has a greyed caption too, although its button can still be clicked.
    p.setPen(palette().color(visited_ || !isEnabled() ? QPalette::Disabled : QPalette::Active,
                             QPalette::ButtonText));
    p.drawText(captionRect, Qt::AlignHCenter | Qt::AlignBottom, text());
    // The bevel does not include the focus frame, so keyboard users would not see the focus
    // without this.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

CKelStart::CKelStart(std::array<std::function<void()>, kSteps> actions, QWidget* parent)
    : CKelDlg(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("quickStartWizard"));
    setWindowTitle(tr("Quick Start Wizard"));
    action_ = new WizardButton(this);
    text_ = pageLabel(this, "wizardPageText");
    back_ = new QPushButton(tr("<< &Back"), this);
    back_->setObjectName(QStringLiteral("backButton"));
    next_ = new QPushButton(tr("&Next >>"), this);
    next_->setObjectName(QStringLiteral("nextButton"));
    auto* finish = new QPushButton(tr("&Finish"), this);
    finish->setObjectName(QStringLiteral("finishButton"));
    connect(back_, &QPushButton::clicked, this, [this] { setStep(step_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { setStep(step_ + 1); });
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(action_, &QPushButton::clicked, this, [this] {
        // Kept in a local because step_ may change while the action runs; the visit is then still
        // recorded for the step that started it.
        const int step = step_;
        auto& act = actions_[static_cast<size_t>(step)];
        // Calling an empty std::function would throw.
        if (!act) return;
        // Blocks a second click while the action runs; the setStep below enables the button again.
        action_->setEnabled(false);
        act();
        // Actions return nothing, so a step counts as visited once its action has returned,
        // whatever came of it.
        visited_[static_cast<size_t>(step)] = true;
        setStep(step);
    });
    auto* top = new QHBoxLayout;
    top->addWidget(action_, 0, Qt::AlignTop);
    top->addWidget(text_, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(back_);
    row->addWidget(next_);
    row->addWidget(finish);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(row);
    // Has to come after the widgets are created, since setStep uses the text, the action button
    // and both navigation buttons.
    setStep(0);
}

void CKelStart::setStep(int step) {
    // Back and Next pass step_ - 1 and step_ + 1 unchecked; the clamp keeps the index within the
    // tables and arrays used below.
    step_ = std::clamp(step, 0, kSteps - 1);
    text_->setText(tr(kWizardPages[step_]));
    // Step 3 only explains the two outcomes, so its button stays disabled even if the caller
    // supplied an action for it.
    const bool hasAction = static_cast<bool>(actions_[static_cast<size_t>(step_)]) && step_ != 3;
    action_->setStep(step_, tr(kWizardButtons[step_]), visited_[static_cast<size_t>(step_)]);
    action_->setEnabled(hasAction);
    back_->setEnabled(step_ > 0);
    next_->setEnabled(step_ < kSteps - 1);
}

}  // namespace sorvanta::gui
