#include "gui/online/web_messages_dialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelWebMessages::CKelWebMessages(const std::vector<std::string>& lines, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("webMessagesDialog"));
    setWindowTitle(tr("News, Hints and Tips"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("messagesText"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QStringList all;
    for (const std::string& line : lines) all << fromCore(line);
    text->setPlainText(all.join(QLatin1Char('\n')));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(this);
    auto* visit =
        buttons->addButton(tr("&Visit The Vandor Web Site"), QDialogButtonBox::ActionRole);
    visit->setObjectName(QStringLiteral("visitButton"));
    connect(visit, &QPushButton::clicked, this, [this] { done(kVisitWebSite); });
    auto* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);
    // As tall as the messages need, between a few lines and most of a screen.
    const int rows = std::clamp(static_cast<int>(lines.size()) + 1, 6, 22);
    const int textHeight = rows * text->fontMetrics().lineSpacing() + 2 * text->frameWidth() + 8;
    resize(560, textHeight + buttons->sizeHint().height() + 3 * layout->spacing() + 24);
}

}  // namespace sorvanta::gui
