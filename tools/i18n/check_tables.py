#!/usr/bin/env python3
"""Check the language tables in data/i18n.

Every table must be a flat JSON object of non-empty texts, all tables must hold the same keys, and
each key must use the same format placeholders ({0}, {1}, ...) in every language. The key table of
the folder's README.md must list exactly those keys with the same placeholders, so the document
cannot drift from the data.

Usage: check_tables.py [TABLE_DIR]   (default: data/i18n of this repository)
Exit status 0 when everything holds, 1 when a problem was found, 2 on a bad command line.
"""

import json
import os
import re
import sys

# The language codes the game switches by; one table each.
LANGUAGES = ("zh-CHS", "en", "fr", "de", "ru", "ja")

_README_ROW = re.compile(r"^\|\s*`(Text_(?:label|description)_[A-Za-z0-9_]+)`\s*\|(.*)\|\s*$")


class FormatError(ValueError):
    pass


def placeholders(text):
    """Indices used by a .NET-style composite format; raises FormatError on stray braces."""
    found = set()
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "{":
            if text.startswith("{{", i):
                i += 2
                continue
            end = text.find("}", i)
            if end < 0:
                raise FormatError("unclosed '{' at offset %d" % i)
            item = text[i + 1:end]
            m = re.fullmatch(r"\s*(\d+)\s*(,\s*-?\d+\s*)?(:[^{}]*)?", item)
            if not m:
                raise FormatError("bad placeholder '{%s}'" % item)
            found.add(int(m.group(1)))
            i = end + 1
        elif c == "}":
            if text.startswith("}}", i):
                i += 2
                continue
            raise FormatError("stray '}' at offset %d" % i)
        else:
            i += 1
    return frozenset(found)


def _no_duplicates(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise FormatError("duplicate key %s" % key)
        seen[key] = value
    return seen


def load_table(path, problems):
    """The table as a dict, or None after recording why it cannot be used."""
    name = os.path.basename(path)
    try:
        with open(path, encoding="utf-8") as f:
            raw = f.read()
    except OSError as e:
        problems.append("%s: cannot read: %s" % (name, e.strerror or e))
        return None
    except UnicodeDecodeError as e:
        problems.append("%s: not UTF-8 (byte %d)" % (name, e.start))
        return None
    try:
        table = json.loads(raw, object_pairs_hook=_no_duplicates)
    except json.JSONDecodeError as e:
        problems.append("%s: bad JSON at line %d column %d: %s" % (name, e.lineno, e.colno, e.msg))
        return None
    except FormatError as e:
        problems.append("%s: %s" % (name, e))
        return None
    if not isinstance(table, dict):
        problems.append("%s: top level must be an object" % name)
        return None
    usable = True
    for key, value in table.items():
        if not isinstance(value, str):
            problems.append("%s: %s: value must be a text, not %s" % (name, key, type(value).__name__))
            usable = False
        elif not value.strip():
            problems.append("%s: %s: text is empty" % (name, key))
    return table if usable else None


def readme_keys(path, problems):
    """Key -> placeholder set from the README's key table, or None when it cannot be read."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except (OSError, UnicodeDecodeError) as e:
        problems.append("README.md: cannot read: %s" % e)
        return None
    keys = {}
    for number, line in enumerate(lines, 1):
        m = _README_ROW.match(line)
        if not m:
            continue
        key = m.group(1)
        if key in keys:
            problems.append("README.md:%d: %s listed twice" % (number, key))
        cells = m.group(2).split("|")
        last = cells[-1] if cells else ""
        keys[key] = frozenset(int(d) for d in re.findall(r"\{(\d+)\}", last))
    if not keys:
        problems.append("README.md: no key table found")
        return None
    return keys


def describe(indices):
    return ", ".join("{%d}" % i for i in sorted(indices)) or "none"


def check(table_dir):
    problems = []
    tables = {}
    for code in LANGUAGES:
        path = os.path.join(table_dir, code + ".json")
        if not os.path.isfile(path):
            problems.append("%s.json: missing" % code)
            continue
        table = load_table(path, problems)
        if table is not None:
            tables[code] = table

    try:
        present = sorted(f for f in os.listdir(table_dir) if f.endswith(".json"))
    except OSError as e:
        problems.append("%s: cannot list: %s" % (table_dir, e.strerror or e))
        present = []
    for name in present:
        if name[:-len(".json")] not in LANGUAGES:
            problems.append("%s: not a supported language code" % name)

    # No language is privileged: every key of any table must be in all of them, and a key's
    # placeholders must agree across all languages, so a fault is named where it is.
    all_keys = set()
    for table in tables.values():
        all_keys |= set(table)
    for code, table in tables.items():
        for key in sorted(all_keys - set(table)):
            others = sorted(c for c, t in tables.items() if key in t)
            problems.append("%s.json: missing key %s (present in %s)" % (code, key, ", ".join(others)))

    agreed = {}
    for key in sorted(all_keys):
        marks = {}
        for code, table in tables.items():
            if key not in table:
                continue
            try:
                marks[code] = placeholders(table[key])
            except FormatError as e:
                problems.append("%s.json: %s: %s" % (code, key, e))
        variants = set(marks.values())
        if len(variants) == 1:
            agreed[key] = variants.pop()
        elif variants:
            detail = "; ".join("%s %s" % (code, describe(m)) for code, m in marks.items())
            problems.append("%s: placeholders differ between languages: %s" % (key, detail))
    if not tables:
        return problems, tables

    documented = readme_keys(os.path.join(table_dir, "README.md"), problems)
    if documented is not None:
        for key in sorted(all_keys - set(documented)):
            problems.append("README.md: key %s is not listed" % key)
        for key in sorted(set(documented) - all_keys):
            problems.append("README.md: lists %s, which no table has" % key)
        for key in sorted(all_keys & set(documented)):
            if key in agreed and documented[key] != agreed[key]:
                problems.append("README.md: %s documents %s, the tables use %s"
                                % (key, describe(documented[key]), describe(agreed[key])))
    return problems, tables


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print("usage: %s [TABLE_DIR]" % os.path.basename(argv[0]), file=sys.stderr)
        return 2
    here = os.path.dirname(os.path.abspath(__file__))
    table_dir = argv[1] if len(argv) == 2 else os.path.join(here, "..", "..", "data", "i18n")
    table_dir = os.path.normpath(table_dir)
    if not os.path.isdir(table_dir):
        print("error: %s is not a directory" % table_dir, file=sys.stderr)
        return 2
    problems, tables = check(table_dir)
    for line in problems:
        print("error: " + line, file=sys.stderr)
    if problems:
        print("%d problem(s) in %s" % (len(problems), table_dir), file=sys.stderr)
        return 1
    count = len(next(iter(tables.values()), {}))
    print("ok: %d languages, %d keys each, placeholders agree" % (len(tables), count))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
