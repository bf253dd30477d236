#include "gui/ui/about_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/base/version.h"
#include "gui/ui/artwork.h"

namespace sorvanta::gui {

AboutBox::AboutBox(const QString& dataFolder, QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About Sorvanta"));

    auto* picture = new QLabel(this);
    picture->setPixmap(aboutPicture(devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* name = new QLabel(QStringLiteral("Sorvanta"), this);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    name->setFont(big);
    name->setForegroundRole(QPalette::Link);  // blue on a light palette, light on a dark one

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setText(tr("<p>Version %1</p>"
                     "<p>Lottery analysis and line building for 5- and 6-ball lotteries: "
                     "draw histories, statistics, filters, reduced line sets and "
                     "printing on play slips.</p>"
                     "<p>Copyright &copy; Vandor Software. All rights reserved.</p>"
                     "<p><small>Data folder:<br>%2</small></p>")
                      .arg(QString::fromLatin1(kVersion), dataFolder.toHtmlEscaped()));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 12);
    grid->setHorizontalSpacing(18);
    grid->addWidget(picture, 0, 0, 2, 1);
    grid->addWidget(name, 0, 1);
    grid->addWidget(text, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    text->setMinimumWidth(320);
    setFixedSize(sizeHint());
}

}  // namespace sorvanta::gui
