#include "core/filters/filter_text.h"

#include <algorithm>

#include "core/base/numbered_strings.h"
#include "core/filters/catalogue.h"

namespace sorvanta {
namespace {

constexpr int kMaxTitleLength = 50;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A cursor over one line of text.
class Cursor {
public:
    explicit Cursor(std::string_view s) : s_(s) {
        while (!s_.empty() && (s_.back() == '\r' || s_.back() == '\n')) s_.remove_suffix(1);
    }
    bool atEnd() const { return p_ >= s_.size(); }
    char peek(size_t ahead = 0) const { return p_ + ahead < s_.size() ? s_[p_ + ahead] : '\0'; }
    void skip(size_t n = 1) { p_ = std::min(p_ + n, s_.size()); }
    bool take(char c) {
        if (peek() != c) return false;
        ++p_;
        return true;
    }
    bool take(std::string_view text) {
        if (s_.substr(p_, text.size()) != text) return false;
        p_ += text.size();
        return true;
    }
    // A decimal number of at most nine digits.
    std::optional<int> number() {
        size_t q = p_;
        int v = 0;
        while (q < s_.size() && isDigit(s_[q]) && q - p_ < 9) v = v * 10 + (s_[q++] - '0');
        if (q == p_ || (q < s_.size() && isDigit(s_[q]))) return std::nullopt;
        p_ = q;
        return v;
    }
    // True when only spaces remain.
    bool onlySpacesLeft() const {
        return std::all_of(s_.begin() + static_cast<std::ptrdiff_t>(p_), s_.end(),
                           [](char c) { return c == ' '; });
    }
    // Moves past the next ',' (or to the end when there is none).
    void skipPastComma() {
        const size_t q = s_.find(',', p_);
        p_ = q == std::string_view::npos ? s_.size() : q + 1;
    }

private:
    std::string_view s_;
    size_t p_ = 0;
};

// "0" or "1" followed by ',' or the end of the values.
std::optional<int> flagToken(Cursor& c) {
    const char v = c.peek();
    if ((v != '0' && v != '1') || isDigit(c.peek(1))) return std::nullopt;
    c.skip();
    return v - '0';
}

// The comma-separated values after "F,n": returns false when not valid.
bool readLegacyF(Cursor& c, int n, FilterOptions& out) {
    std::vector<int> values;
    while (c.take(',')) {
        const auto v = c.number();
        if (!v) return false;
        values.push_back(*v);
    }
    if (!c.onlySpacesLeft()) return false;
    const bool allFlags =
        std::all_of(values.begin(), values.end(), [](int v) { return v == 0 || v == 1; });
    if (values.size() == static_cast<size_t>(kGroupCategoryCount) && allFlags) {
        for (size_t i = 0; i < values.size(); ++i) out.mustPass[i] = values[i];
        return true;
    }
    if (values.empty()) return true;
    if (values[0] > n) return false;
    out.minFailures = values[0];
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i] != 0 && values[i] != 1) return false;
        if (values[i] == 1) out.locksReset = true;
    }
    return true;
}

bool readFlags(Cursor& c, std::vector<int>& values) {
    do {
        const auto v = flagToken(c);
        if (!v) return false;
        values.push_back(*v);
    } while (c.take(','));
    return true;
}

// Converts a legacy group ordinal (the g-th labelled group) into a group index.
int groupOfOrdinal(const Catalogue& catalogue, int category, int ordinal) {
    for (int g = 0, seen = 0; g < kMaxGroups; ++g) {
        if (!catalogue.hasLabel(category, g)) continue;
        if (seen++ == ordinal) return g;
    }
    return -1;
}

