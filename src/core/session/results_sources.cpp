#include "core/session/results_sources.h"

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
    if (!readWholeFile(fs, kResultsSourcesFile, text, error)) return false;
    out = parseResultsSources(text, warnings);
    return true;
}

bool saveResultsSources(FileSystem& fs, const ResultsSourceList& list, FileError* error) {
    return writeWholeFile(fs, kResultsSourcesFile, resultsSourcesText(list), error);
}

}  // namespace sorvanta
