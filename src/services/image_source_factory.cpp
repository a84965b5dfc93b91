#include "image_source_factory.h"

#include "embedded_images.h"

#include <zlib.h>

namespace {

// The pixels are a 4-byte big-endian byte count and a zlib stream of ARGB32 rows. They are
// inflated straight into the image's own rows, which QImage keeps without padding at 32 bits.
QImage decompress(const embedded_image &entry) {
    if (entry.compressed_length < 4 || entry.depth != 32)
        return QImage();
    const uchar *data = entry.data;
    const quint32 expected = (quint32(data[0]) << 24) | (quint32(data[1]) << 16) |
                             (quint32(data[2]) << 8) | quint32(data[3]);
    QImage picture(entry.width, entry.height,
                   entry.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull() || qsizetype(expected) != picture.sizeInBytes() ||
        picture.bytesPerLine() != entry.width * 4)
        return QImage();
    uLongf size = expected;
    if (uncompress(picture.bits(), &size, data + 4, uLong(entry.compressed_length - 4)) != Z_OK ||
        size != expected)
        return QImage();
    // Premultiplied once, in place, into the form the screen draws from, so that handing it to a
    // pixmap copies nothing more.
    if (entry.alpha) {
        auto *pixel = reinterpret_cast<QRgb *>(picture.bits());
        for (const QRgb *end = pixel + qsizetype(entry.width) * entry.height; pixel != end; ++pixel)
            *pixel = qPremultiply(*pixel);
        picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return picture;
}

} // namespace

image_source_factory *image_source_factory::instance() {
    static image_source_factory source;
    return &source;
}

QPixmap image_source_factory::pixmap(const QString &name) {
    const QImage picture = instance()->image(name);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

QPixmap image_source_factory::shown(const QString &name) {
    for (const embedded_image *entry = embedded_images; entry->data && !name.isNull(); ++entry) {
        if (!entry->shown || name != QString::fromUtf8(entry->name))
            continue;
        // The pixels where they lie in the program's read-only data; nothing is decoded.
        const QImage pixels(entry->data, entry->width, entry->height, entry->width * 4,
                            QImage::Format_ARGB32_Premultiplied);
        if (qsizetype(entry->compressed_length) != pixels.sizeInBytes())
            return QPixmap();
        return QPixmap::fromImage(pixels);
    }
    return pixmap(name);
}

QImage image_source_factory::image(const QString &name) {
    const auto known = decoded_.constFind(name);
    if (known != decoded_.constEnd())
        return *known;
    for (const embedded_image *entry = embedded_images; entry->data && !name.isNull(); ++entry) {
        if (entry->shown || name != QString::fromUtf8(entry->name))
            continue;
        const QImage picture = decompress(*entry);
        if (!picture.isNull()) {
            ++decoded_count_;
            decoded_.insert(name, picture);
        }
        return picture;
    }
    return QImage();
}
