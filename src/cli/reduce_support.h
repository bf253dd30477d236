#pragma once

// What the reduce command needs from the command-line tool: the data folder, the
// lottery, the prompt on stderr, a progress bar and the output helpers. A small
// stand-in kept beside the command until the tool's shared session and output
// helpers are in place; then the command uses those and this file goes.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/command_registry.h"
#include "core/app/file_system.h"
#include "core/app/text_codec.h"
#include "core/app/user_prompt.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta::cli::reduce_support {

inline std::string utf8(std::string_view cp1252) {
    return latin1ToUtf8(cp1252);
}

// Messages on stderr, one line each; questions get their positive answer.
class StderrPrompt : public UserPrompt {
public:
    void inform(std::string_view text, MessageIcon = MessageIcon::Information) override {
        std::string line = utf8(text);
        for (char& c : line)
            if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        std::cerr << "sorvanta-cli: " << line << "\n";
    }
    Answer askYesNo(std::string_view text) override {
        inform(text);
        return Answer::Yes;
    }
    Answer askYesNoCancel(std::string_view text) override {
        inform(text);
        return Answer::Yes;
    }
    Answer askOkCancel(std::string_view text, MessageIcon = MessageIcon::Question) override {
        inform(text);
        return Answer::Ok;
    }
    int choose(const Choice& choice) override { return choice.defaultIndex; }
};

class Session {
public:
    explicit Session(const CommonOptions& options) : options_(options) {
        std::string dir = options.dataDir;
        if (dir.empty()) {
            const char* xdg = std::getenv("XDG_DATA_HOME");
            const char* home = std::getenv("HOME");
            const std::string base =
                xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
            dir = base + "/Vandor/Sorvanta";
        }
        fs_ = std::make_unique<DiskFileSystem>(dir);
    }
    DiskFileSystem& fs() { return *fs_; }
    StderrPrompt& prompt() { return prompt_; }
    const CommonOptions& options() const { return options_; }
    bool json() const { return options_.json; }

    std::string lotteryStem() const {
        if (options_.lottery.empty()) throw UserError("reduce: name the lottery with -l STEM");
        return options_.lottery;
    }
    LotteryDefinition readLottery(const std::string& stem) {
        LotteryDefinition out{};
        ScriptedPrompt quiet;  // an invalid file is reported here, never deleted
        const std::string name = stem + ".kel";
        if (!fs_->exists(name)) throw UserError(fs_->displayPath(name) + ": no such lottery");
        if (readLotteryRecord(*fs_, quiet, name, out) != ReadLotteryResult::Ok)
            throw UserError(fs_->displayPath(name) + ": invalid lottery file");
        return out;
    }

private:
    CommonOptions options_;
    std::unique_ptr<DiskFileSystem> fs_;
    StderrPrompt prompt_;
};

// A percentage on stderr when it is a terminal.
class ProgressBar {
public:
    explicit ProgressBar(std::string label) : label_(std::move(label)), on_(::isatty(2) == 1) {}
    ~ProgressBar() { finish(); }
    void update(int percent, std::int64_t count = -1) {
        std::lock_guard lock(mutex_);
        if (!on_ || percent == last_) return;
        last_ = percent;
        if (count >= 0)
            std::fprintf(stderr, "\r%s %3d%%  %lld", label_.c_str(), percent,
                         static_cast<long long>(count));
        else
            std::fprintf(stderr, "\r%s %3d%%", label_.c_str(), percent);
        drawn_ = true;
    }
    void finish() {
        std::lock_guard lock(mutex_);
        if (drawn_) std::fprintf(stderr, "\r\033[K");
        drawn_ = false;
    }

private:
    std::string label_;
    bool on_;
    bool drawn_ = false;
    int last_ = -1;
    std::mutex mutex_;
};

inline void printJson(std::ostream& out, const nlohmann::json& document) {
    out << document.dump(2) << "\n";
}

inline void printFields(std::ostream& out,
                        const std::vector<std::pair<std::string, std::string>>& fields) {
    size_t width = 0;
    for (const auto& f : fields) width = std::max(width, f.first.size() + 1);
    for (const auto& f : fields)
        out << f.first << ":" << std::string(width - f.first.size(), ' ') << f.second << "\n";
}

inline void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<size_t> widths;
    for (const auto& r : rows)
        for (size_t i = 0; i < r.size(); ++i) {
            if (widths.size() <= i) widths.push_back(0);
            widths[i] = std::max(widths[i], r[i].size());
        }
    for (const auto& r : rows) {
        for (size_t i = 0; i < r.size(); ++i) {
            out << r[i];
            if (i + 1 < r.size()) out << std::string(widths[i] - r[i].size() + 2, ' ');
        }
        out << "\n";
    }
}

}  // namespace sorvanta::cli::reduce_support
