#include "cli/cli_session.h"

#include <cctype>
#include <chrono>
#include <filesystem>

#include "cli/cli_language.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/history/history_file.h"
#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/lottery/lottery_file.h"
#include "core/session/current_lottery.h"
#include "core/session/data_folder.h"
#include "core/session/draws_in_use.h"
#include "core/session/recompute.h"

namespace sorvanta::cli {

Session::Session(const CommonOptions& options, std::ostream& err, const EnvLookup& env)
    : options_(options), env_(env), prompt_(err) {
    // A relative --data is made absolute once: the paths handed back by the file
    // system (pathOf) are then used as they are, never resolved a second time.
    dataDir_ = options.dataDir.empty() ? defaultDataFolder(env) : argumentPath(options.dataDir);
    const DataFolderStatus status = prepareDataFolder(dataDir_);
    if (!status.ok)
        throw UserError(
            textWith(translate("sorvanta-cli", "cannot prepare the data folder %1"), status.error));
    fs_ = std::make_unique<DiskFileSystem>(dataDir_);
    workspace_ = std::make_unique<Workspace>(*fs_, prompt_);

    if (options.dateOrder == "dmy") {
        dateOrder_ = 1;
    } else if (options.dateOrder == "mdy") {
        dateOrder_ = 2;
    } else {
        const DesktopSettings settings = readDesktopSettings(desktopSettingsPath(env));
        dateOrder_ = settings.dateFormat ? *settings.dateFormat
                                         : dateOrderFromPattern(systemShortDatePattern());
    }
    workspace_->setInitialDateOrder(dateOrder_);

    const auto seed =
        options.seed
            ? *options.seed
            : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    random_.seed(seed);
}

void Session::lockForWriting() {
    if (lock_.held()) return;
    int waitMs = 5000;
    if (auto wait = env_("SORVANTA_LOCK_WAIT_MS")) {
        try {
            waitMs = std::stoi(*wait);
        } catch (const std::exception&) {
        }
    }
    if (!lock_.acquire(dataDir_, waitMs)) {
        if (lock_.busy())
            throw UserError(textWith(
                translate("sorvanta-cli", "%1; try again when it has finished"), lock_.error()));
        throw UserError(
            textWith(translate("sorvanta-cli", "cannot lock the data folder: %1"), lock_.error()));
    }
    // No other program writes here now: what an interrupted save left goes.
    removeStaleTemporaryFiles(dataDir_);
}

std::string Session::lotteryStem() const {
    if (!options_.lottery.empty()) return options_.lottery;
    std::string current = readDesktopSettings(desktopSettingsPath(env_)).currentLottery;
    const auto dot = current.rfind('.');
    if (dot != std::string::npos) current.resize(dot);
    if (current.empty())
        throw UserError(std::string(
            translate("sorvanta-cli",
                      "no lottery chosen: give one with -l STEM (see 'sorvanta-cli lotteries')")));
    return current;
}

std::vector<std::string> Session::lotteryStems() {
    std::vector<std::string> stems;
    for (std::string name : fs_->list(".kel")) {
        name.resize(name.size() - 4);
        stems.push_back(name);
    }
    return stems;
}

void Session::checkLotteryExists(const std::string& stem) {
    const std::string name = stem + ".kel";
    if (stem.empty() || stem.find('/') != std::string::npos || !fs_->exists(name))
        throw UserError(textWith(translate("sorvanta-cli", "%1: no such lottery"), pathOf(name)));
}

LotteryDefinition Session::readLottery(const std::string& stem) {
    // A scratch workspace: reading a record changes nothing of this session.
    Workspace scratch(*fs_, prompt_);
    return openLottery(scratch, stem, Draws::Skip).lottery();
}

Workspace& Session::openLottery(Draws draws) {
    return openLottery(*workspace_, lotteryStem(), draws);
}

Workspace& Session::openLottery(Workspace& ws, const std::string& stem, Draws draws) {
    checkLotteryExists(stem);
    const std::string name = stem + ".kel";
    const size_t mark = prompt_.texts().size();
    bool shorter = false;
    prompt_.setQuiet(true);
    // A command that will write keeps a damaged history's copy before it can.
    const ReadLotteryResult read =
        openLotteryForReading(ws, name, draws == Draws::Load, &shorter, lock_.held());
    prompt_.setQuiet(false);
    switch (read) {
        case ReadLotteryResult::Ok:
            break;
        case ReadLotteryResult::CannotOpen:
            throw UserError(
                textWith(translate("sorvanta-cli", "%1: cannot be read"), pathOf(name)));
        case ReadLotteryResult::Invalid:
            if (std::string bytes; !shorter && readWholeFile(*fs_, name, bytes)) {
                const auto record = parseLotteryRecord(bytes);
                if (record && checkLotteryRecord(*record, name) == LotteryRecordFault::OtherStem)
                    throw UserError(textWith(
                        translate("sorvanta-cli",
                                  "%1: %2 (a copy or a renamed file); rename it or remove it"),
                        pathOf(name),
                        lotteryRecordFaultText(LotteryRecordFault::OtherStem, *record)));
            }
            throw UserError(textWith(
                shorter ? translate("sorvanta-cli",
                                    "%1: not a lottery file (shorter than a lottery record)")
                        : translate("sorvanta-cli",
                                    "%1: the lottery record is corrupt or not supported"),
                pathOf(name)));
    }
    // The remarks of the history load (a corrupt record) are shown now.
    const std::vector<std::string> remarks(prompt_.texts().begin() + static_cast<long>(mark),
                                           prompt_.texts().end());
    for (const std::string& remark : remarks) prompt_.inform(remark);
    return ws;
}

std::string Session::argumentPath(const std::string& file) {
    return std::filesystem::absolute(file).lexically_normal().string();
}

std::string Session::outputPath(const std::string& file) const {
    namespace fs = std::filesystem;
    const std::string path = argumentPath(file);
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(path, ec);
    const fs::path folder = fs::weakly_canonical(dataDir_, ec);
    if (real.parent_path() != folder) return path;
    std::string name = real.filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string ext = real.extension().string();
    auto ends = [&](const char* tail) {
        const std::string t(tail);
        return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
    };
    const bool filterFile = ext.size() == 4 && (ext[1] == 'f' || ext[1] == 'F') &&
                            std::isdigit(static_cast<unsigned char>(ext[2])) &&
                            std::isdigit(static_cast<unsigned char>(ext[3]));
    if (ends(".kel") || ends(".hst") || filterFile || name.rfind("kellines.", 0) == 0 ||
        name == kDataFolderLockName)
        throw UserError(
            textWith(translate("sorvanta-cli",
                               "%1: a file of the program's data folder; write to another file"),
                     path));
    return path;
}

std::string Session::inputPath(const std::string& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return argumentPath(file);
    if (!file.empty() && fs_->exists(file)) return pathOf(file);
    throw UserError(textWith(translate("sorvanta-cli", "%1: no such file"), argumentPath(file)));
}

std::string Session::readFile(const std::string& path) {
    std::string bytes;
    FileError error;
    if (!readWholeFile(*fs_, path, bytes, &error))
        throw UserError(error.errorText.empty()
                            ? textWith(translate("sorvanta-cli", "%1: cannot be read"), path)
                            : path + ": " + error.errorText);
    if (startsWithUtf8Bom(bytes)) bytes.erase(0, kUtf8Bom.size());
    return bytes;
}

void Session::readLineSet(const std::string& path, const std::string& title, LineList& out) {
    const std::string latin1 = utf8ToLatin1(title);
    const ReadLineSetResult read =
        readLineSetSection(*fs_, path, latin1, workspace_->lottery(), out);
    if (read.readFailed)
        throw UserError(read.error.errorText.empty()
                            ? textWith(translate("sorvanta-cli", "%1: cannot be read"), path)
                            : path + ": " + read.error.errorText);
    if (!read.found)
        throw UserError(
            textWith(translate("sorvanta-cli", "%1: no line set titled \"%2\""), path, title));
    if (read.corrupt)
        throw UserError(textWith(translate("sorvanta-cli", "%1: %2"), path,
                                 CliPrompt::lineOf(corruptLineSetProblem(latin1, read))));
    if (read.outOfMemory) throw std::runtime_error(std::string(numberedString(str::kOutOfMemory)));
    // The remarks of a good read (lines ignored).
    reportLineSetRead(prompt_, latin1, read);
}

void Session::useRange(std::optional<int> range) {
    Workspace& ws = *workspace_;
    setStatsRange(ws, range ? *range : ws.lottery().statsRange);
}

const Catalogue& Session::buildCatalogue() {
    Workspace& ws = *workspace_;
    if (!buildWorkspaceCatalogue(ws))
        throw UserError(textWith(
            translate("sorvanta-cli", "%1: a lottery with highest number %2 cannot be filtered"),
            pathOf(lotteryStem() + ".kel"), std::to_string(ws.lottery().highestNumber)));
    return ws.catalogue();
}

}  // namespace sorvanta::cli
