#include "core/lines/line_csv.h"

#include <string_view>

namespace sorvanta {
namespace {

int bonusColumns(const LotteryDefinition& lottery) {
    if (!lottery.separateBonusSet) return 0;
    return lottery.bonusBallsDrawn >= 2 ? 2 : lottery.bonusBallsDrawn > 0 ? 1 : 0;
}

int mainColumns(const LotteryDefinition& lottery) {
    return lottery.ballsDrawn == 5 ? 5 : 6;
}

char* putNumber(char* p, int v) {
    if (v >= 100) *p++ = static_cast<char>('0' + v / 100);
    if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
    *p++ = static_cast<char>('0' + v % 10);
    return p;
}

}  // namespace

std::string linesCsvHeader(const LotteryDefinition& lottery) {
    std::string out;
    for (int i = 1; i <= mainColumns(lottery); ++i) {
        if (i > 1) out += ',';
        out += 'n';
        out += std::to_string(i);
    }
    for (int i = 1; i <= bonusColumns(lottery); ++i) {
        out += ",bonus ";
        out += std::to_string(i);
    }
    out += '\n';
    return out;
}

std::size_t formatLineCsvInto(char* out, const Line& line, const LotteryDefinition& lottery) {
    char* p = out;
    for (int i = 0; i < mainColumns(lottery); ++i) {
        if (i > 0) *p++ = ',';
        p = putNumber(p, line.numbers[i]);
    }
    for (int i = 0; i < bonusColumns(lottery); ++i) {
        *p++ = ',';
        if (line.bonus[i] != 0) p = putNumber(p, line.bonus[i]);
    }
    *p++ = '\n';
    return static_cast<std::size_t>(p - out);
}

std::string linesCsvText(const LineList& lines, const LotteryDefinition& lottery) {
    std::string out = linesCsvHeader(lottery);
    char row[kMaxLineCsvBytes];
    for (const Line& l : lines) out.append(row, formatLineCsvInto(row, l, lottery));
    return out;
}

LinesCsvResult writeLinesCsv(FileSystem& fs, const std::string& path, const LineList& lines,
                             const LotteryDefinition& lottery, const Progress& progress) {
    LinesCsvResult r;
    if (fs.exists(path)) fs.makeWritable(path);
    auto file = fs.openWrite(path, &r.error);
    if (!file) return r;
    BufferedTextWriter out(*file);
    if (!out.write(linesCsvHeader(lottery))) {
        r.error = out.error();
        return r;
    }
    const std::int64_t total = lines.count();
    constexpr std::int64_t kStep = 1 << 16;
    std::int64_t done = 0;
    char row[kMaxLineCsvBytes];
    for (const Line& l : lines) {
        if (!out.write(std::string_view(row, formatLineCsvInto(row, l, lottery)))) {
            r.error = out.error();
            return r;
        }
        if ((++done & (kStep - 1)) == 0) {
            if (progress.stopped()) {
                r.stopped = true;
                return r;
            }
            progress(static_cast<int>(done * 100 / total));
        }
    }
    if (progress.stopped()) {
        r.stopped = true;
        return r;
    }
    if (!out.flush()) {
        r.error = out.error();
        return r;
    }
    r.ok = file->commit(&r.error);
    if (r.ok) r.lines = total;
    return r;
}

}  // namespace sorvanta
