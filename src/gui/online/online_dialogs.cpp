#include "gui/online/online_dialogs.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/online/http_client.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
// Every text of these windows is shown as it is: a name or a reason that came
// from the server is never read as rich text.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    QLabel* label = plainLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
}  // namespace

CKelNotConnected::CKelNotConnected(const Choice& choice, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("notConnectedDialog"));
    setWindowTitle(QStringLiteral("Internet connection not found"));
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

CKelDownload::CKelDownload(QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("downloadDialog"));
    setWindowTitle(QStringLiteral("Downloading Lottery Data"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Reading data for lottery:"), this));
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("lotteryName"));
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    layout->addWidget(name_);
    setMinimumWidth(320);
}

void CKelDownload::showLottery(const QString& name) {
    name_->setText(name);
}

CKelDisplayLotteries::CKelDisplayLotteries(const QStringList& names, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("lotteriesAddedDialog"));
    setWindowTitle(QStringLiteral("Lotteries Added"));
    auto* layout = new QVBoxLayout(this);
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("addedLotteries"));
    QStringList sorted = names;
    sorted.sort();
    list->addItems(sorted);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(list);
    layout->addWidget(
        new QLabel(QStringLiteral("New lotterie(s) have been added to Vandor. Select"), this));
    layout->addWidget(
        new QLabel(QStringLiteral("\"Open Lottery\" in the File menu to view them."), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(340, 300);
}

CKelHistDownload::CKelHistDownload(const QString& lotteryName, std::atomic<bool>& stop,
                                   QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("historyDownloadDialog"));
    setWindowTitle(QStringLiteral("Updating History Data"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Reading history data for lottery: -"), this);
    layout->addWidget(label);
    auto* name = plainLabel(lotteryName, this);
    name->setObjectName(QStringLiteral("lotteryName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(makeStopButton([&stop] { stop = true; }));
    layout->addLayout(row);
    setMinimumWidth(340);
}

CKelHistDownloadDone::CKelHistDownloadDone(const QString& lotteryName, int added, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("historyDownloadDoneDialog"));
    setWindowTitle(lotteryName);
    auto* layout = new QVBoxLayout(this);
    auto* count = new QLabel(QString::number(added), this);
    count->setObjectName(QStringLiteral("addedCount"));
    QFont big = count->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    count->setFont(big);
    auto* row = new QHBoxLayout;
    row->addWidget(count);
    row->addWidget(
        new QLabel(QStringLiteral("new draws have been added to your history file."), this));
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(wrappedLabel(
        QStringLiteral("Please check your paid coupons against the official results of the "
                       "lottery organiser: only they decide which coupons win."),
        this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);
    setMinimumWidth(400);
}

CKelWebMessages::CKelWebMessages(const std::vector<std::string>& lines, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("webMessagesDialog"));
    setWindowTitle(QStringLiteral("News, Hints and Tips"));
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
    auto* visit = buttons->addButton(QStringLiteral("&Visit The Vandor Web Site"),
                                     QDialogButtonBox::ActionRole);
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

CKelSupport::CKelSupport(QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("supportDialog"));
    setWindowTitle(QStringLiteral("Vandor Support"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Describe your question or problem:"), this));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("supportText"));
    layout->addWidget(text_);
    layout->addWidget(okCancelButtons({}, QStringLiteral("Send Email")));
    resize(460, 320);
}

QString CKelSupport::text() const {
    return text_->toPlainText();
}

CKelUpdateServer::CKelUpdateServer(const QString& address, UserPrompt& prompt, QWidget* parent,
                                   std::function<void(const QString& address)> checkNow)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("updateServerDialog"));
    setWindowTitle(QStringLiteral("Update Server"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(
        QStringLiteral("The address of the web server that offers new lotteries, the latest "
                       "draws and news (for example http://127.0.0.1:8000). Leave it empty to "
                       "work offline."),
        this));
    address_ = new QLineEdit(address, this);
    address_->setObjectName(QStringLiteral("serverAddress"));
    address_->setPlaceholderText(QStringLiteral("none: work offline"));
    auto valid = [this, &prompt] {
        const QString a = this->address();
        if (!a.isEmpty() && !isWebAddress(toUtf8(a))) {
            prompt.inform(
                "The update server's address must begin with http:// or https:// "
                "and name a host.",
                MessageIcon::Warning);
            address_->setFocus();
            return false;
        }
        return true;
    };
    if (checkNow) {
        auto* row = new QHBoxLayout;
        row->addWidget(address_, 1);
        auto* check = new QPushButton(QStringLiteral("&Check for updates now"), this);
        check->setObjectName(QStringLiteral("checkNowButton"));
        check->setAutoDefault(false);
        connect(check, &QPushButton::clicked, this, [this, valid, checkNow] {
            if (this->address().isEmpty() || !valid()) return;
            checkNow(this->address());
        });
        row->addWidget(check);
        layout->addLayout(row);
    } else {
        layout->addWidget(address_);
    }
    layout->addWidget(okCancelButtons([this, valid] {
        if (valid()) accept();
    }));
    setMinimumWidth(440);
}

QString CKelUpdateServer::address() const {
    return address_->text().trimmed();
}

}  // namespace sorvanta::gui
