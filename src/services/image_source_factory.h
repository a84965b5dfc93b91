#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

// Serves the pictures compiled into the program by name; names are compared exactly.
// shown() gives the window what it draws: pixels stored ready at the drawn size, wrapped where
// they lie, so that starting the program decodes nothing. image() gives a picture at its full
// size, decompressed when first asked for and kept.
class image_source_factory {
  public:
    image_source_factory() = default;
    image_source_factory(const image_source_factory &) = delete;
    image_source_factory &operator=(const image_source_factory &) = delete;

    // The one instance.
    static image_source_factory *instance();

    // The picture at its full size, as a pixmap; empty when there is none of that name.
    static QPixmap pixmap(const QString &name);
    // The picture as the window draws it: its shown pixels where there are some, else the full
    // size; empty when there is no picture of that name.
    static QPixmap shown(const QString &name);

    QImage image(const QString &name);

    // How many pictures have been decompressed so far.
    int decoded_count() const { return decoded_count_; }

  private:
    QHash<QString, QImage> decoded_;
    int decoded_count_ = 0;
};
