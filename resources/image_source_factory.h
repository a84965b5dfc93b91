#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

// Serves the pictures compiled into the program by name; names are compared exactly. The
// pictures are decompressed once, on a worker thread started when the source is registered
// (before main() runs), so that start-up builds the window meanwhile; a lookup waits only for
// the picture it asks for, and keeps it. The captions in other languages (english_de.png) come
// last, since a run shows one language's at most; a lookup of a picture the worker has not
// started on decodes it at once itself.
class image_source_factory {
  public:
    image_source_factory();
    ~image_source_factory();
    image_source_factory(const image_source_factory &) = delete;
    image_source_factory &operator=(const image_source_factory &) = delete;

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
    // One result per table entry, filled by the worker.
    std::vector<std::promise<QImage>> results_;
    std::vector<std::shared_future<QImage>> pictures_;
    // Whoever takes an entry first (the worker or a lookup) decodes it.
    std::unique_ptr<std::atomic<bool>[]> claimed_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};
