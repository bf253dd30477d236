#pragma once

#include <optional>
#include <string>
#include <utility>

#include "cli/cli_prompt.h"
#include "core/base/text_codec.h"
#include "core/lines/line_set_sections.h"

namespace sorvanta::cli {

// The Save Line Set dialog of a command: answered once with `title` (code page
// 1252) as a new set. Asked again, the title was refused: that is a Cancel, and
// refusal() holds why, folded onto one line as UTF-8 ("" when it was not asked
// again).
class SaveTitleAnswer {
public:
    explicit SaveTitleAnswer(std::string title) : title_(std::move(title)) {}

    SaveLineSetDialog dialog() {
        return [this](const SaveLineSetQuery& query) -> std::optional<SaveLineSetAnswer> {
            if (asked_) {
                refusal_ = engineTextToUtf8(CliPrompt::oneLine(query.refusal));
                return std::nullopt;
            }
            asked_ = true;
            return SaveLineSetAnswer{title_, false};
        };
    }
    const std::string& refusal() const { return refusal_; }

    // The error line's text when `saved` did not save: the problem, else the
    // refusal, else `fallback`.
    std::string whyNot(const Expected<bool>& saved, const std::string& fallback) const {
        if (!saved) return CliPrompt::lineOf(saved.problem());
        return refusal_.empty() ? fallback : refusal_;
    }

private:
    std::string title_;
    std::string refusal_;
    bool asked_ = false;
};

}  // namespace sorvanta::cli
