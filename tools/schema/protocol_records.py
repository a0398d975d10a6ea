"""Writes the wire records: one header for each, and one source file with all readers."""

from pathlib import Path

from emit import Code
from protocol_schema import Record, Value, record_header, uses_wire_int

INITIAL_VALUES = {"int": " = 0", "bool": " = false", "double": " = 0"}


def is_nested(value: Value) -> bool:
    return bool(value.record) and not value.is_list


def member(value: Value) -> str:
    initial = f" = make<{value.record}>()" if is_nested(value) else INITIAL_VALUES.get(value.cpp, "")
    return f"{value.cpp} {value.name}{initial};"


def _includes(record: Record) -> list[str]:
    includes = [record_header(record.parent or "ObjBase")]
    includes += [record_header(value.record) for value in record.fields if is_nested(value)]
    includes += [f"game/data/sheets/{row.sheet}.h" for row in record.rows]
    if any(value.element == "EntityId" for value in record.fields):
        includes.append("game/data/EntityId.h")
    if uses_wire_int(record.fields):
        includes.append("engine/base/WireInt.h")
    return includes


def _members(code: Code, record: Record) -> None:
    for value in record.fields:
        code.doc(value.line.comment)
        code.line(member(value))
    if record.rows or record.client_fields:
        code.line("", "// Not on the wire.")
    for row in record.rows:
        code.doc("Looked up after reading; empty if the sheet has no such row.")
        code.line(f"Row<{row.sheet}> {row.name};")
    for value in record.client_fields:
        code.doc(value.line.comment)
        code.line(member(value))


def _header(record: Record) -> Code:
    code = Code.header()
    code.includes(*_includes(record))
    with code.namespace("pelor"):
        for name in sorted({v.record for v in record.fields if v.record and v.is_list}):
            code.line(f"class {name};")
        code.doc(record.line.comment)
        with code.block(f"class {record.reader} : public {record.parent or 'ObjBase'}", "};"):
            code.line("public:", f"~{record.reader}() override;")
            code.line("void deserialize(ByteReader& in) override;")
            for accessor in record.display_names:
                code.doc(f"{accessor.name_field}, with the number of its server in front.")
                code.line(f"std::string {accessor.name}() const;")
            code.line()
            _members(code, record)
    return code


def _definitions(code: Code, record: Record) -> None:
    code.line(f"{record.reader}::~{record.reader}() = default;")
    with code.block(f"void {record.reader}::deserialize(ByteReader& in)"):
        if record.parent:
            code.line(f"{record.parent}::deserialize(in);")
        for value in record.fields:
            nested = is_nested(value)
            code.line(f"{value.name}->deserialize(in);" if nested else f"readValue(in, {value.name});")
        for row in record.rows:
            index = "PK" if len(row.keys) == 1 else "_".join(row.keys)
            code.line(f"{row.name} = {row.sheet}::findBy{index}({', '.join(row.keys)});")
    for accessor in record.display_names:
        with code.block(f"std::string {record.reader}::{accessor.name}() const"):
            code.line(f"return CombinedName::getPlayerName({accessor.id_field}, {accessor.name_field});")
    code.line()


def write_records(records: list[Record], output: Path) -> None:
    folder = output / "game/records"
    headers = {folder / ("base" if r.extended else "") / f"{r.reader}.h": r for r in records}
    for stale in set(folder.rglob("*.h")) - {*headers, folder / "RecordsFwd.h"}:
        stale.unlink()
    for path, record in headers.items():
        _header(record).write(path)

    declarations = Code.header()
    with declarations.namespace("pelor"):
        declarations.line(*sorted(f"class {record.name};" for record in records))
    declarations.write(folder / "RecordsFwd.h")

    readers = Code()
    readers.includes("game/data/CombinedName.h", "game/records/WireValues.h",
                     *(record_header(record.name) for record in records))
    with readers.namespace("pelor"):
        for record in records:
            _definitions(readers, record)
    readers.write(folder / "Readers.cpp")