std::string trimmed(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

std::string formatOptionLine(const FilterChoice& s) {
    std::string out;
    if (s.failTolerance == 0 && s.setFailMax == 0) return out;
    const bool g = s.failTolerance > 0;
    if (s.setFailMax >= 1)
        out += strprintf("N,%d,%d%s", s.setFailMax, s.setFailMin, g ? "," : "\n");
    if (g) {
        out += "G";
        // The entry for a line passing all 24 categories is written only when set,
        // so files stay as they always were.
        const size_t counts =
            s.passCountAllowed[kGroupCategoryCount] ? kGroupCategoryCount + 1 : kGroupCategoryCount;
        for (size_t i = 0; i < counts; ++i) out += strprintf(",%d", s.passCountAllowed[i]);
        out += ",L";
        for (int v : s.mustPass) out += strprintf(",%d", v != 0 ? 1 : 0);
        out += "\n";
    }
    return out;
}

std::string formatCategoryLines(const FilterChoice& s) {
    std::string out;
    for (int c = 0; c < kGroupCategoryCount; ++c)
        for (int g = 0; g < kMaxGroups; ++g)
            if (s.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)])
                out += strprintf("Category %d, group %d\n", fileNumberOf(c), g);
    if (s.bankerCount() > 0) {
        out += strprintf("Category %d, group ", fileNumberOf(cat::kBankers));
        bool first = true;
        for (int n = 1; n < static_cast<int>(s.bankers.size()); ++n) {
            if (!s.bankers[static_cast<size_t>(n)]) continue;
            out += strprintf(first ? "%d" : ",%d", n);
            first = false;
        }
        out += "\n";
    }
    for (int f = 0; f < kPairFilterCount; ++f) {
        if (!s.pairFilterInUse(f)) continue;
        const PairFilter& p = s.pairFilters[static_cast<size_t>(f)];
        out += strprintf("Category %d, group %d,%d,%d", fileNumberOf(cat::kNumberPairs), f + 1,
                         p.max, p.min);
        for (int i = 0; i < p.pairCount(); ++i)
            out += strprintf(",%d,%d", p.first[static_cast<size_t>(i)],
                             p.second[static_cast<size_t>(i)]);
        out += "\n";
    }
    for (int f = 0; f < kPairFilterCount; ++f) {
        if (!s.triadFilterInUse(f)) continue;
        const TriadFilter& t = s.triadFilters[static_cast<size_t>(f)];
        out += strprintf("Category %d, group %d,%d,%d", fileNumberOf(cat::kNumberTriads), f + 1,
                         t.max, t.min);
        for (size_t i = 0; i < static_cast<size_t>(t.triadCount()); ++i)
            out += strprintf(",%d,%d,%d", t.numbers[0][i], t.numbers[1][i], t.numbers[2][i]);
        out += "\n";
    }
    if (s.historyInUse()) {
        out += strprintf("Category %d, group %d", fileNumberOf(cat::kHistory), s.historyAccept);
        for (int j = 2; j <= 6; ++j)
            if (s.historyMatch[static_cast<size_t>(j)]) out += strprintf(",%d", j);
        out += "\n";
    }
    if (s.bonusCount() > 0) {
        out += strprintf("Category %d", fileNumberOf(cat::kBonusBalls));
        for (int i = 0; i < s.bonusCount(); ++i)
            out += strprintf("%c%d", i == 0 ? ' ' : ',', s.bonusCombos[static_cast<size_t>(i)]);
        out += "\n";
    }
    for (size_t i = 0; i < s.numberSets.size(); ++i) {
        const NumberSet& set = s.numberSets[i];
        out += strprintf("Category %d, group %d,%d,%d", fileNumberOf(cat::kNumberSets),
                         static_cast<int>(i) + 1, set.max, set.min);
        for (int n = 1; n < static_cast<int>(set.member.size()); ++n)
            if (set.member[static_cast<size_t>(n)]) out += strprintf(",%d", n);
        if (set.mustPass) out += ",L";
        if (set.position > 0) out += strprintf(",B%d", set.position);
        out += "\n";
    }
    return out;
}

std::string formatSection(std::string_view title, int balls, const FilterChoice& set) {
    std::string out = "[";
    out += title;
    out += strprintf("]%d", balls);
    out += strprintf(".%d\n", 1);
    out += formatOptionLine(set);
    out += formatCategoryLines(set);
    return out;
}

