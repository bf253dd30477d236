#include "gui/transfer/working_file_commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "core/base/numbered_strings.h"
#include "core/base/setting_values.h"
#include "core/base/settings_store.h"
#include "core/session/command_rules.h"
#include "core/session/draws_in_use.h"
#include "core/session/working_files.h"
#include "gui/transfer/file_to_copy_dialog.h"
#include "gui/transfer/select_working_file_dialog.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_prompt.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {
// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(WorkingFileCommands)
};

constexpr int kImportTitle = 277;
constexpr int kSaveTitle = 278;
constexpr int kImportFilter = 60;
constexpr int kConfirmReplaceTitle = 88;

// The wait cursor while a copy runs.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Settings/SearchDir: the folder last used outside the data folder (default:
// the home folder).
QString searchDir(CommandContext& c) {
    const auto dir = setting::kSearchDir.find(c.settings());
    return dir && !dir->empty() ? fromUtf8(*dir) : QDir::homePath();
}
void setSearchDir(CommandContext& c, const QString& folder) {
    setting::kSearchDir.set(c.settings(), toUtf8(folder));
}

// The filter of string 60 ("Name (*.ext) |*.ext|...||") in the file dialog's
// form ("Name (*.ext);;...").
QString dialogFilter(std::string_view mfcFilter) {
    const QStringList parts = fromCore(mfcFilter).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i].trimmed();
    return filters.join(QStringLiteral(";;"));
}

void exportWorkingFile(CommandContext& c) {
    Workspace& ws = c.workspace();
    c.useHelpOf(cmd::kExportWorkingFile);
    if (!c.leaveSelectedDraws()) return;
    CKelFiletype kindDialog(&c.frame());
    if (kindDialog.exec() != QDialog::Accepted) return;
    const std::string pattern =
        workingFilePattern(static_cast<WorkingFileKind>(kindDialog.kind()), ws.lottery());
    std::string name;
    if (const auto only = defaultExportName(ws.fs(), pattern)) {
        name = *only;
    } else {
        QStringList titles;
        for (const std::string& t : workingFileTitles(ws.fs(), pattern)) titles << fromCore(t);
        CKelGetfile select(titles, &c.frame());
        if (select.exec() != QDialog::Accepted || select.title().isEmpty()) return;
        name = workingFileName(toCore(select.title()), pattern);
    }
    const QString ext = fromCore(pattern.substr(2));
    const QString destination = c.services().chooseFile(
        fromCore(numberedString(kSaveTitle)), QDir(searchDir(c)).filePath(fromCore(name)),
        Tr::tr("Working files (*.%1);;All files (*)").arg(ext), true, ext);
    if (destination.isEmpty()) return;
    setSearchDir(c, QFileInfo(destination).absolutePath());
    WaitCursor wait;
    succeeded(ws.prompt(),
              sorvanta::exportWorkingFile(ws, name, toUtf8(QDir::toNativeSeparators(destination))));
}

void importWorkingFile(CommandContext& c) {
    Workspace& ws = c.workspace();
    c.useHelpOf(cmd::kImportWorkingFile);
    if (!c.leaveSelectedDraws()) return;
    const std::string dataFolder = toUtf8(c.services().dataFolder);
    for (;;) {
        const QString path =
            c.services().chooseFile(fromCore(numberedString(kImportTitle)), searchDir(c),
                                    dialogFilter(numberedString(kImportFilter)), false, QString());
        if (path.isEmpty()) return;
        const std::string source =
            toUtf8(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        if (const auto problem = workingFileImportProblem(source, dataFolder)) {
            ws.prompt().inform(*problem, MessageIcon::Warning);
            continue;
        }
        setSearchDir(c, QFileInfo(path).absolutePath());
        {
            WaitCursor wait;
            succeeded(ws.prompt(), sorvanta::importWorkingFile(ws, source));
        }
        return;
    }
}

int askConfirmReplace(const Choice& question, QWidget* parent) {
    const auto answer = QMessageBox::warning(parent, fromCore(numberedString(kConfirmReplaceTitle)),
                                             fromCore(question.text),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer == QMessageBox::Yes ? 0 : 1;
}

}  // namespace

void WorkingFileCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    table.setHandler(cmd::kExportWorkingFile, [&c] { exportWorkingFile(c); });
    table.setHandler(cmd::kImportWorkingFile, [&c] { importWorkingFile(c); });
}

void registerTransferChoices(QtPrompt& prompt) {
    prompt.setChoiceDialog(QStringLiteral("confirm-replace"), &askConfirmReplace);
}

}  // namespace sorvanta::gui
