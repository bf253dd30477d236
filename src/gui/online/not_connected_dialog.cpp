#include "gui/online/not_connected_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/online/plain_label.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelNotConnected::CKelNotConnected(const Choice& choice, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("notConnectedDialog"));
    setWindowTitle(tr("Internet connection not found"));
    auto* layout = new QVBoxLayout(this);
    auto* text = wrappedLabel(fromCore(choice.text), this);
    text->setObjectName(QStringLiteral("notConnectedText"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(this);
    for (int i = 0; i < static_cast<int>(choice.options.size()); ++i) {
        auto* b = buttons->addButton(fromCore(choice.options[static_cast<size_t>(i)]),
                                     QDialogButtonBox::ActionRole);
        b->setObjectName(i == 0 ? QStringLiteral("retryButton") : QStringLiteral("cancelButton"));
        if (i == choice.defaultIndex) b->setDefault(true);
        connect(b, &QPushButton::clicked, this, [this, i] { done(10 + i); });
    }
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

int askNotConnected(const Choice& choice, QWidget* parent) {
    CKelNotConnected dialog(choice, parent);
    const int r = dialog.exec();
    return r >= 10 ? r - 10 : -1;
}

}  // namespace sorvanta::gui
