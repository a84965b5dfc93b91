#include "resources/image_source_factory.h"

#include "resources/embedded_images.h"

#include <QByteArray>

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

} // namespace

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
    if (known != decoded_.constEnd() || name.isNull())
        return known != decoded_.constEnd() ? *known : QImage();
    for (const embedded_image *entry = embedded_images; entry->data; ++entry) {
        if (name != QString::fromUtf8(entry->name))
            continue;
        const QByteArray pixels = qUncompress(entry->data, entry->compressed_length);
        const qsizetype expected = qsizetype(entry->width) * entry->height * 4;
        if (pixels.size() != expected)
            return QImage();
        QImage picture(reinterpret_cast<const uchar *>(pixels.constData()), entry->width,
                       entry->height, entry->width * 4,
                       entry->alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // Own the pixels: the decompressed buffer goes away with this call.
        picture = picture.copy();
        ++decoded_count_;
        decoded_.insert(name, picture);
        return picture;
    }
    return QImage();
}
