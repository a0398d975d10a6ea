#!/usr/bin/env python3
"""Writes the seeds of corpus/: raw deflate streams that take the unpacking down each of its ways.

Run it from anywhere; it rewrites the files it names and leaves the others alone.
"""
import pathlib
import zlib

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def deflate(data, level=9, strategy=zlib.Z_DEFAULT_STRATEGY):
    packer = zlib.compressobj(level, zlib.DEFLATED, -15, 9, strategy)
    return packer.compress(data) + packer.flush()


def stored(data):
    """A stored block that is not the last."""
    return bytes([0, len(data) & 0xFF, len(data) >> 8, ~len(data) & 0xFF, ~len(data) >> 8 & 0xFF]) + data


def flushed(data, strategy):
    """Blocks that are not the last, ended on a byte."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9, strategy)
    return packer.compress(data) + packer.flush(zlib.Z_FULL_FLUSH)


def too_far_back():
    """A fixed-code block that opens with a match of 3 bytes 1 back, before there is any output."""
    bits = [1, 1, 0]  # the last block, fixed codes (the type's bits lowest first)
    bits += [0, 0, 0, 0, 0, 0, 1]  # length 3: the 7-bit code of 257, highest bit first
    bits += [0, 0, 0, 0, 0]  # distance 1
    bits += [0] * 7  # the end of the block
    bits += [0] * (-len(bits) % 8)
    return bytes(sum(bit << i for i, bit in enumerate(bits[at : at + 8])) for at in range(0, len(bits), 8))


TEXT = b"the splash picture, the splash picture and the picture of the splash " * 4
DYNAMIC = deflate(bytes(range(256)) * 2 + TEXT)

SEEDS = {
    # Fixed codes: a short text with one match.
    "fixed": deflate(b"splash splash", strategy=zlib.Z_FIXED),
    # Dynamic codes, literals of every byte value and long matches.
    "dynamic": DYNAMIC,
    # A stored block, then a fixed one, then a dynamic one.
    "three-blocks": stored(b"stored first") + flushed(TEXT[:40], zlib.Z_FIXED) + deflate(TEXT),
    # Unpacks to 200 KiB, more than one piece of output: the loop goes round several times.
    "many-pieces": deflate(bytes(200 * 1024)),
    # Ends inside a block: cut short.
    "cut-short": DYNAMIC[: len(DYNAMIC) // 2],
    # Block type 3, which does not exist: corrupt.
    "bad-block-type": bytes([0b111]),
    # A stored block whose length and its complement disagree: corrupt.
    "bad-stored-length": bytes([1, 4, 0, 0, 0]) + b"four",
    # A match that reaches back before the start of the output: corrupt.
    "distance-too-far": too_far_back(),
    # A whole stream followed by bytes that are not read.
    "trailing-bytes": deflate(b"splash") + b"after the end",
}

if __name__ == "__main__":
    CORPUS.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (CORPUS / name).write_bytes(data)
