#!/usr/bin/env python3
"""Writes small, sound enhanced and Windows metafiles as fuzzing seeds into
<folder>/emf and <folder>/wmf: shapes, texts and bitmaps (plain and
run-length compressed)."""
import os
import struct
import sys


def emf_record(kind, fields):
    return struct.pack('<II', kind, 8 + len(fields)) + fields


def emf(records):
    header_fields = struct.pack('<4i4i', 0, 0, 99, 99, 0, 0, 2646, 2646)
    header_fields += struct.pack('<IIIIHHIIIiiii', 0x464D4520, 0x10000, 0, 0, 1, 0, 0, 0, 0, 1024, 768, 320, 240)
    body = emf_record(1, header_fields) + b''.join(records) + emf_record(14, struct.pack('<III', 0, 16, 20))
    body = bytearray(body)
    struct.pack_into('<II', body, 48, len(body), len(records) + 2)
    return bytes(body)


def bitmap_info(width, height, bits, compression, size):
    colours = 1 << bits if bits <= 8 else 0
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, compression, size, 0, 0, 0, 0) + b'\0\0\xff\0' * colours


def stretch_dibits(width, height, bits, compression, data):
    info = bitmap_info(width, height, bits, compression, len(data))
    data += b'\0' * (-len(data) % 4)
    fixed = 80
    fields = struct.pack('<4i6i', 0, 0, 99, 99, 0, 0, 0, 0, width, height)
    fields += struct.pack('<IIIIIIii', fixed, len(info), fixed + len(info), len(data), 0, 0x00CC0020, 50, 50)
    return emf_record(81, fields + info + data)


def emf_text(text):
    chars = text.encode('utf-16-le')
    fields = struct.pack('<4iIff', 0, 0, 99, 99, 1, 0, 0)
    fields += struct.pack('<iiIII4iI', 10, 10, len(text), 76, 0, 0, 0, 0, 0, 0)
    return emf_record(84, fields + chars + b'\0' * (-len(chars) % 4))


def wmf_record(function, params):
    return struct.pack('<IH', (6 + len(params)) // 2, function) + params


# The records that make a graphics object: font, pen, brush, pattern brush,
# device-independent pattern brush, palette and region.
WMF_CREATIONS = {0x02FB, 0x02FA, 0x02FC, 0x01F9, 0x0142, 0x00F7, 0x06FF}


def wmf(records):
    records = records + [wmf_record(0, b'')]
    body = b''.join(records)
    place = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, 1000, 1000, 1440, 0)
    checksum = 0
    for (word,) in struct.iter_unpack('<H', place):
        checksum ^= word
    place += struct.pack('<H', checksum)
    # The header's largest record (in 16-bit words) and object count are
    # those of the records, so readers accept the seed as sound.
    largest = max(struct.unpack_from('<I', r)[0] for r in records)
    objects = sum(1 for r in records if struct.unpack_from('<H', r, 4)[0] in WMF_CREATIONS)
    header = struct.pack('<HHHIHIH', 1, 9, 0x300, (18 + len(body)) // 2, objects, largest, 0)
    return place + header + body


def main():
    folder = sys.argv[1]
    os.makedirs(os.path.join(folder, 'emf'), exist_ok=True)
    os.makedirs(os.path.join(folder, 'wmf'), exist_ok=True)
    emfs = {
        'shapes': [emf_record(43, struct.pack('<4i', 10, 10, 80, 60)), emf_record(42, struct.pack('<4i', 5, 5, 50, 50)),
                   emf_record(87, struct.pack('<4iI', 0, 0, 99, 99, 3) + struct.pack('<6h', 0, 0, 50, 90, 99, 0))],
        'text': [emf_record(82, struct.pack('<I', 1) + struct.pack('<5i8B', -12, 0, 900, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0)
                            + 'Arial'.encode('utf-16-le').ljust(64, b'\0')),
                 emf_record(37, struct.pack('<I', 1)), emf_text('Settling')],
        'bitmap': [stretch_dibits(4, 2, 24, 0, b'\xff\0\0' * 4 + b'\0\0\0\0' + b'\0\xff\0' * 4 + b'\0\0\0\0')],
        'rle8': [stretch_dibits(8, 2, 8, 1, bytes([4, 1, 4, 2, 0, 0, 8, 3, 0, 1]))],
        'rle4': [stretch_dibits(8, 2, 4, 2, bytes([8, 0x12, 0, 0, 0, 3, 0x12, 0x30, 0, 1]))],
    }
    for name, records in emfs.items():
        with open(os.path.join(folder, 'emf', name + '.emf'), 'wb') as f:
            f.write(emf(records))
    font = struct.pack('<5h8B', -200, 0, 450, 450, 400, 0, 0, 0, 0, 0, 0, 0, 0) + b'Helvetica\0'
    wmfs = {
        'shapes': [wmf_record(0x041B, struct.pack('<4h', 600, 600, 100, 100)),
                   wmf_record(0x0418, struct.pack('<4h', 900, 900, 500, 500)),
                   wmf_record(0x0325, struct.pack('<h6h', 3, 0, 0, 500, 900, 999, 0))],
        'text': [wmf_record(0x02FB, font), wmf_record(0x012D, struct.pack('<H', 0)),
                 wmf_record(0x0521, struct.pack('<h', 8) + b'Settling' + struct.pack('<hh', 300, 100)),
                 wmf_record(0x0A32, struct.pack('<hhhH', 500, 100, 4, 0) + b'Grai')],
        'bitmap': [wmf_record(0x0F43, struct.pack('<IH8h', 0x00CC0020, 0, 2, 4, 0, 0, 500, 500, 100, 100)
                              + bitmap_info(4, 2, 24, 0, 24) + b'\xff\0\0' * 4 + b'\0\xff\0' * 4)],
    }
    for name, records in wmfs.items():
        with open(os.path.join(folder, 'wmf', name + '.wmf'), 'wb') as f:
            f.write(wmf(records))


if __name__ == '__main__':
    main()
