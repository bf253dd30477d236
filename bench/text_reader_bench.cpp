// Reading text lines: 16 MiB of text in lines of 64 bytes, 64 KiB and just under
// the longest line the reader takes (1 MiB), against a plain search of the same
// bytes for their line ends. The bytes per second should be about the same for
// every line length: the reader searches each byte once, however long the line
// (a reader that searches a line from its start after every 64 KiB read slows
// down with the square of the line's length), and a file without line ends is
// refused after the first 1 MiB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/base/file_system.h"

namespace sorvanta {
namespace {

constexpr size_t kTotal = size_t{16} << 20;

std::string text(size_t lineLength) {
    std::string out;
    out.reserve(kTotal + kTotal / lineLength * 2);
    while (out.size() < kTotal) {
        out.append(lineLength, 'x');
        out += "\r\n";
    }
    return out;
}

class MemoryFile : public ReadableFile {
public:
    explicit MemoryFile(const std::string& bytes) : bytes_(bytes) {}
    size_t read(char* buf, size_t n, FileError*) override {
        const size_t k = std::min(n, bytes_.size() - pos_);
        std::memcpy(buf, bytes_.data() + pos_, k);
        pos_ += k;
        return k;
    }

private:
    const std::string& bytes_;
    size_t pos_ = 0;
};

void BM_LineReader(benchmark::State& state) {
    const std::string bytes = text(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        MemoryFile file(bytes);
        LineReader reader(file);
        std::string line;
        size_t lines = 0;
        while (reader.next(line)) ++lines;
        if (reader.failed()) state.SkipWithError("refused");
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LineReader)->Arg(64)->Arg(64 << 10)->Arg((1 << 20) - 2)->Unit(benchmark::kMillisecond);

// The reference: the line ends of the same bytes found with memchr.
void BM_SearchLineEnds(benchmark::State& state) {
    const std::string bytes = text(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        size_t lines = 0;
        const char* p = bytes.data();
        const char* end = p + bytes.size();
        while (const void* nl = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
            ++lines;
            p = static_cast<const char*>(nl) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SearchLineEnds)
    ->Arg(64)
    ->Arg(64 << 10)
    ->Arg((1 << 20) - 2)
    ->Unit(benchmark::kMillisecond);

// A 200 MiB file without line ends, made as it is read: refused after 1 MiB.
class EndlessFile : public ReadableFile {
public:
    size_t read(char* buf, size_t n, FileError*) override {
        const size_t k = std::min(n, left_);
        std::memset(buf, 'x', k);
        left_ -= k;
        return k;
    }

private:
    size_t left_ = size_t{200} << 20;
};

void BM_LineReaderWithoutLineEnds(benchmark::State& state) {
    for (auto _ : state) {
        EndlessFile file;
        LineReader reader(file);
        std::string line;
        benchmark::DoNotOptimize(reader.next(line));
    }
}
BENCHMARK(BM_LineReaderWithoutLineEnds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
