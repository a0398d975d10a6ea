"""Writes a header for each sheet, and one source file with all layouts and lookups."""

from pathlib import Path

from emit import Code
from sheets import Column, Index, Sheet, class_name

INDEX_KINDS = {"key": "Primary", "unique": "Unique", "list": "List"}


def write_sheets(sheets: list[Sheet], folder: Path) -> None:
    headers = {folder / "sheets" / f"{sheet.class_name}.h": sheet for sheet in sheets}
    for stale in set(folder.glob("sheets/*.h")) - headers.keys():
        stale.unlink()
    for path, sheet in headers.items():
        _header(sheet).write(path)
    _source(sheets).write(folder / "Sheets.cpp")


def _header(sheet: Sheet) -> Code:
    code = Code.header()
    code.includes("<cstdint>", "<string>", "<string_view>")
    code.includes("game/data/Row.h")
    with code.namespace("pelor"):
        code.doc(sheet.line.comment)
        with code.block(f"struct {sheet.class_name}", "};"):
            for column in sheet.columns:
                code.line(_field(column))
            code.line()
            for slots in sheet.slots:
                names = ", ".join(column.name for column in slots.columns)
                code.doc(f"Slots count from 1: {names}. Any other slot throws.")
                code.line(f"std::int32_t {slots.name}(int slot) const;", "")
            code.line(f"static Rows<{sheet.class_name}> getDatas();")
            for index in sheet.indices:
                code.line(f"static {_result(sheet, index)} {_signature(index)};")
            code.line()
            code.line(f'static constexpr std::string_view sheetName = "{sheet.class_name}";')
    return code


def _field(column: Column) -> str:
    field = f"std::string {column.name};" if column.is_text else f"std::int32_t {column.name} = 0;"
    target = column.target_sheet and f"{class_name(column.target_sheet)}::{column.target_column}"
    comment = ": ".join(part for part in (target, column.line.comment) if part)
    return f"{field}  ///< {comment}" if comment else field


def _result(sheet: Sheet, index: Index) -> str:
    return f"{'Rows' if index.kind == 'list' else 'Row'}<{sheet.class_name}>"


def _signature(index: Index) -> str:
    parameters = (
        f"{'std::string_view' if column.is_text else 'std::int32_t'} {column.name}"
        for column in index.columns
    )
    return f"{index.lookup}({', '.join(parameters)})"


def _source(sheets: list[Sheet]) -> Code:
    code = Code()
    code.includes("game/data/Sheet.h", "game/data/SheetLayout.h", "game/data/TableConfig.h")
    code.includes(*(f"game/data/sheets/{sheet.class_name}.h" for sheet in sheets))
    with code.namespace("pelor"):
        with code.namespace():
            for sheet in sheets:
                _write_tables(code, sheet)
            with code.block("constexpr SheetLayout layouts[] =", "};"):
                for sheet in sheets:
                    indices = f"indicesOf{sheet.name}" if sheet.indices else "{}"
                    code.line(
                        f"SheetLayout::of<{sheet.class_name}>(columnsOf{sheet.name}, {indices}),"
                    )
        code.line("", "std::span<const SheetLayout> sheetLayouts() { return layouts; }")
        for block, sheet in enumerate(sheets):
            _write_functions(code, sheet, block)
    return code


def _write_tables(code: Code, sheet: Sheet) -> None:
    with code.block(f"constexpr ColumnLayout columnsOf{sheet.name}[] =", "};"):
        for column in sheet.columns:
            parts = [
                f'"{column.name}"',
                "ColumnType::Text" if column.is_text else "ColumnType::Int",
                f"offsetof({sheet.class_name}, {column.name})",
            ]
            if column.target_sheet:
                parts += [f'"{class_name(column.target_sheet)}"', f'"{column.target_column}"']
            code.line(f"{{{', '.join(parts)}}},")
    if sheet.indices:
        with code.block(f"constexpr IndexLayout indicesOf{sheet.name}[] =", "};"):
            for index in sheet.indices:
                key = ", ".join(
                    f"&columnsOf{sheet.name}[{sheet.columns.index(column)}]"
                    for column in index.columns
                )
                kind = INDEX_KINDS[index.kind]
                code.line(f"{{IndexKind::{kind}, {len(index.columns)}, {{{key}}}}},")
    code.line()


def _write_functions(code: Code, sheet: Sheet, block: int) -> None:
    name = sheet.class_name
    table = f"TableConfig::sheet({block})"
    code.line()
    with code.block(f"Rows<{name}> {name}::getDatas()"):
        code.line(f"return Rows<{name}>({table}.rows());")
    for number, index in enumerate(sheet.indices):
        result = _result(sheet, index)
        arguments = f"{number}, {{{', '.join(column.name for column in index.columns)}}}"
        with code.block(f"{result} {name}::{_signature(index)}"):
            if index.kind == "list":
                code.line(f"return {result}({table}.findAll({arguments}));")
            else:
                code.line(f"return {result}(static_cast<const {name}*>({table}.find({arguments})));")
    for slots in sheet.slots:
        with code.block(f"std::int32_t {name}::{slots.name}(int slot) const"):
            values = ", ".join(column.name for column in slots.columns)
            code.line(f"return valueOfSlot(sheetName, slot, {{{values}}});")
