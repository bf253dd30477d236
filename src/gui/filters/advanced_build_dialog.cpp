/*
 * Offers five ways to run a build as buttons in two groups and reports the index of the one
 * pressed. A single table drives everything: a mode's position in it is its place in `buttons_`,
 * the value stored in `chosen_` and the option index returned to the caller. The number of options
 * in the choice decides how many modes, counted from the first, are enabled. Pressing a mode
 * stores its index and accepts the dialog, while Cancel rejects it and yields -1.
 */
#include "gui/filters/advanced_build_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

namespace {

// The five modes: the button, its object name, the description and the logical
// equivalent.
struct Mode {
    const char* button;
    const char* name;
    const char* description;
    const char* equivalent;
};
// The order is part of the contract, since the index is what the caller gets back and the
// constructor splits the groups at fixed positions, 0 to 1 and 2 to 4. The macros only mark the
// texts for translation; `tr` looks them up when the widgets are made, so the context string has
// to match this class.
const Mode kModes[] = {
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "&Normal Build"), "normalBuildButton",
     QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "Execute a normal build."), ""},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "&List Lines which Fail Filters"),
     "failingLinesButton",
     QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild",
                       "List all the lines which fail the current filters."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "NOT")},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "&Apply Filters to Current List Only"),
     "applyToCurrentButton",
     QT_TRANSLATE_NOOP(
         "sorvanta::gui::CKelAdvBuild",
         "Apply filters to the lines in the current list only,\nrather than all possible lines."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "List 1 AND List 2")},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "Add &Previous Lines to Built List"),
     "addPreviousButton",
     QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild",
                       "Execute a normal build and add the lines\nin the current list."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "List 1 OR List 2")},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "&Exclude Common Lines from Build"),
     "excludeCommonButton",
     QT_TRANSLATE_NOOP(
         "sorvanta::gui::CKelAdvBuild",
         "Add new list to previous list but exclude any\nlines common to both lists."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CKelAdvBuild", "List 1 XOR List 2")},
};

}  // namespace

// A group of mode buttons, `first` to `last`, with their descriptions and logical
// equivalents; the modes from `available` on are disabled.
QGroupBox* CKelAdvBuild::modeGroup(const char* title, int first, int last, int available,
                                   std::vector<QLabel*>& descriptions) {
    auto* box = new QGroupBox(tr(title), this);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(14);
    QFont bold = font();
    bold.setBold(true);
    auto* d = new QLabel(tr("Description"), box);
    auto* e = new QLabel(tr("Logical Equivalent"), box);
    d->setFont(bold);
    e->setFont(bold);
    grid->addWidget(d, 0, 1);
    grid->addWidget(e, 0, 2);
    for (int i = first; i <= last; ++i) {
        const Mode& m = kModes[i];
        auto* b = new QPushButton(tr(m.button), box);
        b->setObjectName(QString::fromLatin1(m.name));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // start the build whose button has the focus.
        b->setAutoDefault(false);
        // With two options, modes 0 and 1 are enabled and 2 to 4 are greyed out, together with
        // their descriptions and equivalents.
        b->setEnabled(i < available);
        // `i` is captured by value because the click comes long after the loop has ended. The
        // index is stored before `accept` so that it is ready when `exec` returns.
        connect(b, &QPushButton::clicked, this, [this, i] {
            chosen_ = i;
            accept();
        });
        // Appending keeps `buttons_` in table order only as long as the groups are built in
        // ascending order without gaps.
        buttons_.push_back(b);
        // Row 0 holds the headings, so each group starts at row 1: in the group from 2 to 4, mode
        // 4 lands in row 3.
        const int row = i - first + 1;
        grid->addWidget(b, row, 0);
        auto* text = new QLabel(tr(m.description), box);
        text->setEnabled(i < available);
        descriptions.push_back(text);
        grid->addWidget(text, row, 1);
        // A mode without an equivalent still gets an empty label, and `tr` is not called on the
        // empty text.
        auto* eq = new QLabel(m.equivalent[0] ? tr(m.equivalent) : QString(), box);
        eq->setEnabled(i < available);
        grid->addWidget(eq, row, 2);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

CKelAdvBuild::CKelAdvBuild(const Choice& choice, QWidget* parent, std::function<void()> help)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("advancedBuildDialog"));
    setWindowTitle(tr("Advanced Build Options"));
    auto* layout = new QVBoxLayout(this);
    const int available = static_cast<int>(choice.options.size());
    std::vector<QLabel*> descriptions;
    layout->addWidget(modeGroup(QT_TR_NOOP("Base list of lines on current filters"), 0, 1,
                                available, descriptions));
    layout->addWidget(modeGroup(QT_TR_NOOP("Combine new list with lines already in memory"), 2, 4,
                                available, descriptions));
    // One width for every mode button, so that both groups line up.
    int widest = 0;
    // This has to wait until both groups exist, as the widest button may be in either one.
    for (QPushButton* b : buttons_) widest = std::max(widest, b->sizeHint().width());
    for (QPushButton* b : buttons_) b->setFixedWidth(widest);
    // The descriptions get a common minimum width, so the third column starts at the same place in
    // both groups. Unlike the buttons they may still grow, because their column takes the spare
    // width.
    int text = 0;
    for (QLabel* l : descriptions) text = std::max(text, l->sizeHint().width());
    for (QLabel* l : descriptions) l->setMinimumWidth(text);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* helpButton = new QPushButton(tr("Help"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setAutoDefault(false);
    helpButton->setEnabled(help != nullptr);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The callback is copied into the lambda, as the constructor's parameter is gone by the time
    // the button is pressed.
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

// Gives null for an index outside the table instead of reading past the end; a disabled mode still
// returns its button.
QPushButton* CKelAdvBuild::modeButton(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size())
               ? buttons_[static_cast<size_t>(index)]
               : nullptr;
}

// Blocks until the dialog is closed. Closing it in any way other than by a mode button gives -1.
int CKelAdvBuild::ask(const Choice& choice, QWidget* parent, std::function<void()> help) {
    CKelAdvBuild dialog(choice, parent, std::move(help));
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

}  // namespace sorvanta::gui
