#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "core/base/progress.h"

namespace sorvanta::cli {

// A progress bar on stderr for long work (builds, counts, reductions):
//
//   ProgressBar bar("Building");
//   runWork(..., bar.progress());     // the worker's Progress (core/base/progress.h)
//   bar.finish();
//
// It is drawn only when stderr is a terminal; otherwise every call does nothing,
// so scripts and tests see no progress output. update() may be called often and
// from a worker thread: the line is redrawn when the per cent changes or every
// 100 ms. finish() (also run by the destructor) clears the line.
class ProgressBar {
public:
    explicit ProgressBar(std::string label);
    // For tests: draw to `out` when `enabled`.
    ProgressBar(std::string label, bool enabled, std::FILE* out);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // `percent` 0..100; `count` (lines so far) is shown when not negative.
    void update(int percent, std::int64_t count = -1);
    void finish();
    // The bar as the far end of a worker's Progress, or of the TaskCallbacks of
    // work it starts: each report is drawn, with its count unless `showCount` is
    // false. The bar must outlive the work.
    Progress progress(bool showCount = true);
    TaskCallbacks callbacks(bool showCount = true);
    bool enabled() const { return enabled_; }

    // True when stderr is a terminal.
    static bool stderrIsTerminal();
    // One drawing of the bar: "label [#####.....]  50%  1,234".
    static std::string render(const std::string& label, int percent, std::int64_t count,
                              int barWidth = 30);

private:
    std::string label_;
    bool enabled_;
    std::FILE* out_;
    std::mutex mutex_;
    int lastPercent_ = -1;
    std::chrono::steady_clock::time_point lastDraw_{};
    bool drawn_ = false;
    size_t lastLength_ = 0;
};

}  // namespace sorvanta::cli
