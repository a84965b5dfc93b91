#pragma once

// The pictures compiled into the program. Each entry's pixels are ARGB32 rows, compressed as a
// 4-byte big-endian byte count followed by a zlib stream. The table ends with an entry without
// pixel data.
struct embedded_image {
    int width;
    int height;
    int depth;
    const unsigned char *data;
    int compressed_length;
    int colour_count;
    const unsigned int *colour_table;
    bool alpha;
    const char *name;
};

extern const embedded_image embedded_images[];
