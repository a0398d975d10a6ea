#!/usr/bin/env python3
"""Refuses a value of the server that sizes, indexes or bounds a loop without a bound of its own.

The compiler already refuses a WireInt as a size, an index or an unsigned. What it cannot see is
the plain int that `value()` gives, and a WireInt compared in a loop's head. So, in src/ (the
sandbox and the tools make their own values), these are refused when they name an integer field
of schema/records, or an element of a list of integers:

- `record.Field.value()` inside a subscript, `at(`, `resize(`, `reserve(`, `assign(`, `insert(`,
  `substr(`, `std::vector<…>(`, `std::string(`, `std::array<…>(` or the head of a `for` or a
  `while` loop: say the bound with `count(cap)`, `index(size)` or `at(list)`;
- such a field itself (not a list) as the start or the bound of a `for` loop or in the condition
  of a `while` loop, as `i < hero->StarLevel`, unless it says its own bound there:
  `hero->StarLevel.count(cap)`, `.index(size)` or `.at(list)`. Another `count(` in the same head
  (a `std::ranges::count`, a map's, another field's) bounds nothing of it.

A field is known by its name only, so a sheet's column of the same name that bounds a loop is taken
for one too: such a bound, which comes with the client, goes into a local of its own. Not seen are a
wire value kept in a plain int that then sizes or bounds something, a value of a push or a reply
(its handler takes a plain int under a name of its own), the range of a range-for (a
`std::views::iota` of such an int), an algorithm given such an int, and a head that a macro hides.
The reading is by brackets and semicolons, not a parser.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
FOLDERS = ["src"]

COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
FIELD = re.compile(r"^\s+(?!client\b)int(\[\])?\s+(\w+)", re.M)
SIZING = re.compile(
    r"\[|\b(?:at|resize|reserve|assign|insert|substr)\s*\(|\bstd::array\s*<[^;{}]*?>\s*[({]"
    r"|\bstd::(?:vector\s*<[^;{}]*?>|string)(?:\s+\w+)?\s*[({]|\b(?:for|while)\s*\("
)


def blank(text):
    """Comments and literals as spaces, so that their brackets and words count for nothing."""
    return COMMENT_OR_TEXT.sub(lambda m: re.sub(r"[^\n]", " ", m.group()), text)


def integer_fields():
    """(is a list, name) of each integer that a record carries on the wire."""
    return {
        (bool(is_list), name)
        for path in (ROOT / "schema" / "records").glob("*.schema")
        for is_list, name in FIELD.findall(path.read_text(encoding="utf-8"))
    }


def closing(text, start):
    """The index just after the bracket that closes the one at `start`, within its statement."""
    depth = 0
    for index in range(start, len(text)):
        char = text[index]
        if char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
            if depth == 0:
                return index + 1
        elif char == ";" and text[start] != "(":
            break
    return len(text)


def problems(text, unwrapped, bare):
    """(line, problem) for each place that `text` sizes, indexes or loops by a wire value."""
    for found in SIZING.finditer(text):
        bracket = found.end() - 1
        inside = text[bracket : closing(text, bracket)]
        loop = found.group().split("(")[0].strip()
        if loop == "for" and inside.count(";") < 2:
            continue  # A range walks what it is given.
        line = text.count("\n", 0, found.start()) + 1
        if unwrapped.search(inside):
            yield line, "a wire value's value() sizes, indexes or bounds: give it count, index or at"
        elif loop in ("for", "while"):
            head = inside.rsplit(";", 1)[0] if loop == "for" else inside
            if bare.search(head):
                yield line, "a loop walks as far as a wire value says: bound it with count(cap)"


def main():
    fields = integer_fields()
    every = "|".join(sorted(name for _, name in fields))
    scalars = "|".join(sorted(name for is_list, name in fields if not is_list))
    unwrapped = re.compile(r"(?:\.|->)(?:%s)\b(?:\[[^\]]*\])?\.value\(\)" % every)
    # A field, not a call of the same name, unless its own bound follows it.
    bare = re.compile(r"(?:\.|->)(?:%s)\b(?!\s*(?:[(\[]|\.\s*(?:count|index|at)\s*\())" % scalars)
    found = []
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            text = blank(path.read_text(encoding="utf-8"))
            for line, problem in problems(text, unwrapped, bare):
                found.append(f"{path.relative_to(ROOT)}:{line}: {problem}")
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
