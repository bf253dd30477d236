#include "gui/ui/kel_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include "gui/ui/artwork.h"
#include "gui/ui/help_window.h"
#include "gui/ui/main_frame.h"

namespace sorvanta::gui {

namespace {
QPointer<QMainWindow>& mainWindowRef() {
    static QPointer<QMainWindow> window;
    return window;
}
}  // namespace

CKelDlg::CKelDlg(QWidget* parent, int placement, bool decorated)
    : QDialog(parent),
      placement_(placement < 1 || placement > 7 ? 1 : placement),
      decorated_(decorated) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &CKelDlg::showHelp);
}

int CKelDlg::helpContext() const {
    if (helpContext_ > 0) return helpContext_;
    const auto* frame = qobject_cast<const CMainFrame*>(mainWindow());
    return frame ? frame->helpContext() : 0;
}

void CKelDlg::showHelp() {
    auto* frame = qobject_cast<CMainFrame*>(mainWindow());
    if (!frame) return;
    HelpWindow* help = frame->helpWindow();
    if (const int context = helpContext(); context > 0)
        help->showTopic(context);
    else
        help->showContents();
}

QPushButton* CKelDlg::addHelpButton(QDialogButtonBox* buttons) {
    QPushButton* button = buttons->addButton(QDialogButtonBox::Help);
    button->setObjectName(QStringLiteral("helpButton"));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &CKelDlg::showHelp);
    return button;
}

CKelDlg::~CKelDlg() {
    if (QMainWindow* w = mainWindow()) w->update();
}

void CKelDlg::setMainWindow(QMainWindow* window) {
    mainWindowRef() = window;
}

QDialogButtonBox* CKelDlg::okCancelButtons(std::function<void()> onOk, const QString& okText) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("okButton"));
    if (!okText.isEmpty()) ok->setText(okText);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    if (onOk)
        connect(buttons, &QDialogButtonBox::accepted, this, std::move(onOk));
    else
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

QPushButton* CKelDlg::makeStopButton(std::function<void()> onStop) {
    auto* stop = new QPushButton(tr("&Stop"), this);
    stop->setObjectName(QStringLiteral("stopButton"));
    connect(stop, &QPushButton::clicked, this, [stop, onStop = std::move(onStop)] {
        showStopping(stop);
        onStop();
    });
    return stop;
}

void CKelDlg::showStopping(QPushButton* stop) {
    stop->setEnabled(false);
    stop->setText(tr("Stopping\u2026"));
}

QMainWindow* CKelDlg::mainWindow() {
    return mainWindowRef().data();
}

void CKelDlg::placeDialog() {
    if (placed_) return;
    placed_ = true;
    // A dialog never comes up larger than its screen (a high scale factor makes
    // the screen small): it shrinks towards its minimum size and its layout
    // scrolls or squeezes as its widgets allow.
    QMainWindow* main = mainWindow();
    QScreen* screen = main && main->isVisible() ? main->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Frame and caption, and the strip a decorated dialog gains below.
        const QSize room =
            screen->availableGeometry().size() - QSize(16 + (decorated_ ? kStripWidth : 0), 40);
        const QSize fitted = size().boundedTo(room).expandedTo(minimumSize());
        if (fitted != size()) resize(fitted);
    }
    const int w = width();
    const int h = height();

    if (decorated_) {
        if (QLayout* l = layout()) {
            QMargins m = l->contentsMargins();
            m.setLeft(m.left() + kStripWidth);
            l->setContentsMargins(m);
        } else {
            for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                child->move(child->x() + kStripWidth, child->y());
        }
        if (minimumWidth() > 0 && minimumWidth() == maximumWidth())
            setFixedWidth(w + kStripWidth);
        else
            setMinimumWidth(std::max(minimumWidth(), minimumSizeHint().width()));
        resize(w + kStripWidth, h);
    }

    const bool haveMain = main && main->isVisible();
    QRect r;
    if (haveMain) {
        r = main->frameGeometry();
    } else {
        QScreen* screen = QGuiApplication::primaryScreen();
        r = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    }
    int x = r.left() + (r.width() - w) / 2;
    int y = r.top() + (r.height() - h) / 2;
    int mode = placement_;
    if (mode == 2 && !haveMain) mode = 7;
    switch (mode) {
        case 2: {
            const int statusHeight = main->statusBar() ? main->statusBar()->height() : 0;
            x = r.left() + r.width() - w;
            y = r.top() + r.height() - statusHeight - h - 4;
            break;
        }
        case 3:
            y = r.top() + (r.height() - h) / 3;
            break;
        case 4:
            y = r.top();
            break;
        case 5:
            x = r.left() + (r.width() - w) / 3;
            y = r.top() + (r.height() - h) / 3;
            break;
        case 6:
            x = r.left() + (r.width() - w) * 3 / 4;
            y = r.top() + (r.height() - h) * 7 / 8;
            break;
        case 7:
            y = r.top() + r.height() - h;
            break;
        default:
            break;
    }
    if (decorated_) x -= 18;
    move(x, y);
}

void CKelDlg::setVisible(bool visible) {
    if (visible && !isVisible() && windowModality() == Qt::NonModal) {
        const auto* host = qobject_cast<CKelDlg*>(QApplication::activeModalWidget());
        if (host && host != this && host->opensTools_) setWindowModality(Qt::ApplicationModal);
    }
    QDialog::setVisible(visible);
}

void CKelDlg::showEvent(QShowEvent* event) {
    placeDialog();
    // A modeless window keeps the topic of the command that opened it, whatever
    // the frame does meanwhile.
    if (!isModal() && helpContext_ <= 0) {
        if (const auto* frame = qobject_cast<const CMainFrame*>(mainWindow()))
            helpContext_ = frame->helpContext();
    }
    QDialog::showEvent(event);
}

void CKelDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!decorated_) return;
    QPainter p(this);
    paintDecoration(p);
}

void CKelDlg::paintDecoration(QPainter& p) {
    const QRect strip(0, 0, kStripWidth, height());
    p.fillRect(strip, dialogStripColour());
    // Drawn again only when the pixel density changes (another screen or scale).
    static QPixmap picture;
    const qreal dpr = devicePixelRatioF();
    if (picture.isNull() || !qFuzzyCompare(picture.devicePixelRatio(), std::max<qreal>(1, dpr)))
        picture = dialogStripPicture(dpr);
    p.drawPixmap(QPointF(0, height() - picture.deviceIndependentSize().height()), picture);
}

void drawFrame3d(QPainter& p, const QRect& r, bool sunken) {
    const QColor light(0xFF, 0xFF, 0xFF);
    const QColor dark(0x80, 0x80, 0x80);
    const int left = r.left() - 1, top = r.top() - 1;
    const int right = r.left() + r.width(), bottom = r.top() + r.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(sunken ? dark : light);
    p.drawLine(left, top, right, top);
    p.drawLine(left, top, left, bottom);
    p.setPen(sunken ? light : dark);
    p.drawLine(right, top, right, bottom);
    p.drawLine(left, bottom, right, bottom);
    p.restore();
}

void drawEtchedLine(QPainter& p, int x1, int x2, int y) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(x1, y, x2, y);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawLine(x1, y + 1, x2, y + 1);
    p.restore();
}

}  // namespace sorvanta::gui
