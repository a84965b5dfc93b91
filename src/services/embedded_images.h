#pragma once

// The pictures compiled into the program. Each picture has its full-size entry, whose pixels are
// ARGB32 rows compressed as a 4-byte big-endian byte count followed by a zlib stream, and may
// have a "shown" entry of the same name: its pixels premultiplied ARGB32 rows, uncompressed, at
// the size the window draws it on a screen of twice the usual density, ready to be drawn as they
// lie in the program's read-only data. The table ends with an entry without pixel data.
struct embedded_image {
    int width;
    int height;
    int depth;
    const unsigned char *data;
    int compressed_length;
    int colour_count;
    const unsigned int *colour_table;
    bool alpha;
    bool shown; // uncompressed premultiplied pixels at the drawn size; compressed_length bytes
    const char *name;
};

extern const embedded_image embedded_images[];
