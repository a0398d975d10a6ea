"""A mistake in a sheet's declaration stops the generator, with the place where it stands."""

import tempfile
import unittest
from pathlib import Path

from emit import SchemaError
from sheets import read_sheets

MISTAKES = {
    "sheet A\n  float X": "2: expected `int`",
    "sheet A\n  int X\n  text X": "3: column X is already at",
    "sheet A\n  int X\n  key Y": "3: sheet A has no column Y",
    "sheet A\n  int X\n  unique X\n  list X": "4: lookup findByX is already at",
    "sheet A\n  int X -> B": "2: there is no sheet B",
    "sheet A\n  int X -> A": "2: name the column of A",
    "sheet A\n  text X\n  int Y -> A.X": "3: a reference joins two int columns",
}


class SheetSchemaTest(unittest.TestCase):
    def test_mistakes_are_reported_with_their_line(self):
        for text, message in MISTAKES.items():
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                Path(folder, "a.schema").write_text(text, encoding="utf-8")
                with self.assertRaisesRegex(SchemaError, f"a.schema:{message}"):
                    read_sheets(Path(folder))


if __name__ == "__main__":
    unittest.main()
