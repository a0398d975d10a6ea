"""Reads schema/records, schema/requests and schema/pushes. docs/protocol.md gives their syntax."""

import re
from dataclasses import dataclass, field
from pathlib import Path

from emit import Line, check_unique, read_blocks, read_lines

SCALARS = {
    "int": "int",
    "bool": "bool",
    "real": "double",
    "text": "std::string",
    "EntityId": "EntityId",
    "Int64": "Int64",
}
SENDABLE = {"int", "text", "EntityId", "Int64", "int[]"}
# What the server sends, unlike what the client sends or keeps, may be any value.
FROM_SERVER = {"int": "WireInt"}

TYPED_NAME = re.compile(r"(\w+)(\[\]\??)? +(\w+)")
RECORD = re.compile(r"(\w+)(?: : (\w+))?( extended)?")
ROW = re.compile(r"row (\w+) (\w+)\((.+)\)")
DISPLAY_NAME = re.compile(r"name (\w+)\((\w+), (\w+)\)")
REQUEST = re.compile(r"(\d+) +(\w+)\((.*)\) -> \((.*)\)")
PUSH = re.compile(r"(\d+) +(\w+)\((.*)\)( local)?")


@dataclass(frozen=True)
class Value:
    """A field of a record, or an argument of a message."""

    element: str
    suffix: str
    name: str
    line: Line
    from_server: bool = False

    @property
    def is_list(self) -> bool:
        return bool(self.suffix)

    @property
    def record(self) -> str | None:
        return None if self.element in SCALARS else self.element

    @property
    def scalar(self) -> str:
        if self.from_server and self.element in FROM_SERVER:
            return FROM_SERVER[self.element]
        return SCALARS[self.element]

    @property
    def cpp(self) -> str:
        if not self.is_list:
            return f"Ref<{self.element}>" if self.record else self.scalar
        plain = f"RecordList<{self.record}>" if self.record else f"std::vector<{self.scalar}>"
        return f"std::optional<{plain}>" if self.suffix.endswith("?") else plain

    @property
    def parameter(self) -> str:
        by_value = not (self.is_list or self.record or self.element == "text")
        return f"{self.cpp} {self.name}" if by_value else f"const {self.cpp}& {self.name}"


@dataclass(frozen=True)
class RowLookup:
    """A field that holds the sheet row which the fields `keys` name."""

    sheet: str
    name: str
    keys: list[str]


@dataclass(frozen=True)
class DisplayName:
    """An accessor that puts the server's number in front of a name."""

    name: str
    id_field: str
    name_field: str


@dataclass
class Record:
    name: str
    parent: str | None
    extended: bool
    line: Line
    fields: list[Value] = field(default_factory=list)
    client_fields: list[Value] = field(default_factory=list)
    rows: list[RowLookup] = field(default_factory=list)
    display_names: list[DisplayName] = field(default_factory=list)

    @property
    def reader(self) -> str:
        """The generated class. A hand-written one derives from it if the record is extended."""
        return f"{self.name}Base" if self.extended else self.name


@dataclass(frozen=True)
class Message:
    """A request or a push."""

    id: int
    name: str
    arguments: list[Value]
    line: Line
    reply: list[Value] = field(default_factory=list)
    local: bool = False


@dataclass(frozen=True)
class Protocol:
    records: list[Record]
    requests: list[Message]
    pushes: list[Message]


def parameters(values: list[Value]) -> str:
    return ", ".join(value.parameter for value in values)


def names(values: list[Value]) -> str:
    return ", ".join(value.name for value in values)


def types(values: list[Value]) -> str:
    return ", ".join(value.cpp for value in values)


def record_header(name: str) -> str:
    return f"game/records/{name}.h"


def _match(pattern: re.Pattern, text: str, line: Line) -> tuple:
    match = pattern.fullmatch(text)
    if not match:
        raise line.error(f"cannot read '{text}'")
    return match.groups()


def _value(text: str, line: Line, from_server: bool = False) -> Value:
    element, suffix, name = _match(TYPED_NAME, text, line)
    return Value(element, suffix or "", name, line, from_server)


def _values(text: str, line: Line, from_server: bool = False) -> list[Value]:
    return [_value(part.strip(), line, from_server) for part in text.split(",") if part]


def uses_wire_int(values: list[Value]) -> bool:
    return any(value.scalar == "WireInt" for value in values if not value.record)


def _record(heading: Line, members: list[Line]) -> Record:
    name, parent, extended = _match(RECORD, heading.text, heading)
    record = Record(name, parent, bool(extended), heading)
    for line in members:
        keyword = line.words[0]
        if keyword == "row":
            sheet, name, keys = _match(ROW, line.text, line)
            record.rows.append(RowLookup(sheet, name, keys.split(", ")))
        elif keyword == "name":
            record.display_names.append(DisplayName(*_match(DISPLAY_NAME, line.text, line)))
        elif keyword == "client":
            record.client_fields.append(_value(line.text.removeprefix("client "), line))
        else:
            record.fields.append(_value(line.text, line, from_server=True))
    return record


def _request(line: Line) -> Message:
    number, name, arguments, reply = _match(REQUEST, line.text, line)
    request = Message(int(number), name, _values(arguments, line), line,
                      _values(reply, line, from_server=True))
    for argument in request.arguments:
        if argument.element + argument.suffix not in SENDABLE:
            raise line.error(f"a request cannot carry the type of {argument.name}")
    return request


def _push(line: Line) -> Message:
    number, name, arguments, local = _match(PUSH, line.text, line)
    return Message(int(number), name, _values(arguments, line, from_server=True), line,
                   local=bool(local))


def _check(protocol: Protocol) -> None:
    check_unique("record", ((record.name, record.line) for record in protocol.records))
    for what, messages in ("request", protocol.requests), ("push", protocol.pushes):
        check_unique(what, ((message.name, message.line) for message in messages))
        check_unique(what, ((message.id, message.line) for message in messages))

    values = [v for record in protocol.records for v in record.fields + record.client_fields]
    for value in values:
        if value.suffix.endswith("?"):
            raise value.line.error("only a value of a message can be an optional list")

    values += [v for m in protocol.requests + protocol.pushes for v in m.arguments + m.reply]
    uses = [(value.record, value.line) for value in values]
    uses += [(record.parent, record.line) for record in protocol.records]
    known = {record.name for record in protocol.records}
    for name, line in uses:
        if name and name not in known:
            raise line.error(f"there is no record {name}")


def read_protocol(schema: Path) -> Protocol:
    def files(folder: str) -> list[Path]:
        return sorted((schema / folder).glob("*.schema"))

    protocol = Protocol(
        records=[_record(*block) for block in read_blocks(files("records"))],
        requests=[_request(line) for path in files("requests") for line in read_lines(path)],
        pushes=[_push(line) for path in files("pushes") for line in read_lines(path)],
    )
    _check(protocol)
    return protocol
