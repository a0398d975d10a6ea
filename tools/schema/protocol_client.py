"""Writes the client's side of the catalogue: requests, push binders and the bridge's emitters.

The headers hold only declarations and templates that cost nothing until they are used.
"""

from pathlib import Path

from emit import Code
from protocol_schema import Message, Protocol, Value, names, parameters, record_header, types


def _ids(name: str, messages: list[Message]) -> Code:
    code = Code.header()
    code.includes("<cstdint>")
    with code.namespace("pelor"), code.block(f"enum class {name} : std::uint16_t", "};"):
        code.line(*(f"{message.name} = {message.id}," for message in messages))
    return code


def _binders(pushes: list[Message]) -> Code:
    code = Code.header()
    code.includes("engine/base/WireInt.h", "game/records/RecordsFwd.h", "game/rpc/ClientAPIBase.h",
                  "game/rpc/PushId.h")
    with code.namespace("pelor"):
        code.doc("A pair of binders for each push. See ClientAPIBase.")
        with code.block("class ClientAPI : public ClientAPIBase", "};"):
            code.line("public:")
            for push in pushes:
                code.doc(f"({parameters(push.arguments)}) {push.line.comment}".strip())
                for binder, action in ("handle", "bind"), ("unhandle", "unbind"):
                    code.line("template <class O, class F>")
                    with code.block(f"void {binder}_{push.name}(const O& owner, F handler)"):
                        code.line(f"{action}<{types(push.arguments)}>"
                                  f"(PushId::{push.name}, owner, std::move(handler));")
    return code


def _emitters(pushes: list[Message]) -> tuple[Code, Code]:
    local = [push for push in pushes if push.local]
    header = Code.header()
    header.includes("game/rpc/ClientAPI.h")
    with header.namespace("pelor"):
        header.doc("An emitter for each push that the simulator can send. See LocalServerAPI.")
        with header.block("class LocalClientAPI : public ClientAPI", "};"):
            header.line("public:")
            header.line(*(f"void {push.name}({parameters(push.arguments)});" for push in local))
            header.line("", "protected:", "virtual void emit(PushId id, RpcValues values) = 0;")

    source = Code()
    source.includes("game/rpc/LocalClientAPI.h")
    with source.namespace("pelor"):
        for push in local:
            with source.block(f"void LocalClientAPI::{push.name}({parameters(push.arguments)})"):
                source.line(f"emit(PushId::{push.name}, RpcValues::of({names(push.arguments)}));")
    return header, source


def _requests(requests: list[Message]) -> tuple[Code, Code]:
    def signature(request: Message, scope: str = "") -> str:
        return f"RpcCall<{types(request.reply)}> {scope}{request.name}({parameters(request.arguments)})"

    header = Code.header()
    header.includes("engine/base/WireInt.h", "game/rpc/CppServerAPIBase.h", "game/rpc/RpcCall.h")
    with header.namespace("pelor"):
        header.doc("An operation for each request. See CppServerAPIBase.")
        with header.block("class CppServerAPI final : public CppServerAPIBase", "};"):
            header.line("public:", "using CppServerAPIBase::CppServerAPIBase;", "")
            for request in requests:
                header.doc(f"Replies ({names(request.reply)}). {request.line.comment}".strip())
                header.line(f"{signature(request)};")

    source = Code()
    source.includes("game/rpc/BinaryProtocolProvider.h", "game/rpc/CppServerAPI.h",
                    "game/rpc/RequestId.h")
    with source.namespace("pelor"):
        source.line("using BinaryProtocolProvider::encodeArguments;", "")
        for request in requests:
            with source.block(signature(request, "CppServerAPI::")):
                source.line(f"return send(RequestId::{request.name}, "
                            f"encodeArguments({names(request.arguments)}));")
    return header, source


def _lookup(code: Code, function: str, id_type: str, messages: list[tuple[Message, list[Value]]]):
    with code.block(f"RpcArgumentInfo {function}({id_type} id)"):
        with code.block("switch (id)"):
            for message, values in messages:
                code.line(f"case {id_type}::{message.name}: "
                          f'return {{"{message.name}", &decodeArguments<{types(values)}>}};')
        code.line("return {};")


def _decoders(protocol: Protocol) -> Code:
    replies = [(request, request.reply) for request in protocol.requests]
    pushes = [(push, push.arguments) for push in protocol.pushes]
    records = {value.record for _, values in replies + pushes for value in values if value.record}

    code = Code()
    code.includes("game/rpc/BinaryProtocolProvider.h", "game/rpc/PushId.h", "game/rpc/RequestId.h",
                  "game/rpc/RpcArgumentInfo.h", *map(record_header, records))
    with code.namespace("pelor"):
        code.line("using BinaryProtocolProvider::decodeArguments;", "")
        _lookup(code, "getCbArgInfo", "RequestId", replies)
        _lookup(code, "getFnArgInfo", "PushId", pushes)
        last = max(push.id for push in protocol.pushes)
        code.line(f"bool isInPushTable(PushId id) {{ return id <= PushId{{{last}}}; }}")
    return code


def write_client(protocol: Protocol, output: Path) -> None:
    folder = output / "game/rpc"
    _ids("RequestId", protocol.requests).write(folder / "RequestId.h")
    _ids("PushId", protocol.pushes).write(folder / "PushId.h")
    _binders(protocol.pushes).write(folder / "ClientAPI.h")
    _decoders(protocol).write(folder / "Decoders.cpp")
    for name, (header, source) in (("LocalClientAPI", _emitters(protocol.pushes)),
                                   ("CppServerAPI", _requests(protocol.requests))):
        header.write(folder / f"{name}.h")
        source.write(folder / f"{name}.cpp")
