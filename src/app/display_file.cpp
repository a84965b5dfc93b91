#include "app/display_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace display_file {

namespace {

QString not_regular_reason() {
    return QCoreApplication::translate("display_file",
                                       "It is not an ordinary file (a link, a folder or a pipe), "
                                       "so Velmora leaves it alone.");
}

// Whether the name is an ordinary file or nothing at all, without following a link: QSaveFile
// would write through a link to whatever it points at.
bool regular_or_absent(const QString &name, QString &reason) {
    struct stat status {};
    if (::lstat(QFile::encodeName(name).constData(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (S_ISREG(status.st_mode))
        return true;
    reason = not_regular_reason();
    return false;
}

// Opens an ordinary file for reading without following a link and without waiting on a pipe.
bool open_regular(QFile &file, QString &reason) {
    const int descriptor = ::open(QFile::encodeName(file.fileName()).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason =
            errno == ELOOP ? not_regular_reason() : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        reason = not_regular_reason();
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        reason = file.errorString();
        return false;
    }
    return true;
}

// UTF-8 when the bytes are; else Latin-1, which keeps every byte (saved again as UTF-8).
QString decoded(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// Writes the whole of `bytes` to `name` through a temporary file that replaces it only when
// everything is on disk. QSaveFile::commit() can report success after a buffered write failed
// (a full disk), so every step is checked here.
bool save_bytes(const QString &name, const QByteArray &bytes, QString &reason) {
    if (!regular_or_absent(name, reason))
        return false;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit() || file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace

QString file_name() {
    return QStringLiteral("data.txt");
}

QString old_copy_name() {
    return QStringLiteral("data.txt.old");
}

bool save(const QString &text, QString &reason) {
    return save_bytes(file_name(), text.toUtf8(), reason);
}

Loaded load() {
    Loaded loaded;
    QFile file(file_name());
    struct stat status {};
    if (::lstat(QFile::encodeName(file.fileName()).constData(), &status) != 0 && errno == ENOENT)
        return loaded;
    loaded.exists = true;
    if (!open_regular(file, loaded.reason)) {
        loaded.readable = false;
        return loaded;
    }
    // A UTF-8 character takes at most 4 bytes: this many bytes hold the newest characters.
    constexpr qint64 tail_bytes = qint64(max_characters) * 4;
    const qint64 size = file.size();
    const bool large = size > tail_bytes;
    if (large && !file.seek(size - tail_bytes)) {
        loaded.readable = false;
        return loaded;
    }
    QByteArray bytes = file.read(large ? tail_bytes : size);
    if (file.error() != QFileDevice::NoError) {
        loaded.readable = false;
        loaded.reason = file.errorString();
        return loaded;
    }
    // A tail may begin inside a UTF-8 character: its continuation bytes go.
    if (large) {
        qsizetype skip = 0;
        while (skip < 3 && skip < bytes.size() && (uchar(bytes[skip]) & 0xc0) == 0x80)
            ++skip;
        bytes.remove(0, skip);
    }
    QString text = decoded(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!large && text.size() <= max_characters) {
        loaded.text = text;
        return loaded;
    }
    loaded.cut = true;
    loaded.text = newest_part(text.right(max_characters + 1));
    return loaded;
}

QString newest_part(const QString &text) {
    if (text.size() <= max_characters)
        return text;
    QString part = text.right(max_characters);
    // Begin at a line start; a text without one is cut where the limit falls, past any
    // character the cut split.
    const qsizetype line_break = part.indexOf(QLatin1Char('\n'));
    if (line_break >= 0 && line_break + 1 < part.size())
        part = part.mid(line_break + 1);
    else if (!part.isEmpty() &&
             (part.front().isLowSurrogate() || part.front() == QChar::ReplacementCharacter))
        part = part.mid(1);
    return part;
}

bool keep_old_copy(bool with_file, const QString &older_lines, QString &reason) {
    QByteArray bytes;
    if (with_file) {
        QFile file(file_name());
        if (!open_regular(file, reason))
            return false;
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            reason = file.errorString();
            return false;
        }
    }
    if (!older_lines.isEmpty()) {
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += '\n';
        bytes += older_lines.toUtf8();
    }
    return save_bytes(old_copy_name(), bytes, reason);
}

} // namespace display_file
