#include "display_file.h"

#include "data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

#include <sys/stat.h>

namespace display_file {

namespace {

// A file saved as UTF-16 or UTF-32 by another editor says so in its first bytes.
std::optional<QStringConverter::Encoding> wide_encoding(const QByteArray &start) {
    if (start.startsWith(QByteArray("\xff\xfe\x00\x00", 4)))
        return QStringConverter::Utf32LE;
    if (start.startsWith(QByteArray("\x00\x00\xfe\xff", 4)))
        return QStringConverter::Utf32BE;
    if (start.startsWith("\xff\xfe"))
        return QStringConverter::Utf16LE;
    if (start.startsWith("\xfe\xff"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

int unit_bytes(QStringConverter::Encoding encoding) {
    return encoding == QStringConverter::Utf32LE || encoding == QStringConverter::Utf32BE ? 4 : 2;
}

} // namespace

// UTF-16 or UTF-32 where a byte-order mark says so. Otherwise UTF-8 where the bytes are; each
// byte that is not part of a UTF-8 sequence is read as Latin-1, so a file of UTF-8 with one
// stray byte keeps its "°" and "²", and no byte is lost.
QString decoded(const QByteArray &bytes) {
    if (const std::optional<QStringConverter::Encoding> wide = wide_encoding(bytes)) {
        QStringDecoder decoder(*wide);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString whole = utf8(bytes);
    if (!utf8.hasError())
        return whole;
    QString text;
    text.reserve(bytes.size());
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        qsizetype length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            code = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            code = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            code = lead & 0x07;
        }
        bool valid = length > 0 && i + length <= size;
        for (qsizetype k = 1; valid && k < length; ++k) {
            valid = (data[i + k] & 0xc0) == 0x80;
            code = (code << 6) | (data[i + k] & 0x3f);
        }
        // No overlong forms, surrogates or code points past U+10FFFF.
        if (valid && ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
                      (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff))
            valid = false;
        if (!valid) {
            text += QChar(char16_t(lead)); // the byte as Latin-1
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            text += QChar::highSurrogate(code);
            text += QChar::lowSurrogate(code);
        } else {
            text += QChar(char16_t(code));
        }
        i += length;
    }
    return text;
}

namespace {

bool save_bytes(const QString &name, const QByteArray &bytes, QString &reason) {
    return data_folder::replace_file(name, bytes, reason);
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

} // namespace

Stamp stamp() {
    struct stat status {};
    if (::lstat(QFile::encodeName(file_name()).constData(), &status) != 0)
        return {};
    return stamp_of(status);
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
    data_folder::remove_save_leftovers();
}

QString lock_name() {
    return QStringLiteral("data.txt.lock");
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
    // A character takes at most 4 bytes: this many bytes hold the newest characters.
    constexpr qint64 tail_bytes = qint64(max_characters) * 4;
    const qint64 size = file.size();
    const bool large = size > tail_bytes;
    const std::optional<QStringConverter::Encoding> wide = wide_encoding(file.peek(4));
    // A wide file's tail begins at a whole code unit, counted from its start.
    qint64 tail_start = size - tail_bytes;
    if (wide)
        tail_start += (unit_bytes(*wide) - tail_start % unit_bytes(*wide)) % unit_bytes(*wide);
    if (large && !file.seek(tail_start)) {
        loaded.readable = false;
        return loaded;
    }
    QByteArray bytes = file.read(large ? size - tail_start : size);
    if (file.error() != QFileDevice::NoError) {
        loaded.readable = false;
        loaded.reason = file.errorString();
        return loaded;
    }
    QString text;
    if (large && wide) {
        // A wide file's tail has no mark of its own: read in the encoding its start gave.
        QStringDecoder decoder(*wide, QStringConverter::Flag::Stateless);
        text = decoder(bytes);
    } else {
        // A tail may begin inside a UTF-8 character: its continuation bytes go.
        if (large) {
            qsizetype skip = 0;
            while (skip < 3 && skip < bytes.size() && (uchar(bytes[skip]) & 0xc0) == 0x80)
                ++skip;
            bytes.remove(0, skip);
        }
        text = decoded(bytes);
    }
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
    QFile source(file_name());
    if (with_file && !data_folder::open_ordinary_for_reading(source, reason))
        return false;
    // A file in UTF-16 or UTF-32 is kept in UTF-8 with the rest: the copy is one encoding.
    if (with_file && wide_encoding(source.peek(4))) {
        const QByteArray bytes = source.readAll();
        if (source.error() != QFileDevice::NoError) {
            reason = source.errorString();
            return false;
        }
        QString text = decoded(bytes);
        if (!older_lines.isEmpty() && !text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        const QByteArray whole = (text + older_lines).toUtf8();
        return data_folder::replace_file(
            old_copy_name(),
            [&whole](QFileDevice &copy, QString &why) {
                return data_folder::write_all(copy, whole, why);
            },
            reason);
    }
    const auto write = [&](QFileDevice &copy, QString &why) {
        // Copied in parts: a file of any size is kept byte for byte without being held whole.
        bool ends_with_line_break = true;
        while (with_file && !source.atEnd()) {
            const QByteArray part = source.read(1 << 20);
            if (source.error() != QFileDevice::NoError) {
                why = source.errorString();
                return false;
            }
            if (part.isEmpty())
                break;
            if (!data_folder::write_all(copy, part, why))
                return false;
            ends_with_line_break = part.endsWith('\n');
        }
        if (older_lines.isEmpty())
            return true;
        QByteArray older = older_lines.toUtf8();
        if (with_file && source.size() > 0 && !ends_with_line_break)
            older.prepend('\n');
        return data_folder::write_all(copy, older, why);
    };
    return data_folder::replace_file(old_copy_name(), write, reason);
}

} // namespace display_file
