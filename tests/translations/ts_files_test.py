#!/usr/bin/env python3
"""Checks the translation files (translations/sorvanta_<language>.ts).

  complete       refreshes a copy of each file from the sources (as
                 tools/update-translations does) and fails on any text that is
                 unfinished, new to the file (missing) or no longer in the
                 sources (vanished or obsolete); and on a language without its
                 help pages (docs/help/<language>/, one for each English page,
                 with the contents and the index) or without its keys in the
                 desktop entry and the AppStream metainfo
  placeholders   every translated text keeps its English text's printf
                 conversions in the same order and its %1-style arguments

Usage: ts_files_test.py complete|placeholders SOURCE_ROOT [LUPDATE]
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# printf's %[flags][width][.precision][length]conversion, and "%%".
PRINTF = re.compile(r"%%|%[-+ #0']*(?:\d+|\*)?(?:\.(?:\d+|\*)?)?(?:hh|h|ll|l|L|q|j|z|t)?"
                    r"[diouxXeEfFgGaAcsp]")  # not %n: Qt's count
QT_ARG = re.compile(r"%L?(\d{1,2})")
SHOWN = 8


def messages(path):
    """(context, source, comment, translation element, message element) of each message."""
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for m in context.iter("message"):
            yield name, m.findtext("source", ""), m.findtext("comment", ""), m.find("translation"), m


def printf_of(text):
    return [s for s in PRINTF.findall(text) if s != "%%"]


def qt_args_of(text):
    return sorted(QT_ARG.findall(text))


def translations_of(tr):
    forms = tr.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [tr.text or ""]


def label(context, source, comment):
    text = source.replace("\n", "\\n")
    if len(text) > 60:
        text = text[:57] + "..."
    return f"{context} [{comment}] {text}" if comment else f"{context}: {text}"


def ts_files(root):
    folder = os.path.join(root, "translations")
    return sorted(os.path.join(folder, n) for n in os.listdir(folder)
                  if n.startswith("sorvanta_") and n.endswith(".ts"))


def check_complete(root, lupdate):
    faults = []
    with tempfile.TemporaryDirectory(prefix="sorvanta-ts-") as out:
        env = dict(os.environ)
        if lupdate:
            env["LUPDATE"] = lupdate
        subprocess.run([os.path.join(root, "tools", "update-translations"), out],
                       check=True, env=env, stdout=subprocess.DEVNULL)
        for original in ts_files(root):
            name = os.path.basename(original)
            refreshed = os.path.join(out, name)
            kept = {(c, s, k) for c, s, k, _, _ in messages(original)}
            problems = {"unfinished": [], "missing": [], "vanished": []}
            for c, s, k, tr, _ in messages(refreshed):
                if (c, s, k) not in kept:
                    problems["missing"].append(label(c, s, k))
                elif tr is None or tr.get("type") == "unfinished" or not any(translations_of(tr)):
                    problems["unfinished"].append(label(c, s, k))
            for c, s, k, tr, _ in messages(original):
                if tr is not None and tr.get("type") in ("vanished", "obsolete"):
                    problems["vanished"].append(label(c, s, k))
            now = {(c, s, k) for c, s, k, _, _ in messages(refreshed)}
            problems["vanished"] += [label(*key) for key in kept - now]
            for kind, items in problems.items():
                if items:
                    faults.append(f"{name}: {len(items)} {kind}")
                    faults += [f"    {i}" for i in items[:SHOWN]]
                    if len(items) > SHOWN:
                        faults.append(f"    ... and {len(items) - SHOWN} more")
    return faults


def language_of(ts_path):
    return os.path.basename(ts_path)[len("sorvanta_"):-len(".ts")]


def check_help_pages(root):
    faults = []
    help_dir = os.path.join(root, "docs", "help")
    wanted = sorted(n for n in os.listdir(help_dir)
                    if n.endswith(".html") or n in ("toc.txt", "keywords.txt"))
    for path in ts_files(root):
        language = language_of(path)
        folder = os.path.join(help_dir, language)
        missing = [n for n in wanted if not os.path.isfile(os.path.join(folder, n))]
        if missing:
            faults.append(f"docs/help/{language}: {len(missing)} pages missing: "
                          + " ".join(missing[:SHOWN]) + (" ..." if len(missing) > SHOWN else ""))
    return faults


def check_desktop_files(root):
    faults = []
    desktop = open(os.path.join(root, "packaging", "com.vandor.Sorvanta.desktop"),
                   encoding="utf-8").read()
    metainfo = ET.parse(os.path.join(root, "packaging", "com.vandor.Sorvanta.metainfo.xml.in"))
    lang_attr = "{http://www.w3.org/XML/1998/namespace}lang"
    component = metainfo.getroot()
    english_texts = [e for e in component.iter()
                     if e.tag in ("summary", "p", "li", "caption") and lang_attr not in e.attrib]
    for path in ts_files(root):
        language = language_of(path)
        for key in ("GenericName", "Comment", "Keywords"):
            if not re.search(rf"^{key}\[{re.escape(language)}\]=.+$", desktop, re.M):
                faults.append(f"desktop entry: no {key}[{language}]")
        translated = [e for e in component.iter() if e.get(lang_attr) == language]
        for tag in ("summary", "p", "li", "caption"):
            have = sum(1 for e in translated if e.tag == tag)
            need = sum(1 for e in english_texts if e.tag == tag)
            if have != need:
                faults.append(f"metainfo: {have} of {need} <{tag} xml:lang=\"{language}\">")
    return faults


def check_placeholders(root):
    faults = []
    for path in ts_files(root):
        name = os.path.basename(path)
        for c, s, k, tr, m in messages(path):
            if tr is None or tr.get("type") in ("vanished", "obsolete"):
                continue
            # A printf format: the engine's numbered strings and any text whose
            # English holds a conversion (elsewhere a lone "%" is just a sign).
            printf = c == "NumberedStrings" or bool(printf_of(s))
            for text in translations_of(tr):
                if not text:
                    continue
                if printf and printf_of(text) != printf_of(s):
                    faults.append(f"{name}: {label(c, s, k)}: printf {printf_of(s)} "
                                  f"became {printf_of(text)}")
                # A plural's forms may leave out %n, never an argument.
                wanted = [a for a in qt_args_of(s)]
                got = qt_args_of(text)
                if got != wanted:
                    faults.append(f"{name}: {label(c, s, k)}: arguments %{wanted} became %{got}")
                if m.get("numerus") == "yes" and "%n" in s and "%n" not in text and \
                        len(translations_of(tr)) == 1:
                    faults.append(f"{name}: {label(c, s, k)}: the count %n is missing")
    return faults


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("complete", "placeholders"):
        print(__doc__)
        return 2
    root = sys.argv[2]
    lupdate = sys.argv[3] if len(sys.argv) > 3 else ""
    if sys.argv[1] == "complete":
        faults = check_complete(root, lupdate) + check_help_pages(root) + check_desktop_files(root)
    else:
        faults = check_placeholders(root)
    for f in faults:
        print(f)
    if faults:
        return 1
    print(f"{len(ts_files(root))} translation files: {sys.argv[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
