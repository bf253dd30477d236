#!/usr/bin/env python3
"""The shell completion of sorvanta-cli (packaging/completion), driven as bash
drives it: COMP_WORDS and COMP_CWORD set, the function called, COMPREPLY read.
The same through zsh's bashcompinit when zsh is installed.

Usage: completion_test.py SORVANTA_CLI SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = SOURCE = None

BASH_DRIVER = r'''
source "$1"; shift
COMP_WORDS=("$@")
COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
_sorvanta_cli
printf '%s\n' "${COMPREPLY[@]}"
'''

ZSH_DRIVER = r'''
autoload -U +X compinit && compinit -u -D
autoload -U +X bashcompinit && bashcompinit
SORVANTA_BASH_COMPLETION=$1; source "$2"; shift 2
COMP_WORDS=("$@")
COMP_CWORD=$(( ${#COMP_WORDS} - 1 ))
compgen -F _sorvanta_cli -- "${@[-1]}"
'''


class Completion(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="sorvanta-completion-")
        self.dir = self.tmp.name
        self.home = os.path.join(self.dir, "home")
        os.mkdir(self.home)
        self.folder = os.path.join(self.dir, "lotteries")
        os.mkdir(self.folder)
        for name in ("alpha.kel", "beta.kel", "beta.hst", "notes.txt"):
            open(os.path.join(self.folder, name), "w").close()
        open(os.path.join(self.dir, "picks.649"), "w").close()
        # No data folder anywhere yet: completing must not make one.
        self.env = dict(os.environ, HOME=self.home,
                        XDG_DATA_HOME=os.path.join(self.dir, "share"),
                        XDG_CONFIG_HOME=os.path.join(self.dir, "config"),
                        PATH=os.path.dirname(CLI) + os.pathsep + os.environ.get("PATH", ""))
        self.script = os.path.join(SOURCE, "packaging", "completion", "sorvanta-cli.bash")

    def complete(self, *words):
        run = subprocess.run(["bash", "-c", BASH_DRIVER, "bash", self.script, "sorvanta-cli",
                              *words], cwd=self.dir, env=self.env, capture_output=True,
                             text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stderr)
        return sorted(w for w in run.stdout.splitlines() if w)

    def test_values_of_each_option(self):
        cases = [
            (("--data", self.folder, "-l", ""), ["alpha", "beta"]),
            (("--data", self.folder, "--lottery", "a"), ["alpha"]),
            (("-l", ""), []),  # the default folder does not exist
            (("--date-order", ""), ["dmy", "mdy"]),
            (("stats", "--report", ""), ["draws", "group", "numbers", "pairs", "triads"]),
            (("stats", "--sort", "i"), ["intervals"]),
            (("stats", "--out", "pi"), ["picks.649"]),
            (("check", "--lines", "pi"), ["picks.649"]),
            (("check", "--range", ""), []),  # a number: nothing to offer, no file names
            (("check", "--title", ""), []),
            (("reduce", "--optimise", ""), ["entries", "returns"]),
            (("build", "--mode", "x"), ["xor"]),
            (("--data", "lot"), ["lotteries"]),
            (("history", "import", "pi"), ["picks.649"]),
            (("history", "import-csv", "--bonus-file", "pi"), ["picks.649"]),
            (("--json", "lotter"), ["lotteries", "lottery"]),
            (("history", "ex"), ["export", "export-csv"]),
            (("check", "--li"), ["--lines"]),
            (("--json", "stats", "--report", "p"), ["pairs"]),
        ]
        for words, expected in cases:
            with self.subTest(words=words):
                self.assertEqual(self.complete(*words), expected)

    def test_completion_never_writes(self):
        self.complete("-l", "")
        self.complete("--data", os.path.join(self.dir, "new"), "-l", "")
        self.complete("lottery", "show", "--")
        self.assertFalse(os.path.exists(os.path.join(self.dir, "share")))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "new")))
        self.assertEqual(os.listdir(self.home), [])
        self.assertEqual(sorted(os.listdir(self.folder)),
                         ["alpha.kel", "beta.hst", "beta.kel", "notes.txt"])

    @unittest.skipUnless(shutil.which("zsh"), "zsh is not installed")
    def test_zsh_completes_the_same_words(self):
        zsh_file = os.path.join(self.dir, "_sorvanta-cli")
        with open(os.path.join(SOURCE, "packaging", "completion", "_sorvanta-cli.in")) as f:
            text = f.read()
        with open(zsh_file, "w") as f:
            # Only the definitions: the last line is the completion call itself.
            f.write(text.rsplit("\n_bash_complete", 1)[0] + "\n")
        for words, expected in [(("--data", self.folder, "-l", ""), ["alpha", "beta"]),
                                (("--date-order", ""), ["dmy", "mdy"]),
                                (("stats", "--report", ""),
                                 ["draws", "group", "numbers", "pairs", "triads"])]:
            with self.subTest(words=words):
                run = subprocess.run(["zsh", "-f", "-c", ZSH_DRIVER, "zsh", self.script, zsh_file,
                                      "sorvanta-cli", *words], cwd=self.dir, env=self.env,
                                     capture_output=True, text=True, timeout=120)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(sorted(w for w in run.stdout.splitlines() if w), expected)


if __name__ == "__main__":
    CLI, SOURCE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0], "-v"])
