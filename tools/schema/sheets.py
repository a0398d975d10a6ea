"""Reads and checks the sheet declarations of schema/sheets. docs/game-data.md has the grammar."""

import re
from dataclasses import dataclass, field
from pathlib import Path
from typing import Optional

from emit import Line, check_unique, read_blocks

MAX_KEY_COLUMNS = 3

HEADING = re.compile(r"sheet (\w+)")
COLUMN = re.compile(r"(int|text) +(\w+)(?: -> (\w+)(?:\.(\w+))?)?")
INDEX = re.compile(r"(key|unique|list)((?: \w+)+)")
SLOTS = re.compile(r"slots (\w+) =((?: \w+)+)")


@dataclass
class Column:
    line: Line
    is_text: bool
    name: str
    target_sheet: Optional[str]
    target_column: Optional[str]


@dataclass
class Index:
    line: Line
    kind: str
    columns: list[Column]

    @property
    def lookup(self) -> str:
        suffix = "PK" if self.kind == "key" else "_".join(column.name for column in self.columns)
        return f"findBy{suffix}"


@dataclass
class Slots:
    """Columns that can also be read by their number."""

    name: str
    columns: list[Column]


@dataclass
class Sheet:
    line: Line
    name: str
    columns: list[Column] = field(default_factory=list)
    indices: list[Index] = field(default_factory=list)
    slots: list[Slots] = field(default_factory=list)

    @property
    def class_name(self) -> str:
        return class_name(self.name)

    def column(self, name: str, line: Line) -> Column:
        for column in self.columns:
            if column.name == name:
                return column
        raise line.error(f"sheet {self.name} has no column {name}")


def class_name(sheet_name: str) -> str:
    return f"Sheet{sheet_name}Data"


def read_sheets(folder: Path) -> list[Sheet]:
    """Returns the sheets in the order of the game-data file: by name, whatever the case."""
    sheets = [_read_sheet(*block) for block in read_blocks(sorted(folder.glob("*.schema")))]
    check_unique("sheet", ((sheet.name, sheet.line) for sheet in sheets))
    by_name = {sheet.name: sheet for sheet in sheets}
    for sheet in sheets:
        for column in sheet.columns:
            if column.target_sheet:
                _resolve_reference(column, by_name)
    return sorted(sheets, key=lambda sheet: sheet.name.lower())


def _read_sheet(heading: Line, members: list[Line]) -> Sheet:
    match = HEADING.fullmatch(heading.text)
    if not match:
        raise heading.error("expected `sheet Name`")
    sheet = Sheet(heading, match[1])
    for line in members:
        _read_member(sheet, line)
    check_unique("column", ((column.name, column.line) for column in sheet.columns))
    check_unique("lookup", ((index.lookup, index.line) for index in sheet.indices))
    return sheet


def _read_member(sheet: Sheet, line: Line) -> None:
    def columns(names: str) -> list[Column]:
        return [sheet.column(name, line) for name in names.split()]

    if match := COLUMN.fullmatch(line.text):
        sheet.columns.append(Column(line, match[1] == "text", match[2], match[3], match[4]))
    elif match := INDEX.fullmatch(line.text):
        key = columns(match[2])
        if len(key) > MAX_KEY_COLUMNS:
            raise line.error(f"a key has at most {MAX_KEY_COLUMNS} columns")
        sheet.indices.append(Index(line, match[1], key))
    elif match := SLOTS.fullmatch(line.text):
        sheet.slots.append(Slots(match[1], columns(match[2])))
    else:
        raise line.error("expected `int`, `text`, `key`, `unique`, `list` or `slots`")


def _resolve_reference(column: Column, sheets: dict[str, Sheet]) -> None:
    """Checks a reference, and fills in the target's primary key where it names no column."""
    target = sheets.get(column.target_sheet)
    if not target:
        raise column.line.error(f"there is no sheet {column.target_sheet}")
    if not column.target_column:
        key = [each for index in target.indices if index.kind == "key" for each in index.columns]
        if len(key) != 1:
            raise column.line.error(f"name the column of {target.name} that is meant")
        column.target_column = key[0].name
    if column.is_text or target.column(column.target_column, column.line).is_text:
        raise column.line.error("a reference joins two int columns")
