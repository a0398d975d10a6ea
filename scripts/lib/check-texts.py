#!/usr/bin/env python3
"""Refuses a text key that the client names and the sample world gives no words.

Such a key reaches the player as its own name ("RemainTeam" on the screen). A key counts as named
when src/ calls its accessor, `Lang::Name()` or `&Lang::Name`, or asks `Lang::textByName` for it by
a whole literal. Keys composed at run time ("CreatPlayer_" and a code) are not seen here; their
screens show nothing for a key without a text.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
NAMED = re.compile(r'\bLang::(?:textByName\("(\w+)"\)|(\w+))')
DECLARED = re.compile(r"^\s*([A-Za-z]\w*)\b")
WRITTEN = re.compile(r"^\s*([A-Za-z]\w*)\s*=")
NOT_KEYS = {"Key", "keys", "textOf", "textByName", "replaceString"}


def keys_in(folder, pattern, suffix):
    found = {}
    for path in sorted((ROOT / folder).glob(f"*.{suffix}")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if match := pattern.match(line.split("#", 1)[0] if suffix == "schema" else line):
                found.setdefault(match[1], f"{path.relative_to(ROOT)}:{number}")
    return found


def named_in_source():
    found = {}
    for path in sorted([*(ROOT / "src").rglob("*.cpp"), *(ROOT / "src").rglob("*.h")]):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for literal, accessor in NAMED.findall(line):
                name = literal or accessor
                if name not in NOT_KEYS:
                    found.setdefault(name, f"{path.relative_to(ROOT)}:{number}")
    return found


def main():
    declared = keys_in("schema/texts", DECLARED, "schema")
    written = keys_in("sample/texts", WRITTEN, "txt")
    problems = [
        f"{where}: the text key {name} has no words in sample/texts"
        for name, where in sorted(named_in_source().items(), key=lambda item: item[1])
        if name in declared and name not in written
    ]
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
