"""Writes the opposite direction, for the sandbox and the tests: what a server reads and writes."""

from pathlib import Path

from emit import Code
from protocol_records import is_nested, member
from protocol_schema import Message, Protocol, Record, names, parameters, record_header

NAMESPACE = "pelor::server"
FOLDER = "tools/protocol"


def _record_writers(records: list[Record]) -> tuple[Code, Code]:
    def signature(record: Record) -> str:
        return f"void writeFields(ByteWriter& out, const {record.name}& record)"

    header = Code.header()
    header.includes("engine/base/ByteWriter.h", "game/records/RecordsFwd.h")
    with header.namespace(NAMESPACE):
        header.line(*(f"{signature(record)};" for record in records))

    source = Code()
    source.includes(f"{FOLDER}/ValueWriters.h", *(record_header(r.name) for r in records))
    with source.namespace(NAMESPACE):
        for record in records:
            with source.block(signature(record)):
                if record.parent:
                    source.line(f"writeFields(out, static_cast<const {record.parent}&>(record));")
                for value in record.fields:
                    write = "writeFields(out, *" if is_nested(value) else "writeValue(out, "
                    source.line(f"{write}record.{value.name});")
    return header, source


def _push_sender(pushes: list[Message]) -> tuple[Code, Code]:
    header = Code.header()
    header.includes("engine/base/WireInt.h", "game/records/RecordsFwd.h", "game/rpc/RpcValues.h",
                    f"{FOLDER}/Outbox.h")
    with header.namespace(NAMESPACE):
        header.doc("An operation for each push.")
        with header.block("class PushSender", "};"):
            header.line("public:", "explicit PushSender(Outbox outbox) : outbox_(std::move(outbox)) {}")
            header.line(*(f"void {push.name}({parameters(push.arguments)}) const;" for push in pushes))
            header.line("", "private:", "Outbox outbox_;")

    source = Code()
    source.includes("game/rpc/PushId.h", f"{FOLDER}/PushSender.h", f"{FOLDER}/ValueWriters.h")
    with source.namespace(NAMESPACE):
        for push in pushes:
            with source.block(f"void PushSender::{push.name}({parameters(push.arguments)}) const"):
                source.line(f"outbox_.push(PushId::{push.name}, encodeValues({names(push.arguments)}));")
    return header, source


def _requests(requests: list[Message]) -> tuple[Code, Code]:
    header = Code.header()
    header.includes("engine/base/WireInt.h", "game/records/RecordsFwd.h", "game/rpc/RequestId.h",
                    "game/rpc/RpcValues.h", f"{FOLDER}/Request.h")
    with header.namespace(f"{NAMESPACE}::request"):
        for request in requests:
            header.doc(request.line.comment)
            with header.block(f"struct {request.name} : Request", "};"):
                header.line(f"static constexpr RequestId kId = RequestId::{request.name};",
                            f"explicit {request.name}(const Request& request);",
                            f"void reply({parameters(request.reply)}) const;",
                            *map(member, request.arguments))

    source = Code()
    source.includes(f"{FOLDER}/Requests.h", f"{FOLDER}/ValueWriters.h")
    with source.namespace(f"{NAMESPACE}::request"):
        for request in requests:
            name = request.name
            with source.block(f"{name}::{name}(const Request& request) : Request(request)"):
                source.line(f"readArguments({names(request.arguments)});")
            with source.block(f"void {name}::reply({parameters(request.reply)}) const"):
                source.line(f"replyBlock(encodeValues({names(request.reply)}));")
    return header, source


def _arbitrary(protocol: Protocol) -> tuple[Code, Code]:
    """What a hostile server sends: every push, with values that an ArbitraryValues makes up."""

    def signature(record: Record) -> str:
        return f"void fillFields(ArbitraryValues& values, {record.name}& record)"

    header = Code.header()
    header.includes("<span>", "<string_view>", "game/records/RecordsFwd.h", "game/rpc/PushId.h",
                    "game/rpc/RequestId.h", f"{FOLDER}/Outbox.h")
    with header.namespace(NAMESPACE):
        header.line("class ArbitraryValues;", "")
        header.doc("A push of the schema, and how to send it with arbitrary values.")
        with header.block("struct ArbitraryPush", "};"):
            header.line("PushId id;", "std::string_view name;",
                        "void (*send)(const Outbox& outbox, ArbitraryValues& values);")
        header.doc("Every push that the schema declares, in its order.")
        header.line("std::span<const ArbitraryPush> arbitraryPushes();")
        header.doc("Whether the reply to `id` begins with a result code, which can refuse it.")
        header.line("bool repliesWithResult(RequestId id);", "")
        header.doc("Each gives every field that is on the wire a value of its own.")
        header.line(*(f"{signature(record)};" for record in protocol.records))

    source = Code()
    source.includes("<array>", f"{FOLDER}/ArbitraryPushes.h", f"{FOLDER}/ArbitraryValues.h",
                    *(record_header(r.name) for r in protocol.records))
    with source.namespace(NAMESPACE):
        for record in protocol.records:
            with source.block(signature(record)):
                if record.parent:
                    source.line(f"fillFields(values, static_cast<{record.parent}&>(record));")
                for value in record.fields:
                    if is_nested(value):
                        source.line(f"fillFields(values, *record.{value.name});")
                    else:
                        source.line(f"values.fill(record.{value.name});")
                if not record.parent and not record.fields:
                    source.line("static_cast<void>(values);", "static_cast<void>(record);")
        with source.namespace(""):
            source.line("constexpr auto pushes = std::to_array<ArbitraryPush>({")
            for push in protocol.pushes:
                kinds = ", ".join([f"PushId::{push.name}", *(v.cpp for v in push.arguments)])
                source.line(f'    {{PushId::{push.name}, "{push.name}", &sendArbitrary<{kinds}>}},')
            source.line("});")
        with source.block("std::span<const ArbitraryPush> arbitraryPushes()"):
            source.line("return pushes;")
        with source.block("bool repliesWithResult(RequestId id)"):
            with source.block("switch (id)"):
                for request in protocol.requests:
                    if request.reply and request.reply[0].name == "result":
                        source.line(f"case RequestId::{request.name}:")
                source.line("  return true;", "default:", "  return false;")
    return header, source


def write_server(protocol: Protocol, output: Path) -> None:
    for name, (header, source) in (("RecordWriters", _record_writers(protocol.records)),
                                   ("PushSender", _push_sender(protocol.pushes)),
                                   ("Requests", _requests(protocol.requests)),
                                   ("ArbitraryPushes", _arbitrary(protocol))):
        header.write(output / FOLDER / f"{name}.h")
        source.write(output / FOLDER / f"{name}.cpp")
