#!/usr/bin/env python3
"""sorvanta-cli as a script uses it: every command's --json document on the demo
lottery against its schema in docs/schema (in the C locale and in a day-first
one alike), the error document, backtest --jsonl and a back-test split by
--positions against one run of the same seed, and the option names of every
command against the tool's rule.

Usage: json_schema_test.py SORVANTA_CLI SOURCE_DIR
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from json_commands import COMMANDS, FILTER_FILE, FILTER_TEXT, LINE_SET  # noqa: E402

try:
    import jsonschema
except ImportError:  # the Debian package python3-jsonschema
    jsonschema = None

CLI = SOURCE = None


def schema(name):
    with open(os.path.join(SOURCE, "docs", "schema", name + ".schema.json")) as f:
        return json.load(f)


def day_first_locale():
    """A installed locale whose dates are day first, if any."""
    try:
        names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    except OSError:
        return None
    for wanted in ("en_GB.utf8", "de_DE.utf8", "fr_FR.utf8", "en_GB.UTF-8", "de_DE.UTF-8"):
        if wanted in names:
            return wanted
    return None


class Folder:
    """A working folder with the fixture files, its own data folder and settings."""

    def __init__(self, locale="C"):
        self.tmp = tempfile.TemporaryDirectory(prefix="sorvanta-json-")
        self.path = self.tmp.name
        for name, text in (("t.f49", FILTER_FILE), ("odd.txt", FILTER_TEXT),
                           ("lines.649", LINE_SET)):
            with open(os.path.join(self.path, name), "w", newline="") as f:
                f.write(text)
        self.env = dict(os.environ, LC_ALL=locale, LANG=locale,
                        XDG_CONFIG_HOME=os.path.join(self.path, "config"),
                        XDG_DATA_HOME=os.path.join(self.path, "share"))

    def run(self, args, common=("--data", "data", "-l", "demo649", "--seed", "3")):
        return subprocess.run([CLI, *common, *args], cwd=self.path, env=self.env,
                              capture_output=True, text=True, timeout=600)


class JsonDocuments(unittest.TestCase):
    def check_every_command(self, locale, date_order):
        folder = Folder(locale)
        common = ["--data", "data", "-l", "demo649", "--seed", "3", "--json"]
        if date_order:
            common += ["--date-order", date_order]
        for name, args in COMMANDS:
            with self.subTest(locale=locale, order=date_order, command=" ".join(args)):
                run = folder.run(args, common)
                self.assertEqual(run.returncode, 0, run.stderr)
                doc = json.loads(run.stdout)
                jsonschema.validate(doc, schema(name))
        # A failure: status 1, its line on stderr, the error document on stdout.
        run = folder.run(["-l", "nosuch", "--json", "lottery", "show"], ["--data", "data"])
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr.count("\n"), 1, run.stderr)
        jsonschema.validate(json.loads(run.stdout), schema("error"))

    def test_every_command_in_the_c_locale(self):
        self.check_every_command("C", None)

    def test_every_command_day_first(self):
        locale = day_first_locale()
        if locale:
            self.check_every_command(locale, None)
        # The date order changes the text only, never the JSON.
        self.check_every_command("C", "dmy")

    def test_dates_are_iso_whatever_the_date_order(self):
        folder = Folder()
        newest = set()
        for order in ("dmy", "mdy"):
            run = folder.run(["--json", "--date-order", order, "lotteries"])
            demo = [e for e in json.loads(run.stdout)["lotteries"] if e["stem"] == "demo649"]
            newest.add(demo[0]["newest"])
        self.assertEqual(newest, {"2024-12-28"})


class Backtest(unittest.TestCase):
    ARGS = ["backtest", "--method", "winning-filters"]

    def test_jsonl_and_positions_give_the_totals_of_one_run(self):
        folder = Folder()
        whole = folder.run(["--json", *self.ARGS, "--draws", "8"], ["--data", "data", "-l", "demo649", "--seed", "7"])
        self.assertEqual(whole.returncode, 0, whole.stderr)
        whole = json.loads(whole.stdout)
        draws, totals = {}, []
        for shard in ("1-2", "3-4", "5-6", "7-8"):
            run = folder.run([*self.ARGS, "--positions", shard, "--jsonl"],
                             ["--data", "data", "-l", "demo649", "--seed", "7"])
            self.assertEqual(run.returncode, 0, run.stderr)
            records = [json.loads(line) for line in run.stdout.splitlines()]
            for r in records:
                jsonschema.validate(r, schema("backtest-jsonl"))
            self.assertEqual([r["type"] for r in records], ["draw", "draw", "total"])
            for r in records[:-1]:
                draws[r["position"]] = r
            totals.append(records[-1])
        self.assertEqual(sorted(draws), list(range(1, 9)))
        for d in whole["draws"]:
            self.assertEqual({k: v for k, v in draws[d["position"]].items()
                              if k not in ("type", "schemaVersion")}, d)
        for key in ("total", "randomTotal"):
            merged = {"lines": 0, "won": 0.0, "unvaluedWins": 0, "hits": {}}
            for t in totals:
                merged["lines"] += t[key]["lines"]
                merged["won"] += t[key]["won"]
                merged["unvaluedWins"] += t[key]["unvaluedWins"]
                for label, n in t[key]["hits"].items():
                    merged["hits"][label] = merged["hits"].get(label, 0) + n
            self.assertEqual(merged, whole[key], key)
        self.assertEqual(sum(t["drawsPlayed"] for t in totals), whole["drawsPlayed"])

    def test_bad_positions_are_refused(self):
        folder = Folder()
        for positions in ("0-3", "5-2", "x", "1-2-3", "400-500"):
            with self.subTest(positions=positions):
                run = folder.run([*self.ARGS, "--positions", positions])
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertIn("--positions", run.stderr)
        run = folder.run([*self.ARGS, "--positions", "1-2", "--draws", "3"])
        self.assertEqual(run.returncode, 1)


def commands_of(folder, path=()):
    """(command path, option names) of every command and subcommand."""
    run = folder.run([*path, "--help"], ())
    text = run.stdout
    found = []
    subcommands = re.findall(r"^  ([a-z][a-z0-9-]+)  ", text.split("Subcommands:")[1], re.M) \
        if "Subcommands:" in text else []
    options_part = text.split("Subcommands:")[0]
    options = set(re.findall(r"^\s+(?:-\w, )?(--[a-z][a-z0-9-]*)", options_part, re.M))
    positionals = set(re.findall(r"^\s+([A-Z][A-Z_]+) ", options_part, re.M))
    if path:
        found.append((path, options, positionals))
    for sub in subcommands:
        found += commands_of(folder, (*path, sub))
    return found


class OptionRule(unittest.TestCase):
    COMMON = {"--help", "--help-all", "--version", "--data", "--lottery", "--json",
              "--date-order", "--seed"}

    def test_every_command_names_its_sets_and_files_by_the_rule(self):
        commands = commands_of(Folder())
        self.assertGreater(len(commands), 20)
        for path, options, positionals in commands:
            name = " ".join(path)
            with self.subTest(command=name):
                own = options - self.COMMON
                # An input line set is --lines FILE --title T.
                self.assertEqual("--title" in own, "--lines" in own, own)
                # An output line set is --out FILE --out-title T.
                if "--out-title" in own:
                    self.assertIn("--out", own)
                # A filter set is read as --filters FILE --set T or --filter-text FILE.
                self.assertEqual("--set" in own, "--filters" in own, own)
                self.assertEqual("--filter-text" in own, "--filters" in own, own)
                # Old spellings are hidden.
                for old in ("--previous", "--previous-title"):
                    self.assertNotIn(old, own)
                # Files a command writes are --out FILE, never a bare FILE.
                if path[-1].startswith("export"):
                    self.assertIn("--out", own)
                    self.assertNotIn("FILE", positionals)


if __name__ == "__main__":
    CLI, SOURCE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if jsonschema is None:
        print("python3-jsonschema is not installed", file=sys.stderr)
        sys.exit(77)
    unittest.main(argv=[sys.argv[0], "-v"])
