#include "display_file.h"

#include "data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <sys/stat.h>

namespace display_file {

namespace {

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
    if (!data_folder::ordinary_or_absent(name, reason))
        return false;
    QSaveFile file(name);
    // Unbuffered: each write reaches the system at once, which says why it stops.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    if (!data_folder::write_all(file, bytes, reason)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit() || file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    return true;
}

Stamp stamp_of(const struct stat &status) {
    Stamp stamp;
    stamp.exists = true;
    stamp.size = status.st_size;
    stamp.modified_ns = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.inode = status.st_ino;
    return stamp;
}

Stamp stamp_of(const QFile &file) {
    struct stat status {};
    return ::fstat(file.handle(), &status) == 0 ? stamp_of(status) : Stamp{};
}

QString normalised(const QByteArray &bytes) {
    QString text = decoded(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

Stamp stamp() {
    struct stat status {};
    if (::lstat(QFile::encodeName(file_name()).constData(), &status) != 0)
        return {};
    return stamp_of(status);
}

bool read_whole(QString &text, QString &reason) {
    QFile file(file_name());
    if (!data_folder::present(file.fileName())) {
        text.clear();
        return true;
    }
    if (!data_folder::open_ordinary_for_reading(file, reason))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    text = normalised(bytes);
    return true;
}

QString merged(const QString &on_disk, const QString &restored, const QString &shown) {
    const QStringList restored_lines = restored.split(QLatin1Char('\n'));
    const QStringList shown_lines = shown.split(QLatin1Char('\n'));
    qsizetype shared = 0;
    while (shared < restored_lines.size() && shared < shown_lines.size() &&
           restored_lines[shared] == shown_lines[shared])
        ++shared;
    // An empty restored text shares no line: everything shown was added.
    if (restored.isEmpty())
        shared = 0;
    QStringList added = shown_lines.mid(shared);
    while (!added.isEmpty() && added.first().isEmpty())
        added.removeFirst();
    if (added.isEmpty())
        return on_disk;
    QString text = on_disk;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text + added.join(QLatin1Char('\n'));
}

void remove_leftovers() {
    QDir folder = QDir::current();
    const QDateTime a_minute_ago = QDateTime::currentDateTime().addSecs(-60);
    for (const QString &final_name : {file_name(), old_copy_name()}) {
        // QSaveFile's temporary names: the final name and six more characters.
        const QFileInfoList found = folder.entryInfoList({final_name + QStringLiteral(".??????")},
                                                         QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &file : found) {
            QString reason;
            if (!file.isSymLink() && file.lastModified() < a_minute_ago &&
                data_folder::ordinary_or_absent(file.fileName(), reason))
                folder.remove(file.fileName());
        }
    }
}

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
    if (!data_folder::present(file.fileName()))
        return loaded;
    loaded.exists = true;
    if (!data_folder::open_ordinary_for_reading(file, loaded.reason)) {
        loaded.readable = false;
        return loaded;
    }
    loaded.stamp = stamp_of(file);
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
    const QString text = normalised(bytes);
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
        if (!data_folder::open_ordinary_for_reading(file, reason))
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
