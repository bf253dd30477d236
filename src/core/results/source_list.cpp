/*
 * Converts between the text of the results sources and the list of lotteries in memory, and judges
 * whether a source can be used. Parsing walks the text line by line with two cursors, the current
 * lottery and the current source, so a line's meaning depends on the section and source opened
 * before it. A source is judged by sourceProblem once its lines have been gathered, and a refused
 * one is taken out again. The writer puts out the same keys in an order the parser can follow: the
 * section, the lottery's own keys, then each source ahead of its hints.
 */
#include "core/results/source_list.h"

#include <cstdio>

#include "core/base/numbered_strings.h"

namespace sorvanta {
namespace {

// Returns a view into the caller's text, not a copy. A carriage return is cut at the end only,
// which lets lines ending in "\r\n" read like those ending in "\n".
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The cast matters where char is signed: without it bytes from 0x80 up would be negative and count
// as control characters.
bool hasBlankOrControl(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return true;
    return false;
}

bool hasControl(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') return true;
    return false;
}

}  // namespace

// Compares stems exactly, case included. The pointer goes into the vector, so it holds only until
// a lottery is added or removed.
const LotterySources* ResultsSourceList::find(std::string_view stem) const {
    for (const LotterySources& l : lotteries)
        if (l.stem == stem) return &l;
    return nullptr;
}

// Naming a stem again continues its entry instead of making a second one. The reference lasts
// until the vector next grows.
LotterySources& ResultsSourceList::entry(std::string_view stem) {
    for (LotterySources& l : lotteries)
        if (l.stem == stem) return l;
    lotteries.push_back(LotterySources{std::string(stem), {}, {}, {}});
    return lotteries.back();
}

std::string isoDateText(const CalendarDate& d) {
    return strprintf("%04d-%02d-%02d", d.year, d.month, d.day);
}

// Accepts exactly ten characters with both dashes in place, so "2015-1-10" is refused, as is a day
// the month does not have.
std::optional<CalendarDate> parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    // The fields are filled in the order day, month, year: "2015-10-09" gives 9, 10, 2015.
    const CalendarDate d{num(8, 2), num(5, 2), num(0, 4)};
    // The month is tested before daysInMonth is called, which therefore gets a month from 1 to 12.
    if (d.year < 1000 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > daysInMonth(d.month, d.year))
        return std::nullopt;
    return d;
}

// Gives the first problem found, so a source with several shows one at a time. Empty hints and an
// empty file name pass.
std::string sourceProblem(const ResultsSource& s) {
    if (hasBlankOrControl(s.url)) return "the address holds blanks or control characters";
    for (const char c : s.url)
        if (static_cast<unsigned char>(c) > 0x7e)
            return "the address holds characters other than ASCII: write them percent-encoded";
    const std::string_view url = s.url;
    size_t scheme = 0;
    if (url.size() > 7 && (url.substr(0, 7) == "http://" || url.substr(0, 7) == "HTTP://"))
        scheme = 7;
    else if (url.size() > 8 && (url.substr(0, 8) == "https://" || url.substr(0, 8) == "HTTPS://"))
        scheme = 8;
    if (scheme == 0 || url[scheme] == '/' || url[scheme] == '?' || url[scheme] == '#')
        return "not an http or https address";
    // Blanks are allowed in the hints, unlike in the address; control characters such as a tab or
    // line break are not.
    if (hasControl(s.columns) || hasControl(s.dateFormat))
        return "a layout hint holds control characters";
    if (hasControl(s.file) || s.file.find_first_of("/\\:") != std::string::npos || s.file == "." ||
        s.file == "..")
        return "the archive's file is given as a path: give its name only";
    // Equal dates pass as a range of one day, and a range open at either end is not compared.
    if (s.from && s.to && dayNumber(*s.to) < dayNumber(*s.from))
        return "the date range ends before it starts";
    return {};
}

