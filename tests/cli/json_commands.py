"""The commands whose --json documents docs/schema/ describes, each run on the
demo lottery: (schema name, arguments). Shared by the schema test and by
whoever regenerates an example."""

# Fixture files the commands read, written into the working folder.
FILTER_FILE = "\r\n[Both]6.1\r\nCategory 0, group 3\r\nCategory 17, group 7,12\r\n\r\n"
FILTER_TEXT = "[Odd3]6.1\nCategory 0, group 3\n"
LINE_SET = ("\r\n[Set]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 1\t 2\t 3\t 7\t 8\t 9\r\n"
            " 5\t 9\t17\t23\t30\t41\r\n\r\n")

COMMANDS = [
    ("lotteries", ["lotteries"]),
    ("lottery-show", ["lottery", "show"]),
    ("lottery-new", ["lottery", "new", "--stem", "t535", "--name", "Test", "--balls", "5",
                     "--highest", "35", "--prizes", "3,4,5"]),
    ("catalogue", ["catalogue"]),
    ("classify", ["classify", "1", "2", "3", "4", "5", "6"]),
    ("count", ["count", "--filters", "t.f49", "--set", "Both"]),
    ("count", ["count", "--filter-text", "odd.txt"]),
    ("build", ["build", "--filters", "t.f49", "--set", "Both", "--out", "out.649",
               "--out-title", "Built"]),
    ("check", ["line-stats", "--filters", "t.f49", "--set", "Both", "--range", "20"]),
    ("check", ["check", "--lines", "lines.649", "--title", "Set", "--range", "100"]),
    ("ranges-show", ["ranges", "show"]),
    ("ranges-show", ["ranges", "set", "--category", "sum", "--ranges", "100-200,201-240"]),
    ("lines-export", ["lines", "export-csv", "--lines", "lines.649", "--title", "Set",
                      "--out", "set.csv"]),
    ("lines-export-text", ["lines", "export-text", "--lines", "lines.649", "--title", "Set",
                           "--out", "set.txt"]),
    ("winning-filters", ["winning-filters", "--draws", "20"]),
    ("hot-cold", ["hot-cold", "--status", "cold", "--no-lines"]),
    ("pass-filters", ["pass-filters", "--filters", "t.f49", "--set", "Both"]),
    ("one-click", ["one-click", "--target", "3"]),
    ("backtest", ["backtest", "--method", "winning-filters", "--draws", "3", "--price", "2"]),
    ("reduce", ["reduce", "--lines", "lines.649", "--title", "Set", "--optimum", "--correct",
                "3", "--out", "red.649", "--out-title", "R"]),
    ("stats", ["stats", "--report", "group", "--range", "50"]),
    ("stats", ["stats", "--report", "numbers", "--range", "50"]),
    ("stats", ["stats", "--report", "draws", "--range", "10"]),
    ("stats", ["stats", "--report", "pairs", "--range", "50"]),
    ("stats", ["stats", "--report", "triads", "--range", "50"]),
    ("numbers", ["numbers", "--range", "50"]),
    ("numbers", ["numbers", "--kind", "pairs"]),
    ("number-sets", ["number-sets", "--winning", "--range", "30"]),
    ("print-pages", ["print", "pages", "--kind", "lines", "--lines", "lines.649",
                     "--title", "Set"]),
    ("history-export", ["history", "export", "--out", "h.txt"]),
    ("history-import", ["history", "import", "h.txt", "--duplicates", "accept"]),
    ("history-export", ["history", "export-csv", "--out", "h.csv"]),
    ("history-import-csv", ["history", "import-csv", "h.csv", "--duplicates", "reject"]),
    ("history-import-csv-dry-run", ["history", "import-csv", "h.csv", "--dry-run"]),
]
