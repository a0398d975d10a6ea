"""Reads the text keys of schema/texts and writes their accessors."""

import re
from dataclasses import dataclass
from pathlib import Path

from emit import Code, Line, check_unique, read_lines

DECLARATION = re.compile(r'([A-Za-z]\w*)(?: = "([^"\\]+)")?')


@dataclass
class Text:
    line: Line
    name: str
    key: str


def read_texts(folder: Path) -> list[Text]:
    """Returns the texts sorted by name, as `Lang::keys` promises."""
    texts = [_read_text(line) for path in folder.glob("*.schema") for line in read_lines(path)]
    check_unique("text", ((text.name.lower(), text.line) for text in texts))
    return sorted(texts, key=lambda text: text.name)


def _read_text(line: Line) -> Text:
    match = DECLARATION.fullmatch(line.text)
    if not match:
        raise line.error('expected `Name` or `Name = "key"`')
    return Text(line, match[1], match[2] or match[1])


def write_texts(texts: list[Text], folder: Path) -> None:
    _header(texts).write(folder / "LangAccessors.h")
    _source(texts).write(folder / "LangAccessors.cpp")


def _header(texts: list[Text]) -> Code:
    code = Code.header()
    code.includes("<string>")
    with code.namespace("pelor::Lang"):
        for text in texts:
            code.doc(text.line.comment)
            code.line(f"std::string {text.name}();")
    return code


def _source(texts: list[Text]) -> Code:
    code = Code()
    code.includes("game/data/Lang.h")
    with code.namespace("pelor::Lang"):
        with code.block("constexpr Key allKeys[] =", "};"):
            for text in texts:
                code.line(f'{{"{text.name}", "{text.key}"}},')
        code.line("", "std::span<const Key> keys() { return allKeys; }", "")
        for number, text in enumerate(texts):
            code.line(f"std::string {text.name}() {{ return textOf(allKeys[{number}]); }}")
    return code
