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
  (a `std::ranges::count`, a map's, another field's) bounds nothing of it;
- the same of a call of an accessor that a header of src/ declares to return a `WireInt`, as
  `playerVipLevel()`, and of a local of the file that holds a wire value: one declared `WireInt`,
  or a plain int initialised from such a field or call with no `count(`, `index(`, `at(`,
  `std::min`, `std::max` or `std::clamp` in its initializer. In a loop's head such a local is
  bounded by those three calls, or within a `std::min`, `std::max` or `std::clamp`; a head that
  declares the name anew has a variable of its own.

A field is known by its name only, so a sheet's column of the same name that bounds a loop is taken
for one too: such a bound, which comes with the client, goes into a local of its own. A local is
known by its name within its file. Not seen are a wire value that a plain int takes by assignment
or through another local, or that sizes something from a local, a value of a push or a reply (its
handler takes a plain int under a name of its own) and a model's member that keeps one, the range
of a range-for (a `std::views::iota` of such an int), an algorithm given such an int, and a head
that a macro hides. The reading is by brackets and semicolons, not a parser.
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


# `WireInt name(` where a header declares a function.
ACCESSOR = re.compile(r"^\s*(?:(?:static|virtual|constexpr)\s+)*WireInt\s+(\w+)\s*\(", re.M)
WIRE_LOCAL = re.compile(r"\bWireInt\s+(\w+)\s*[={;]")
PLAIN_LOCAL = re.compile(r"\b(?:int|std::int32_t)\s+(\w+)\s*=\s*([^;]*);")
BOUNDED = re.compile(r"\.\s*(?:count|index|at)\s*\(|\bstd::(?:min|max|clamp)\b")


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


def wire_accessors():
    """The functions that src/ declares to hand out a WireInt, by name."""
    return {
        name
        for folder in FOLDERS
        for path in (ROOT / folder).rglob("*.h")
        for name in ACCESSOR.findall(blank(path.read_text(encoding="utf-8")))
    }


def wire_locals(text, wire):
    """The names that `text` declares as a WireInt, or as a plain int that holds a wire value as it
    came: a field or an accessor's, without a bound said in its initializer."""
    names = set(WIRE_LOCAL.findall(text))
    for name, start in PLAIN_LOCAL.findall(text):
        if wire.search(start) and not BOUNDED.search(start):
            names.add(name)
    return names


def problems(text, unwrapped, bare, kept=None):
    """(line, problem) for each place that `text` sizes, indexes or loops by a wire value. `kept`
    finds a local that holds one, in a loop's head that neither declares it anew nor bounds it."""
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
            elif kept and any(
                not re.search(r"\b(?:int|auto|WireInt)\s+%s\b" % name, head)
                and not re.search(r"\b(?:std::(?:min|max|clamp))\s*\([^;]*\b%s\b" % name, head)
                for name in kept.findall(head)
            ):
                yield line, "a loop walks as far as a wire value kept in a local says: bound it"


def main():
    fields = integer_fields()
    every = "|".join(sorted(name for _, name in fields))
    scalars = "|".join(sorted(name for is_list, name in fields if not is_list))
    calls = "|".join(sorted(wire_accessors())) or "(?!)"
    unwrapped = re.compile(
        r"(?:\.|->)(?:%s)\b(?:\[[^\]]*\])?\.value\(\)|\b(?:%s)\(\)\.value\(\)" % (every, calls)
    )
    # A field, not a call of the same name, or an accessor's call, unless its own bound follows.
    bare = re.compile(
        r"(?:(?:\.|->)(?:%s)\b(?!\s*[(\[])|\b(?:%s)\(\))(?!\s*\.\s*(?:count|index|at)\s*\()"
        % (scalars, calls)
    )
    found = []
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            text = blank(path.read_text(encoding="utf-8"))
            names = wire_locals(text, bare)
            kept = names and re.compile(
                r"(?<![.\w>])(?:%s)\b(?!\s*(?:\(|\.\s*(?:count|index|at)\s*\())"
                % "|".join(sorted(names))
            )
            for line, problem in problems(text, unwrapped, bare, kept):
                found.append(f"{path.relative_to(ROOT)}:{line}: {problem}")
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
