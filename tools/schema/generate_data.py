"""Generates the sheet classes and text accessors of game/data."""

from pathlib import Path

import emit
from sheets import read_sheets
from sheets_cpp import write_sheets
from texts import read_texts, write_texts


def generate(schema: Path, output: Path) -> None:
    folder = output / "game" / "data"
    write_sheets(read_sheets(schema / "sheets"), folder)
    write_texts(read_texts(schema / "texts"), folder)


if __name__ == "__main__":
    emit.run(generate)
