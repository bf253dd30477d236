#!/usr/bin/env python3
"""The checks of ts_files_test.py on small made-up translation files, each
holding the faults a translator can make: they must be found, and a sound
file must pass."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ts_files_test  # noqa: E402

HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de">\n'


def message(source, translation, comment="", numerus=False, unfinished=False):
    kind = ' type="unfinished"' if unfinished else ""
    extra = f"<comment>{comment}</comment>" if comment else ""
    attr = ' numerus="yes"' if numerus else ""
    if numerus:
        forms = "".join(f"<numerusform>{t}</numerusform>" for t in translation)
        body = f"<translation{kind}>{forms}</translation>"
    else:
        body = f"<translation{kind}>{translation}</translation>"
    return f"<message{attr}><source>{source}</source>{extra}{body}</message>\n"


class PlaceholderCheck(unittest.TestCase):
    def faults_of(self, messages):
        with tempfile.TemporaryDirectory() as root:
            os.mkdir(os.path.join(root, "translations"))
            with open(os.path.join(root, "translations", "sorvanta_de.ts"), "w",
                      encoding="utf-8") as f:
                f.write(HEAD + "<context><name>C</name>\n" + "".join(messages) +
                        "</context>\n</TS>\n")
            return ts_files_test.check_placeholders(root)

    def test_faults_are_found(self):
        cases = [
            ("printf swapped", message("%s has %d lines", "%d Zeilen in %s", "7")),
            ("printf lost", message("File error: %s", "Dateifehler")),
            ("printf width changed", message("Last %3d Draws", "Letzte %d Ziehungen")),
            ("argument lost", message("%1 of %2", "%1 von")),
            ("argument doubled", message("%1 lines", "%1 Zeilen (%1)")),
            ("plural form without an argument",
             message("%1: %n lines", ["%1: %n Zeile", "%n Zeilen"], numerus=True)),
        ]
        for name, m in cases:
            with self.subTest(name):
                self.assertTrue(self.faults_of([m]), name)

    def test_sound_translations_pass(self):
        self.assertEqual(self.faults_of([
            message("%s has %d lines", "%s hat %d Zeilen"),
            message("%1 of %2", "%2: %1"),  # Qt's arguments may change places
            message("100%% done", "100%% fertig"),
            message("%n line(s)", ["%n Zeile", "%n Zeilen"], numerus=True),
            message("%n line(s)", ["eine Zeile", "%n Zeilen"], numerus=True),
            message("%1 of %2 lines", "50 % von %2: %1"),
            message("Not yet", "", unfinished=True),
        ]), [])


if __name__ == "__main__":
    unittest.main()
