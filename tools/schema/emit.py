"""What the schema generators share: reading schema files and writing C++."""

import contextlib
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, Iterator

GENERATED_NOTE = "// Generated from schema/ by tools/schema. Do not edit."


class SchemaError(Exception):
    """A mistake in a schema file. The message starts with `file:line:`."""


@dataclass(frozen=True)
class Line:
    """One declaration of a schema file."""

    path: Path
    number: int
    indented: bool
    text: str
    comment: str

    @property
    def words(self) -> list[str]:
        return self.text.split()

    def error(self, message: str) -> SchemaError:
        return SchemaError(f"{self.path}:{self.number}: {message}")


def read_lines(path: Path) -> Iterator[Line]:
    """Yields the declarations of a file.

    `#` starts a comment. One that follows a declaration documents it and goes into the generated
    code; one on a line of its own is only for the reader of the schema.
    """
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        text, _, comment = raw.partition("#")
        if text.strip():
            yield Line(path, number, text[0].isspace(), text.strip(), comment.strip())


def read_blocks(paths: Iterable[Path]) -> list[tuple[Line, list[Line]]]:
    """Returns each unindented line of the files with the indented lines below it."""
    blocks = []
    for path in paths:
        members = None
        for line in read_lines(path):
            if not line.indented:
                members = []
                blocks.append((line, members))
            elif members is None:
                raise line.error("an indented line needs a heading above it")
            else:
                members.append(line)
    return blocks


def check_unique(what: str, declarations: Iterable[tuple[object, Line]]) -> None:
    """Raises at the second of two declarations that have the same name."""
    first = {}
    for name, line in declarations:
        if name in first:
            earlier = first[name]
            raise line.error(f"{what} {name} is already at {earlier.path}:{earlier.number}")
        first[name] = line


class Code:
    """The text of one generated C++ file, built line by line."""

    def __init__(self) -> None:
        self._lines = [GENERATED_NOTE]
        self._depth = 0

    @classmethod
    def header(cls) -> "Code":
        code = cls()
        code.line("#pragma once")
        return code

    def line(self, *texts: str) -> None:
        """Adds lines at the current indentation, or one blank line."""
        for text in texts or [""]:
            self._lines.append("  " * self._depth + text if text else "")

    def doc(self, comment: str) -> None:
        if comment:
            self.line(f"/// {comment}")

    def includes(self, *names: str) -> None:
        """Adds a group of includes: `<name>` as it stands, any other name in quotes."""
        self.line()
        for name in sorted(set(names)):
            self.line(f"#include {name}" if name.startswith("<") else f'#include "{name}"')

    @contextlib.contextmanager
    def block(self, opening: str, closing: str = "}") -> Iterator[None]:
        """Writes `opening {`, the indented body of the `with` statement, and `closing`."""
        self.line(f"{opening} {{")
        self._depth += 1
        yield
        self._depth -= 1
        self.line(closing)

    @contextlib.contextmanager
    def namespace(self, name: str = "") -> Iterator[None]:
        title = f"namespace {name}".strip()
        self.line("", f"{title} {{", "")
        yield
        self.line("", f"}}  // {title}")

    def write(self, path: Path) -> None:
        write_if_changed(path, "\n".join(self._lines) + "\n")


def write_if_changed(path: Path, text: str) -> None:
    """Leaves an unchanged file untouched, so that nothing that includes it is rebuilt."""
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def run(generate: Callable[[Path, Path], None]) -> None:
    """Runs a generator as the command `script SCHEMA_FOLDER OUTPUT_FOLDER`."""
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} SCHEMA_FOLDER OUTPUT_FOLDER")
    try:
        generate(Path(sys.argv[1]), Path(sys.argv[2]))
    except SchemaError as error:
        sys.exit(str(error))