std::optional<SectionHeader> parseSectionHeader(std::string_view line) {
    Cursor c(line);
    if (!c.take('[')) return std::nullopt;
    SectionHeader h;
    while (!c.atEnd() && c.peek() != ']') {
        h.title += c.peek();
        c.skip();
    }
    // A title holding a line end cannot be written back as one line of text
    // (a lone CR ends the line on the clipboard): such a set is not valid,
    // though its line still starts a section of the file.
    h.wellFormed = h.title.find_first_of("\r\n") == std::string::npos;
    if (!c.take(']')) return h;
    if (isDigit(c.peek())) h.balls = c.number().value_or(-1);
    if (h.balls >= 0 && c.peek() == '.' && isDigit(c.peek(1))) {
        c.skip();
        h.version = c.number().value_or(0);
    }
    h.wellFormed = h.wellFormed && c.onlySpacesLeft() && (h.version == 0 || h.version == 1);
    return h;
}

bool isOptionLine(std::string_view line) {
    return !line.empty() && (line[0] == 'F' || line[0] == 'G' || line[0] == 'N');
}

std::optional<FilterOptions> parseOptionLine(std::string_view line,
                                             const FilterTextContext& context) {
    Cursor c(line);
    FilterOptions out;
    if (c.take('N')) {
        if (!c.take(',')) return std::nullopt;
        const auto a = c.number();
        if (!a || *a < 1 || *a > 999) return std::nullopt;
        out.setFailMax = *a;
        if (c.peek() == ',' && c.peek(1) != 'F') {
            c.skip();
            const auto b = c.number();
            if (!b || *b > *a) return std::nullopt;
            out.setFailMin = *b;
        }
        c.skipPastComma();
    }
    if (c.take('G')) {
        if (!c.take(',')) return std::nullopt;
        std::vector<int> counts, flags;
        while (!c.take('L')) {
            const auto v = flagToken(c);
            if (!v || !c.take(',')) return std::nullopt;
            counts.push_back(*v);
        }
        if (counts.size() < static_cast<size_t>(kGroupCategoryCount) || !c.take(',') ||
            !readFlags(c, flags) || flags.size() < static_cast<size_t>(kGroupCategoryCount) ||
            !c.onlySpacesLeft())
            return std::nullopt;
        for (size_t i = 0; i < out.passCountAllowed.size() && i < counts.size(); ++i)
            out.passCountAllowed[i] = counts[i];
        for (size_t i = 0; i < out.mustPass.size(); ++i) out.mustPass[i] = flags[i];
        return out;
    }
    if (c.take('F')) {
        if (!c.take(',')) return std::nullopt;
        const auto n = c.number();
        const int slots = context.catalogue->gridSlotCount();
        const int limit = slots == kGridSlotCount ? kGroupCategoryCount : cat::kFirstGrid + slots;
        if (!n || *n < 1 || *n > limit) return std::nullopt;
        out.failTolerance = *n;
        if (!readLegacyF(c, *n, out)) return std::nullopt;
        if (out.locksReset) out.mustPass.fill(0);
        return out;
    }
    // An N part alone (or nothing valid after it).
    if (out.setFailMax == 0 || !c.onlySpacesLeft()) return std::nullopt;
    return out;
}

