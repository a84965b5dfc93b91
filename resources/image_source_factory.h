#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

// Serves the pictures compiled into the program by name. A picture is decompressed at its first
// lookup and kept; names are compared exactly.
class image_source_factory {
  public:
    // The one instance, registered while the program starts.
    static image_source_factory *instance();

    // The picture as a pixmap; empty when there is none of that name.
    static QPixmap pixmap(const QString &name);

    QImage image(const QString &name);

    // How many pictures have been decompressed so far.
    int decoded_count() const { return decoded_count_; }

  private:
    QHash<QString, QImage> decoded_;
    int decoded_count_ = 0;
};
