"""Prints the width and height of a PNG or JPEG XL image, "W x H": the
icons appstreamcli compose caches are PNG up to AppStream 1.0 and JPEG XL
(a bare codestream) from 1.2 on, whose size file(1) does not give.
    image_size.py FILE"""
import struct
import sys

data = open(sys.argv[1], "rb").read()
if data[:8] == b"\x89PNG\r\n\x1a\n":
    width, height = struct.unpack(">II", data[16:24])
elif data[:2] == b"\xff\x0a":
    # The codestream's size header, read from its least significant bit on.
    bits = int.from_bytes(data[2:16], "little")
    position = 0

    def read(count):
        global position
        value = (bits >> position) & ((1 << count) - 1)
        position += count
        return value

    def size():
        return read((9, 13, 18, 30)[read(2)]) + 1

    small = read(1)
    height = (read(5) + 1) * 8 if small else size()
    ratio = read(3)
    if ratio == 0:
        width = (read(5) + 1) * 8 if small else size()
    else:
        numerator, denominator = ((1, 1), (12, 10), (4, 3), (3, 2), (16, 9), (5, 4), (2, 1))[ratio - 1]
        width = height * numerator // denominator
else:
    sys.exit(f"{sys.argv[1]}: neither PNG nor a JPEG XL codestream")
print(f"{width} x {height}")
