#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/draw_date.h"

namespace sorvanta {

// Where a lottery's published results are found: the web addresses of its
// results files (CSV or text, or a zip archive holding one), each with what the
// importer may be told about it. Kept in the data folder's kResultsSourcesFile
// (docs/formats/results-sources.md), apart from the lottery record.

inline constexpr const char* kResultsSourcesFile = "results-sources.txt";

struct ResultsSource {
    std::string url;                   // http or https
    std::optional<CalendarDate> from;  // only the draws of these dates (inclusive)
    std::optional<CalendarDate> to;
    std::string columns;         // import-csv's --columns ("date:1,main:2-7")
    std::string dateFormat;      // import-csv's --date-format ("d/m/y", ...)
    std::optional<bool> header;  // the first row is (not) a header
    std::string file;            // in a zip archive: the results file's name
};

// The sources of one lottery, and whether the program may check them for new
// draws when the lottery becomes current (unset: not asked yet; never online
// without a yes).
struct LotterySources {
    std::string stem;
    std::string publisher;  // who publishes the file, for the user ("" when unknown)
    std::vector<ResultsSource> sources;
    std::optional<bool> checkOnOpen;
};

struct ResultsSourceList {
    std::vector<LotterySources> lotteries;
    // The lottery's entry, or null.
    const LotterySources* find(std::string_view stem) const;
    LotterySources& entry(std::string_view stem);  // made when missing
};

// Why a source cannot be used ("" when it can): an address other than http or
// https with a host, blanks or control characters in the address or a hint, a
// file name that is a path, a date range that ends before it starts.
std::string sourceProblem(const ResultsSource& source);

// Reads the file's text; lines that cannot be read are skipped and described in
// `warnings` ("line 7: ..."), and so are sources that sourceProblem refuses.
ResultsSourceList parseResultsSources(std::string_view text, std::vector<std::string>* warnings);
// The file's text; parseResultsSources reads it back unchanged.
std::string resultsSourcesText(const ResultsSourceList& list);

// "2015-10-10"
std::string isoDateText(const CalendarDate& date);
std::optional<CalendarDate> parseIsoDate(std::string_view text);

}  // namespace sorvanta
