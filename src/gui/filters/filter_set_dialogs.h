#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/base/user_prompt.h"
#include "core/session/filter_commands.h"
#include "gui/ui/kel_dlg.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace sorvanta::gui {

class QtPrompt;

// "Save Filter Set": the title (at most 50 characters, without "[" and "]"),
// the filter file, and "&New filter set" / "&Update current set". OK with a
// blank title shows filtermsg::kEnterTitle through `prompt` and leaves the
// dialog open.
class CKelSaveFilt : public CKelDlg {
    Q_OBJECT
public:
    CKelSaveFilt(const SaveFilterSetRequest& request, UserPrompt& prompt,
                 QWidget* parent = nullptr);
    SaveFilterSetAnswer answer() const;
    static std::optional<SaveFilterSetAnswer> ask(const SaveFilterSetRequest& request,
                                                  UserPrompt& prompt, QWidget* parent);

private:
    UserPrompt& prompt_;
    QLineEdit* title_;
    QRadioButton* new_;
    QRadioButton* update_;
};

// A list to choose one entry from: "Select Filter Set" (its OK reads "Delete"
// in delete mode), "Select File". OK or a double-click takes the selection.
class CKelSelFilt : public CKelDlg {
    Q_OBJECT
public:
    CKelSelFilt(const QString& caption, const std::vector<std::string>& entries,
                const QString& okText, QWidget* parent = nullptr);
    int chosen() const;
    QListWidget* list() const { return list_; }
    static int ask(const Choice& choice, QWidget* parent);

private:
    QListWidget* list_;
};

// "Loaded Filters" and the line sets' "Load lines" question: the two lines of
// text with "&Replace", "&Add" and "Cancel" (0, 1, -1).
class CKelLoaded : public CKelDlg {
    Q_OBJECT
public:
    CKelLoaded(const QString& caption, const QString& text, QWidget* parent = nullptr);
    int chosen() const { return chosen_; }
    static int ask(const QString& caption, const Choice& choice, QWidget* parent);

private:
    int chosen_ = -1;
};

// "New Filter File": "Enter new file name:".
class CKelNewFile : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelNewFile(QWidget* parent = nullptr);
    QLineEdit* nameEdit() const { return name_; }
    static std::optional<std::string> ask(QWidget* parent);

private:
    QLineEdit* name_;
};

// Shows the filter-set and line-set choices of the engine (Select Filter Set,
// Select File, Loaded Filters, Select Line Set, Load lines, Advanced Build
// Options) in their own dialogs instead of plain message boxes.
// `help` opens the help on the Filters window (the advanced dialog's "Help").
void registerChoiceDialogs(QtPrompt& prompt, std::function<void()> help = {});

}  // namespace sorvanta::gui
