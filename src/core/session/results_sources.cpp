/*
 * Keeps the download sources of the lotteries in one file of the data folder, with a built-in
 * table used while that file does not exist. Both setters go through changeLotteryEntry, which
 * loads the whole list, changes one entry and writes the whole list back. The first change
 * therefore also writes the built-in entries to the file, and later loads read them from there.
 */
#include "core/session/results_sources.h"

#include <algorithm>

#include "core/results/results_layout.h"
#include "core/results/results_values.h"

namespace sorvanta {

ResultsSourceList bundledResultsSources() {
    struct Known {
        const char* stem;
        const char* publisher;
        const char* url;
    };
    // The publishers' addresses as last known; the lotteries without one
    // (6aus49, Eurojackpot, Saturday Lotto) have an empty entry.
    static const Known kKnown[] = {
        {"uk659", "The National Lottery",
         "https://www.national-lottery.co.uk/results/lotto/draw-history/csv"},
        {"ca649", "PlayNow (BCLC)",
         "https://www.playnow.com/resources/documents/downloadable-numbers/649.zip"},
        {"de6aus49", "", nullptr},
        {"euromill", "FDJ",
         "https://media.fdj.fr/static-draws/csv/euromillions/euromillions_202002.zip"},
        {"eurojack", "", nullptr},
        {"frloto", "FDJ", "https://media.fdj.fr/static-draws/csv/loto/loto_201911.zip"},
        {"nytake5", "New York Lottery (data.ny.gov)",
         "https://data.ny.gov/api/views/dg63-4siq/rows.csv?accessType=DOWNLOAD"},
        {"ausat645", "", nullptr},
        {"ny659", "New York Lottery (data.ny.gov)",
         "https://data.ny.gov/api/views/6nbc-h7bj/rows.csv?accessType=DOWNLOAD"},
        {"pl649", "mbnet.com.pl", "http://www.mbnet.com.pl/dl.txt"},
        {"tx654", "Texas Lottery",
         "https://www.texaslottery.com/export/sites/lottery/Games/Lotto_Texas/Winning_Numbers/"
         "lottotexas.csv"},
    };
    ResultsSourceList list;
    for (const Known& k : kKnown) {
        LotterySources& l = list.entry(k.stem);
        l.publisher = k.publisher;
        // A null address still leaves an entry in the list, only without a source: de6aus49 is
        // present with nothing to fetch.
        if (k.url) l.sources.push_back(ResultsSource{k.url, {}, {}, {}, {}, {}, {}});
    }
    return list;
}

bool loadResultsSources(FileSystem& fs, ResultsSourceList& out, std::vector<std::string>* warnings,
                        FileError* error) {
    if (!fs.exists(kResultsSourcesFile)) {
        out = bundledResultsSources();
        return true;
    }
    std::string text;
    // When the read fails, `out` is left as the caller passed it.
    if (!readWholeFile(fs, kResultsSourcesFile, text, error)) return false;
    out = parseResultsSources(text, warnings);
    return true;
}

bool saveResultsSources(FileSystem& fs, const ResultsSourceList& list, FileError* error) {
    return writeWholeFile(fs, kResultsSourcesFile, resultsSourcesText(list), error);
}

namespace {

// The list with one lottery's entry changed by `change`, written whole.
template <class Change>
bool changeLotteryEntry(FileSystem& fs, std::string_view stem, FileError* error, Change change) {
    ResultsSourceList list;
    // Stopping here protects the file: going on after a failed read would replace it with a list
    // that lacks the other lotteries' entries.
    if (!loadResultsSources(fs, list, nullptr, error)) return false;
    change(list.entry(stem));
    return saveResultsSources(fs, list, error);
}

}  // namespace

bool loadLotterySources(FileSystem& fs, std::string_view stem, LotterySources& out,
                        FileError* error) {
    ResultsSourceList list;
    if (!loadResultsSources(fs, list, nullptr, error)) return false;
    const LotterySources* found = list.find(stem);
    // Copied, because `list` ends with this call. A lottery without an entry is no failure.
    out = found ? *found : LotterySources{std::string(stem), {}, {}, {}};
    return true;
}

// The first problem found is the one returned, starting with what sourceProblem refuses for any
// lottery. Empty columns and an empty date format pass unchecked.
std::string sourceProblemFor(const ResultsSource& source, const LotteryDefinition& lottery) {
    if (std::string p = sourceProblem(source); !p.empty()) return p;
    if (!source.columns.empty()) {
        std::string why;
        if (!parseColumnList(source.columns, lottery, why)) return "columns: " + why;
    }
    if (!source.dateFormat.empty()) {
        const auto f = parseDateFormatName(source.dateFormat);
        // Auto is a known format and still refused, so a source either leaves the format empty or
        // names a definite order.
        if (!f || *f == DateFormat::Auto)
            return "date format " + source.dateFormat + ": use d/m/y, m/d/y, y-m-d or yyyymmdd";
    }
    return {};
}

bool setLotterySources(FileSystem& fs, std::string_view stem,
                       const std::vector<ResultsSource>& sources, FileError* error) {
    // Checked before the file is touched, so one refused source keeps the whole set out. Only
    // sourceProblem can run here, as there is no lottery definition to check columns against. An
    // empty `sources` passes and clears the lottery's sources.
    const bool sound = std::all_of(sources.begin(), sources.end(),
                                   [](const ResultsSource& s) { return sourceProblem(s).empty(); });
    if (!sound) {
        if (error) *error = FileError{"a source is not sound", kResultsSourcesFile};
        return false;
    }
    return changeLotteryEntry(fs, stem, error, [&](LotterySources& l) { l.sources = sources; });
}

bool setCheckOnOpen(FileSystem& fs, std::string_view stem, bool check, FileError* error) {
    return changeLotteryEntry(fs, stem, error, [&](LotterySources& l) { l.checkOnOpen = check; });
}

std::string sourcePublisherText(const LotterySources& sources) {
    if (!sources.publisher.empty()) return sources.publisher;
    if (sources.sources.empty()) return {};
    std::string_view url = sources.sources.front().url;
    url.remove_prefix(std::min(url.size(), url.find("://") + 3));
    url = url.substr(0, url.find_first_of("/?#"));
    // Comes after the cut at the path, since an '@' further on would otherwise be taken for the
    // end of a user name: "user@host/a@b" is first cut to "user@host" and then gives "host".
    if (const size_t at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    return std::string(url);
}

}  // namespace sorvanta
