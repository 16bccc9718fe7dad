#!/usr/bin/env python3
"""Writes a small uncompressed AVI clip without a sound track: a bar that sweeps across a
coloured background, for the media viewer's tests and the gallery.

    make-clip.py OUTPUT [--width W] [--height H] [--frames N] [--fps F]
"""
import argparse
import struct


def chunk(fourcc, data):
    padding = b"\0" if len(data) % 2 else b""
    return fourcc + struct.pack("<I", len(data)) + data + padding


def riff_list(kind, fourcc, data):
    return kind + struct.pack("<I", len(data) + 4) + fourcc + data


def frame(width, height, index, frames):
    """One bottom-up BGR frame; rows padded to four bytes."""
    stride = (width * 3 + 3) & ~3
    bar_left = (width * index) // frames
    bar_width = max(1, width // 8)
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            if bar_left <= x < bar_left + bar_width:
                row += bytes((0x80, 0xe3, 0xfb))  # pale yellow
            else:
                shade = 0x40 + (0x80 * y) // max(1, height - 1)
                row += bytes((shade, 0x50, 0x2c))  # blue fading down
        row += b"\0" * (stride - len(row))
        rows.append(bytes(row))
    return b"".join(reversed(rows))


def avi(width, height, frames, fps):
    frame_size = ((width * 3 + 3) & ~3) * height
    microseconds = 1000000 // fps

    avih = struct.pack("<IIIIIIIIII4I", microseconds, frame_size * fps, 0, 0x10, frames, 0, 1,
                       frame_size, width, height, 0, 0, 0, 0)
    strh = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"DIB ", 0, 0, 0, 0, 1, fps, 0, frames,
                       frame_size, 0xffffffff, 0, 0, 0, width, height)
    strf = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, frame_size, 0, 0, 0, 0)
    header = riff_list(b"LIST", b"hdrl",
                       chunk(b"avih", avih)
                       + riff_list(b"LIST", b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))

    movi_data = b""
    index = b""
    for i in range(frames):
        offset = len(movi_data) + 4  # from the "movi" fourcc
        movi_data += chunk(b"00db", frame(width, height, i, frames))
        index += struct.pack("<4sIII", b"00db", 0x10, offset, frame_size)
    body = header + riff_list(b"LIST", b"movi", movi_data) + chunk(b"idx1", index)
    return riff_list(b"RIFF", b"AVI ", body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--width", type=int, default=32)
    parser.add_argument("--height", type=int, default=24)
    parser.add_argument("--frames", type=int, default=10)
    parser.add_argument("--fps", type=int, default=5)
    args = parser.parse_args()
    with open(args.output, "wb") as out:
        out.write(avi(args.width, args.height, args.frames, args.fps))


if __name__ == "__main__":
    main()
