#include "gui/lines/line_analyser_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>

#include "core/lines/line_analyser.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {
// The Line Analyser's help topic (as its command's).
constexpr int kLineAnalyserHelpContext = 13;
}  // namespace

CKelLan::CKelLan(Workspace& ws, std::function<void(const Line&)> loadFilters, QWidget* parent)
    : CKelDlg(parent, 2, true),
      ws_(ws),
      loadFilters_(std::move(loadFilters)),
      random_(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() &
                                    0x7fff)) {
    setObjectName(QStringLiteral("lineAnalyser"));
    setWindowTitle(tr("Line Analyser"));
    setModal(false);
    setHelpContext(kLineAnalyserHelpContext);
    const bool six = ws.lottery().ballsDrawn != 5;

    auto* numbers = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("number%1").arg(i + 1));
        e->setMaxLength(2);
        e->setValidator(new QIntValidator(0, 99, e));
        e->setAlignment(Qt::AlignCenter);
        e->setFixedWidth(QFontMetrics(e->font()).horizontalAdvance(QStringLiteral("000")) + 14);
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) {
            if (t.size() < 2 || !e->hasFocus()) return;
            focusNextChild();
            if (auto* next = qobject_cast<QLineEdit*>(focusWidget())) next->selectAll();
        });
        fields_[static_cast<size_t>(i)] = e;
        numbers->addWidget(e);
        if (i == 5 && !six) e->hide();
    }
    numbers->addStretch(1);

    auto* random = new QPushButton(tr("&Random Line"), this);
    random->setObjectName(QStringLiteral("randomButton"));
    auto* load = new QPushButton(tr("&Load Filters"), this);
    load->setObjectName(QStringLiteral("loadButton"));
    load->setDefault(true);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(random, &QPushButton::clicked, this, &CKelLan::randomLine);
    connect(load, &QPushButton::clicked, this, &CKelLan::loadFilters);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* hint = new QLabel(tr("Type a line, or draw a random one, and load the "
                               "filters it falls into."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addLayout(numbers);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(random);
    buttons->addWidget(load);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void CKelLan::setLine(const Line& line) {
    const int balls = ws_.lottery().ballsDrawn == 5 ? 5 : 6;
    for (int i = 0; i < 6; ++i)
        fields_[static_cast<size_t>(i)]->setText(
            i < balls ? QStringLiteral("%1").arg(line.numbers[static_cast<size_t>(i)], 2, 10,
                                                 QLatin1Char('0'))
                      : QString());
}

void CKelLan::randomLine() {
    setLine(sorvanta::randomLine(ws_.lottery(), random_));
}

void CKelLan::loadFilters() {
    std::array<std::string, 6> texts;
    for (int i = 0; i < 6; ++i)
        texts[static_cast<size_t>(i)] = toCore(fields_[static_cast<size_t>(i)]->text());
    const LineEntryCheck check = checkAnalyserLine(texts, ws_.lottery(), ws_.prompt());
    if (!check.ok()) {
        if (check.failedField >= 0 && check.failedField < 6) {
            QLineEdit* e = fields_[static_cast<size_t>(check.failedField)];
            e->setFocus();
            e->selectAll();
        }
        return;
    }
    if (loadFilters_) loadFilters_(toLine(check.values));
}

}  // namespace sorvanta::gui
