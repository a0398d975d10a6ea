"""Generates the wire records and both ends of the game-server protocol."""

from pathlib import Path

import emit
from protocol_client import write_client
from protocol_records import write_records
from protocol_schema import read_protocol
from protocol_server import write_server


def generate(schema: Path, output: Path) -> None:
    protocol = read_protocol(schema)
    write_records(protocol.records, output)
    write_client(protocol, output)
    write_server(protocol, output)


if __name__ == "__main__":
    emit.run(generate)
