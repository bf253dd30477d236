#include "gui/filters/advanced_build_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelAdvBuild::CKelAdvBuild(const Choice& choice, QWidget* parent, std::function<void()> help)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("advancedBuildDialog"));
    setWindowTitle(QStringLiteral("Advanced Build Options"));
    struct Mode {
        const char* button;
        const char* name;
        const char* description;
        const char* equivalent;
    };
    static const Mode kModes[] = {
        {"&Normal Build", "normalBuildButton", "Execute a normal build.", ""},
        {"&List Lines which Fail Filters", "failingLinesButton",
         "List all the lines which fail the current filters.", "NOT"},
        {"&Apply Filters to Current List Only", "applyToCurrentButton",
         "Apply filters to the lines in the current list only,\nrather than all possible lines.",
         "List 1 AND List 2"},
        {"Add &Previous Lines to Built List", "addPreviousButton",
         "Execute a normal build and add the lines\nin the current list.", "List 1 OR List 2"},
        {"&Exclude Common Lines from Build", "excludeCommonButton",
         "Add new list to previous list but exclude any\nlines common to both lists.",
         "List 1 XOR List 2"},
    };
    auto* layout = new QVBoxLayout(this);
    const int available = static_cast<int>(choice.options.size());
    std::vector<QLabel*> descriptions;
    auto addGroup = [&](const char* title, int first, int last) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        auto* grid = new QGridLayout(box);
        grid->setHorizontalSpacing(14);
        QFont bold = font();
        bold.setBold(true);
        auto* d = new QLabel(QStringLiteral("Description"), box);
        auto* e = new QLabel(QStringLiteral("Logical Equivalent"), box);
        d->setFont(bold);
        e->setFont(bold);
        grid->addWidget(d, 0, 1);
        grid->addWidget(e, 0, 2);
        for (int i = first; i <= last; ++i) {
            const Mode& m = kModes[i];
            auto* b = new QPushButton(QString::fromLatin1(m.button), box);
            b->setObjectName(QString::fromLatin1(m.name));
            b->setAutoDefault(false);
            b->setEnabled(i < available);
            connect(b, &QPushButton::clicked, this, [this, i] {
                chosen_ = i;
                accept();
            });
            buttons_.push_back(b);
            const int row = i - first + 1;
            grid->addWidget(b, row, 0);
            auto* text = new QLabel(QString::fromLatin1(m.description), box);
            text->setEnabled(i < available);
            descriptions.push_back(text);
            grid->addWidget(text, row, 1);
            auto* eq = new QLabel(QString::fromLatin1(m.equivalent), box);
            eq->setEnabled(i < available);
            grid->addWidget(eq, row, 2);
        }
        grid->setColumnStretch(1, 1);
        layout->addWidget(box);
    };
    addGroup("Base list of lines on current filters", 0, 1);
    addGroup("Combine new list with lines already in memory", 2, 4);
    // One width for every mode button, so that both groups line up.
    int widest = 0;
    for (QPushButton* b : buttons_) widest = std::max(widest, b->sizeHint().width());
    for (QPushButton* b : buttons_) b->setFixedWidth(widest);
    int text = 0;
    for (QLabel* l : descriptions) text = std::max(text, l->sizeHint().width());
    for (QLabel* l : descriptions) l->setMinimumWidth(text);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* helpButton = new QPushButton(QStringLiteral("Help"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setAutoDefault(false);
    helpButton->setEnabled(help != nullptr);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [help] {
        if (help) help();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(helpButton);
    layout->addLayout(buttons);
    buttons_.front()->setFocus();
}

QPushButton* CKelAdvBuild::modeButton(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size())
               ? buttons_[static_cast<size_t>(index)]
               : nullptr;
}

int CKelAdvBuild::ask(const Choice& choice, QWidget* parent, std::function<void()> help) {
    CKelAdvBuild dialog(choice, parent, std::move(help));
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

}  // namespace sorvanta::gui
