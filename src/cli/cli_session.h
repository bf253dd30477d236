#pragma once

#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/cli_prompt.h"
#include "cli/command_registry.h"
#include "core/base/desktop_settings.h"
#include "core/base/file_system.h"
#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"
#include "core/session/data_folder.h"
#include "core/session/workspace.h"

namespace sorvanta::cli {

// What one command works with, built from the common options:
//
//   Session session(options);                // the data folder, ready for use
//   Workspace& ws = session.openLottery();   // -l STEM, else the current lottery
//   ... ws.lottery(), ws.drawList(), session.fs(), session.prompt() ...
//
// - The data folder is --data, else the desktop program's (XDG_DATA_HOME/Vandor/
//   Sorvanta). Its first use creates it and installs the bundled lotteries.
// - The date order is --date-order, else the desktop program's Settings/DateFormat,
//   else the locale's rule.
// - The lottery is -l STEM, else the desktop program's Settings/CurrentLottery.
// - The prompt writes the engine's messages to stderr (see CliPrompt).
// Problems the user can fix (no such lottery, an invalid lottery file, a data
// folder that cannot be made) throw UserError with one line naming the file.
// Unlike the desktop program, the command-line tool never deletes an invalid
// lottery file: it reports it and changes nothing.
class Session {
public:
    explicit Session(const CommonOptions& options, std::ostream& err = std::cerr,
                     const EnvLookup& env = systemEnv);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const std::string& dataDir() const { return dataDir_; }
    DiskFileSystem& fs() { return *fs_; }
    CliPrompt& prompt() { return prompt_; }
    int dateOrder() const { return dateOrder_; }
    bool json() const { return options_.json; }
    const CommonOptions& options() const { return options_; }
    // The random generator: seeded with --seed when given, else from the clock.
    std::mt19937& random() { return random_; }

    // "PATH: problem", unless the problem (a file error of the engine) names the
    // path already: a message names a file once.
    static std::string withPath(const std::string& path, const std::string& problem) {
        return problem.find(path) != std::string::npos ? problem : path + ": " + problem;
    }

    // Takes the data folder's lock for a command that writes, held until the
    // session ends: another writer (a command or the desktop program) waits or
    // fails instead of losing one side's work. Waits up to 5 seconds
    // (SORVANTA_LOCK_WAIT_MS overrides), then UserError.
    void lockForWriting();

    // The chosen lottery's stem: -l, else the current lottery setting. UserError
    // when neither names one.
    std::string lotteryStem() const;
    // The full path of a file of the data folder, for messages.
    std::string pathOf(const std::string& name) const { return fs_->displayPath(name); }

    // FILE arguments: a file named on the command line, relative to the working
    // folder (files written by a command are always placed there).
    static std::string argumentPath(const std::string& file);
    // A file a command writes its output to (history export, stats --out, ...):
    // argumentPath, or UserError when it is one of the data folder's own files
    // (a lottery, history, filter or line set file, the lock file), which the
    // output would destroy.
    std::string outputPath(const std::string& file) const;
    // A file to read: relative to the working folder when it is there, else a
    // file of the data folder (line set files such as Kellines.649 live there).
    // UserError naming the file when neither exists.
    std::string inputPath(const std::string& file);
    // The bytes of a text file to read (a full path), without a UTF-8 byte order
    // mark at its start. UserError "PATH: problem" when it cannot be read.
    std::string readFile(const std::string& path);
    // Appends the lines of line set `title` (typed, UTF-8) of the line set file at
    // `path` to `out`, read for the open lottery. UserError naming the file when it
    // has no such set or the set is corrupt; std::runtime_error when memory runs
    // out. The remark on ignored lines goes to stderr.
    void readLineSet(const std::string& path, const std::string& title, LineList& out);

    // The validated record of lottery `stem` (stem + ".kel"). UserError when the
    // file is missing or invalid; the file is not changed.
    LotteryDefinition readLottery(const std::string& stem);
    // The stems of the data folder's lottery files, sorted.
    std::vector<std::string> lotteryStems();

    enum class Draws { Load, Skip };
    // Makes the chosen lottery the workspace's current lottery: its record, its
    // user filter block and (with Draws::Load) its history as the desktop program
    // holds it (newest first, only the play days when playDays is set, dates in
    // the session's date order). A missing history file means no draws; it is
    // not created. A corrupt record stops the loading with string 188 on stderr
    // and keeps the draws before it.
    Workspace& openLottery(Draws draws = Draws::Load);
    // The workspace (its lottery is empty until openLottery).
    Workspace& workspace() { return *workspace_; }

    // The draws in use: `range` when given, else the lottery's own statsRange; 0
    // or a value above the number of draws means all draws.
    void useRange(std::optional<int> range);
    // Builds the workspace's catalogue of the open lottery. UserError naming the
    // lottery file when the lottery cannot be filtered.
    const Catalogue& buildCatalogue();

private:
    // UserError "no such lottery" unless stem + ".kel" is a file of the data folder.
    void checkLotteryExists(const std::string& stem);
    Workspace& openLottery(Workspace& ws, const std::string& stem, Draws draws);

    CommonOptions options_;
    EnvLookup env_;
    std::string dataDir_;
    std::unique_ptr<DiskFileSystem> fs_;
    CliPrompt prompt_;
    std::unique_ptr<Workspace> workspace_;
    int dateOrder_ = 1;
    std::mt19937 random_;
    DataFolderLock lock_;
};

}  // namespace sorvanta::cli