std::optional<CategoryLine> parseCategoryLine(std::string_view line,
                                              const FilterTextContext& context) {
    const Catalogue& catalogue = *context.catalogue;
    const int highest = catalogue.highest();
    const int balls = catalogue.balls();
    Cursor c(line);
    if (!c.take("Category ")) return std::nullopt;
    const auto fileNumber = c.number();
    if (!fileNumber) return std::nullopt;
    CategoryLine out;
    out.category = context.legacyNumbers ? indexOfLegacyFileNumber(*fileNumber)
                                         : indexOfFileNumber(*fileNumber);
    if (out.category < 0) return std::nullopt;

    if (out.category == cat::kBonusBalls) {
        if (!c.take(", group ")) c.take(' ');
        if (!c.atEnd() && !c.onlySpacesLeft()) {
            do {
                const auto v = c.number();
                if (!v || *v > context.bonusSetSize) return std::nullopt;
                out.numbers.push_back(*v);
            } while (c.take(','));
        }
        if (!c.onlySpacesLeft()) return std::nullopt;
        // A Bonus Balls line names at least one number (a 0 ends the list).
        if (out.numbers.empty() || out.numbers[0] < 1) return std::nullopt;
        return out;
    }

    if (!c.take(", group ")) return std::nullopt;
    const auto g = c.number();
    if (!g) return std::nullopt;
    out.group = *g;
    bool tail = false;  // past the numbers: only "L", "B<n>" and spaces
    while (!c.atEnd()) {
        if (c.take(',')) {
            if (!tail && isDigit(c.peek())) {
                out.numbers.push_back(c.number().value_or(-1));
                if (out.numbers.back() < 0) return std::nullopt;
                continue;
            }
            if (c.peek() != 'L' && c.peek() != 'B') return std::nullopt;
        }
        tail = true;
        if (c.take('L')) {
            out.lock = true;
        } else if (c.take('B')) {
            const auto p = c.number();
            if (!p || *p < 1) return std::nullopt;
            out.position = *p;
        } else if (c.onlySpacesLeft()) {
            break;
        } else {
            return std::nullopt;
        }
    }

    const int category = out.category;
    if (isNumberFilter(category)) {
        if (out.group == 0 && category != cat::kHistory) return std::nullopt;
        for (int v : out.numbers)
            if (v > highest) return std::nullopt;
        // Members from 1 up (after the max and min of sets, pairs and triads).
        const size_t firstMember = category == cat::kNumberSets || category == cat::kNumberPairs ||
                                           category == cat::kNumberTriads
                                       ? 2
                                       : 0;
        if (category != cat::kHistory)
            for (size_t i = firstMember; i < out.numbers.size(); ++i)
                if (out.numbers[i] < 1) return std::nullopt;
        switch (category) {
            case cat::kBankers: {
                if (out.group > highest || 1 + static_cast<int>(out.numbers.size()) > balls - 1)
                    return std::nullopt;
                // In ascending order, each once, as they are written.
                int previous = out.group;
                for (int v : out.numbers) {
                    if (v <= previous) return std::nullopt;
                    previous = v;
                }
                break;
            }
            case cat::kNumberSets:
                // max and min must be there, min <= max; a position names one of
                // the k numbers.
                if (out.numbers.size() < 2 || out.numbers[0] > balls ||
                    out.numbers[1] > out.numbers[0] || out.position > balls)
                    return std::nullopt;
                break;
            case cat::kNumberPairs:
            case cat::kNumberTriads: {
                // Filter 1 to 3; max and min, min <= max, then whole pairs
                // (triads), at most 28.
                const size_t width = category == cat::kNumberPairs ? 2 : 3;
                const size_t most = category == cat::kNumberPairs ? kMaxPairs : kMaxTriads;
                if (out.group > kPairFilterCount || out.numbers.size() < 2 ||
                    out.numbers[1] > out.numbers[0] || (out.numbers.size() - 2) % width != 0 ||
                    (out.numbers.size() - 2) / width > most)
                    return std::nullopt;
                break;
            }
            case cat::kHistory:
                // Accept (1) or refuse (0) the lines that match a draw.
                if (out.group > 1) return std::nullopt;
                break;
            default:
                break;
        }
        return out;
    }

    // Group categories: one group number.
    if (!out.numbers.empty()) return std::nullopt;
    if (context.legacyGroups) {
        out.group = groupOfOrdinal(catalogue, category, out.group);
        if (out.group < 0 && category <= cat::kLastGrid) return std::nullopt;
        return out;
    }
    if (out.group >= kMaxGroups) return std::nullopt;
    if (category <= cat::kLastGrid && !catalogue.hasLabel(category, out.group)) return std::nullopt;
    return out;
}

