#include "cli/progress_bar.h"

#include <unistd.h>

#include <algorithm>

#include "core/lottery/lottery_file.h"

namespace sorvanta::cli {

ProgressBar::ProgressBar(std::string label)
    : ProgressBar(std::move(label), stderrIsTerminal(), stderr) {}

ProgressBar::ProgressBar(std::string label, bool enabled, std::FILE* out)
    : label_(std::move(label)), enabled_(enabled), out_(out) {}

ProgressBar::~ProgressBar() {
    finish();
}

bool ProgressBar::stderrIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

std::string ProgressBar::render(const std::string& label, int percent, std::int64_t count,
                                int barWidth) {
    percent = std::clamp(percent, 0, 100);
    const int filled = percent * barWidth / 100;
    std::string s = label + " [";
    s.append(static_cast<size_t>(filled), '#');
    s.append(static_cast<size_t>(barWidth - filled), '.');
    s += "] ";
    char pct[8];
    std::snprintf(pct, sizeof pct, "%3d%%", percent);
    s += pct;
    if (count >= 0) s += "  " + groupThousands(count);
    return s;
}

Progress ProgressBar::progress(bool showCount) {
    Progress p;
    p.report = callbacks(showCount).progress;
    return p;
}

TaskCallbacks ProgressBar::callbacks(bool showCount) {
    TaskCallbacks c;
    c.progress = [this, showCount](int percent, std::int64_t count) {
        update(percent, showCount ? count : -1);
    };
    return c;
}

void ProgressBar::update(int percent, std::int64_t count) {
    if (!enabled_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    if (percent == lastPercent_ && now - lastDraw_ < std::chrono::milliseconds(100)) return;
    lastPercent_ = percent;
    lastDraw_ = now;
    std::string line = render(label_, percent, count);
    const size_t length = line.size();
    if (length < lastLength_) line.append(lastLength_ - length, ' ');
    lastLength_ = length;
    std::fprintf(out_, "\r%s", line.c_str());
    std::fflush(out_);
    drawn_ = true;
}

void ProgressBar::finish() {
    if (!enabled_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!drawn_) return;
    std::fprintf(out_, "\r%s\r", std::string(lastLength_, ' ').c_str());
    std::fflush(out_);
    drawn_ = false;
    lastLength_ = 0;
    lastPercent_ = -1;
}

}  // namespace sorvanta::cli
