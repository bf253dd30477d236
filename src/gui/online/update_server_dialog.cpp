#include "gui/online/update_server_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/online/http_client.h"
#include "gui/online/plain_label.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelUpdateServer::CKelUpdateServer(const QString& address, UserPrompt& prompt, QWidget* parent,
                                   std::function<void(const QString& address)> checkNow)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("updateServerDialog"));
    setWindowTitle(tr("Update Server"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        wrappedLabel(tr("The address of the web server that offers new lotteries, the latest "
                        "draws and news (for example http://127.0.0.1:8000). Leave it empty to "
                        "work offline."),
                     this));
    address_ = new QLineEdit(address, this);
    address_->setObjectName(QStringLiteral("serverAddress"));
    address_->setPlaceholderText(tr("none: work offline"));
    auto valid = [this, &prompt] {
        const QString a = this->address();
        if (!a.isEmpty() && !isWebAddress(toUtf8(a))) {
            prompt.inform(toCoreMessage(tr("The update server's address must begin with http:// or "
                                           "https:// and name a host.")),
                          MessageIcon::Warning);
            address_->setFocus();
            return false;
        }
        return true;
    };
    if (checkNow) {
        auto* row = new QHBoxLayout;
        row->addWidget(address_, 1);
        auto* check = new QPushButton(tr("&Check for updates now"), this);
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
