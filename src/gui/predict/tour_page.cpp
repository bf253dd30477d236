/*
 * Two free functions that build plain text pages: one returns a coloured label, the other fills a
 * dialog that the caller has made and must still show.
 */
#include "gui/predict/tour_page.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {
namespace {

// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TourPage)
};

}  // namespace

QLabel* pageLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // A label paints its palette's Window colour only with this set; without it the page colour
    // would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kPageColour);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(12);
    l->setMinimumSize(430, 250);
    return l;
}

void examplesDialog(CKelDlg* d, const QString& name, const QString& title, const QString& text) {
    d->setObjectName(name);
    d->setWindowTitle(title);
    auto* label = new QLabel(text, d);
    label->setWordWrap(true);
    auto* close = new QPushButton(Tr::tr("Close"), d);
    close->setObjectName(QStringLiteral("closeButton"));
    QObject::connect(close, &QPushButton::clicked, d, &QDialog::accept);
    // Sets the layout on `d` itself, so `d` must come without one.
    auto* layout = new QVBoxLayout(d);
    layout->addWidget(label);
    layout->addWidget(close, 0, Qt::AlignRight);
    d->setMinimumWidth(440);
}

}  // namespace sorvanta::gui