// Works in one pass and goes on after a bad line. `warnings` may be null, in which case the same
// lines and sources are dropped without a word.
ResultsSourceList parseResultsSources(std::string_view text, std::vector<std::string>* warnings) {
    ResultsSourceList list;
    LotterySources* lottery = nullptr;
    ResultsSource* source = nullptr;
    int lineNo = 0;
    const auto warn = [&](const std::string& what) {
        if (warnings) warnings->push_back(strprintf("line %d: ", lineNo) + what);
    };
    // A source is kept only when complete and sound: checked when the next one
    // starts and at the end.
    const auto closeSource = [&] {
        // The open source is the last element of its lottery's vector, so pop_back removes exactly
        // that one. This relies on closing it before another is added or the lottery changes.
        if (!lottery || !source) return;
        const std::string problem = sourceProblem(*source);
        if (!problem.empty()) {
            if (warnings) warnings->push_back(source->url + ": " + problem + " (left out)");
            lottery->sources.pop_back();
        }
        source = nullptr;
    };
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        const std::string_view line = trimmed(raw);
        // Comment signs count at the start of a line only, so a "#" inside an address is kept.
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            closeSource();
            if (line.back() != ']' || line.size() < 3) {
                warn("a lottery's name is written [stem]");
                // With no lottery set, the KEY = VALUE lines of the refused section are warned
                // about instead of landing in the previous lottery.
                lottery = nullptr;
                continue;
            }
            const std::string_view stem = trimmed(line.substr(1, line.size() - 2));
            if (stem.empty() || hasBlankOrControl(stem) ||
                stem.find_first_of("/\\:.") != std::string_view::npos) {
                warn("not a lottery's stem");
                lottery = nullptr;
                continue;
            }
            lottery = &list.entry(stem);
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            warn("not KEY = VALUE");
            continue;
        }
        const std::string key(trimmed(line.substr(0, eq)));
        const std::string value(trimmed(line.substr(eq + 1)));
        if (!lottery) {
            warn("outside a lottery's [stem] section");
            continue;
        }
        if (key == "source") {
            // Must come before the push_back, which may move the elements and leave `source`
            // dangling.
            closeSource();
            lottery->sources.push_back(ResultsSource{});
            source = &lottery->sources.back();
            source->url = value;
            continue;
        }
        if (key == "publisher") {
            lottery->publisher = value;
            continue;
        }
        if (key == "check-on-open") {
            if (value == "yes" || value == "no")
                lottery->checkOnOpen = value == "yes";
            else
                warn("check-on-open is yes or no");
            continue;
        }
        // The keys from here on belong to a source, so one must be open.
        if (!source) {
            warn(key + " before the first source =");
            continue;
        }
        if (key == "from" || key == "to") {
            // An empty value is no error: it clears the bound, leaving the range open at that end.
            const auto d = parseIsoDate(value);
            if (!d && !value.empty()) {
                warn(key + " is a date YYYY-MM-DD");
                continue;
            }
            (key == "from" ? source->from : source->to) = d;
        } else if (key == "columns") {
            source->columns = value;
        } else if (key == "date-format") {
            source->dateFormat = value;
        } else if (key == "header") {
            if (value == "yes" || value == "no")
                source->header = value == "yes";
            else if (!value.empty())
                warn("header is yes or no");
        } else if (key == "file") {
            source->file = value;
        } else {
            warn("unknown key " + key);
        }
    }
    // No later line closes the last source, so it is checked here.
    closeSource();
    return list;
}

// Empty texts and unset options are left out, which keeps "not asked yet" apart from "no".
// Comments of a file read earlier are not held in the list and so do not come back.
std::string resultsSourcesText(const ResultsSourceList& list) {
    std::string out =
        "# Results sources of the lotteries: where each publishes its draws (see "
        "docs/formats/results-sources.md).\n";
    for (const LotterySources& l : list.lotteries) {
        out += "\n[" + l.stem + "]\n";
        if (!l.publisher.empty()) out += "publisher = " + l.publisher + "\n";
        if (l.checkOnOpen)
            out += std::string("check-on-open = ") + (*l.checkOnOpen ? "yes" : "no") + "\n";
        for (const ResultsSource& s : l.sources) {
            out += "source = " + s.url + "\n";
            if (s.from) out += "from = " + isoDateText(*s.from) + "\n";
            if (s.to) out += "to = " + isoDateText(*s.to) + "\n";
            if (!s.columns.empty()) out += "columns = " + s.columns + "\n";
            if (!s.dateFormat.empty()) out += "date-format = " + s.dateFormat + "\n";
            if (s.header) out += std::string("header = ") + (*s.header ? "yes" : "no") + "\n";
            if (!s.file.empty()) out += "file = " + s.file + "\n";
        }
    }
    return out;
}

}  // namespace sorvanta
