#include "resources/image_source_factory.h"

#include "resources/embedded_images.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

image_source_factory *registered = nullptr;

// Registered before main() runs and removed after it returns.
struct registration {
    registration() {
        if (!registered)
            registered = new image_source_factory;
    }
    ~registration() {
        delete registered;
        registered = nullptr;
    }
} const register_at_start;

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
    // pixmap copies nothing more. By hand: QImage::convertTo hands large images to Qt's thread
    // pool, which is gone when a program ends while this thread still decodes a picture it never
    // showed, and the program would then hang on its way out.
    if (entry.alpha) {
        auto *pixel = reinterpret_cast<QRgb *>(picture.bits());
        for (const QRgb *end = pixel + qsizetype(entry.width) * entry.height; pixel != end; ++pixel)
            *pixel = qPremultiply(*pixel);
        picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return picture;
}

} // namespace

image_source_factory::image_source_factory() {
    std::vector<const embedded_image *> entries;
    for (const embedded_image *entry = embedded_images; entry->data; ++entry)
        entries.push_back(entry);
    results_.resize(entries.size());
    for (std::promise<QImage> &result : results_)
        pictures_.push_back(result.get_future().share());
    claimed_ = std::make_unique<std::atomic<bool>[]>(entries.size());
    // The window icon and the smaller pictures first: the window asks for them first. A
    // language's own pictures ("_de") last.
    const auto in_a_language = [&entries](std::size_t index) {
        return std::strchr(entries[index]->name, '_') != nullptr;
    };
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (in_a_language(a) != in_a_language(b))
            return in_a_language(b);
        return qint64(entries[a]->width) * entries[a]->height <
               qint64(entries[b]->width) * entries[b]->height;
    });
    worker_ = std::thread([this, entries, order] {
        for (std::size_t index : order) {
            if (claimed_[index].exchange(true))
                continue;
            // A program that ends at once (--help) does not wait for pictures it never shows.
            results_[index].set_value(stopping_ ? QImage() : decompress(*entries[index]));
        }
    });
}

image_source_factory::~image_source_factory() {
    stopping_ = true;
    if (worker_.joinable())
        worker_.join();
}

image_source_factory *image_source_factory::instance() {
    if (!registered)
        registered = new image_source_factory;
    return registered;
}

QPixmap image_source_factory::pixmap(const QString &name) {
    const QImage picture = instance()->image(name);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

QImage image_source_factory::image(const QString &name) {
    const auto known = decoded_.constFind(name);
    if (known != decoded_.constEnd())
        return *known;
    std::size_t index = 0;
    for (const embedded_image *entry = embedded_images; entry->data && !name.isNull();
         ++entry, ++index) {
        if (name != QString::fromUtf8(entry->name))
            continue;
        if (!claimed_[index].exchange(true))
            results_[index].set_value(decompress(*entry));
        const QImage picture = pictures_[index].get();
        if (!picture.isNull()) {
            ++decoded_count_;
            decoded_.insert(name, picture);
        }
        return picture;
    }
    return QImage();
}