std::optional<FilterTextContext> contextForHeader(const SectionHeader& header,
                                                  const Catalogue& catalogue, int bonusSetSize,
                                                  bool zeroIsLegacy) {
    if (!header.wellFormed) return std::nullopt;
    FilterTextContext ctx;
    ctx.catalogue = &catalogue;
    ctx.bonusSetSize = bonusSetSize;
    const bool noCount = header.balls < 0 || (zeroIsLegacy && header.balls == 0);
    if (!noCount && header.balls != catalogue.balls()) return std::nullopt;
    ctx.legacyGroups = noCount;
    ctx.legacyNumbers = header.version != 1;
    return ctx;
}

namespace {

// A build tests every number set as one rule of its walk, and the walk holds at
// most 64 rules: a set with more number sets than kMaxNumberSets is refused
// when it is read.
bool withinNumberSetLimit(const FilterSection& section, std::string* problem) {
    const auto sets =
        std::count_if(section.lines.begin(), section.lines.end(),
                      [](const CategoryLine& l) { return l.category == cat::kNumberSets; });
    if (sets <= kMaxNumberSets) return true;
    if (problem) *problem = numberSetLimitText(static_cast<int>(sets));
    return false;
}

}  // namespace

std::string numberSetLimitText(int numberSets) {
    return strprintf("it holds %d number sets; a filter set holds at most %d", numberSets,
                     kMaxNumberSets);
}

std::optional<FilterSection> parseSectionBody(const SectionHeader& header,
                                              const std::vector<std::string>& body,
                                              const FilterTextContext& context,
                                              std::string* problem) {
    FilterSection section;
    section.header = header;
    size_t i = 0;
    if (i < body.size() && isOptionLine(body[i])) {
        section.options = parseOptionLine(body[i], context);
        if (!section.options) return std::nullopt;
        ++i;
    }
    for (; i < body.size() && !body[i].empty(); ++i) {
        auto line = parseCategoryLine(body[i], context);
        if (!line) return std::nullopt;
        section.lines.push_back(std::move(*line));
    }
    if (!withinNumberSetLimit(section, problem)) return std::nullopt;
    return section;
}

std::optional<FilterSection> parseClipboardText(std::string_view text, const Catalogue& catalogue,
                                                int bonusSetSize, std::string* problem) {
    if (!catalogue.valid()) return std::nullopt;
    // Line ends of any system: CR LF, LF or CR alone.
    std::string all = trimmed(text);
    for (size_t at = all.find('\r'); at != std::string::npos; at = all.find('\r', at + 1))
        if (at + 1 >= all.size() || all[at + 1] != '\n') all[at] = '\n';
    std::vector<std::string> lines;
    for (size_t start = 0; start <= all.size();) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!trimmed(line).empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    if (lines.empty()) return std::nullopt;
    const auto header = parseSectionHeader(lines[0]);
    if (!header || header->title.empty() || header->title.size() > kMaxTitleLength ||
        header->title.find('[') != std::string::npos || lines[0].find(']') == std::string::npos)
        return std::nullopt;
    const auto context = contextForHeader(*header, catalogue, bonusSetSize, true);
    if (!context) return std::nullopt;

    FilterSection section;
    section.header = *header;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i][0] == '[') return std::nullopt;  // one set at a time
        if (isOptionLine(lines[i])) {
            if (section.options) return std::nullopt;
            section.options = parseOptionLine(lines[i], *context);
            if (!section.options) return std::nullopt;
            continue;
        }
        auto line = parseCategoryLine(lines[i], *context);
        if (!line) return std::nullopt;
        section.lines.push_back(std::move(*line));
    }
    if (!withinNumberSetLimit(section, problem)) return std::nullopt;
    return section;
}

}  // namespace sorvanta
