#include "text_settings_format.h"

#include <algorithm>

#include <QByteArray>
#include <QCoreApplication>
#include <QFileDevice>
#include <QString>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

namespace text_settings_format {

namespace {

int hex_value(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Keys and section names: Qt writes %XX and %UXXXX for characters outside [A-Za-z0-9_-.], and
// a backslash for the slash between groups.
QString unescaped_key(QStringView text) {
    QString key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            key += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = i + 1 < text.size() && text[i + 1] == QLatin1Char('U');
            const qsizetype start = i + 1 + (wide ? 1 : 0);
            const qsizetype digits = wide ? 4 : 2;
            int value = 0;
            bool ok = start + digits <= text.size();
            for (qsizetype k = 0; ok && k < digits; ++k) {
                const int digit = hex_value(text[start + k]);
                ok = digit >= 0;
                value = value * 16 + digit;
            }
            if (ok) {
                key += QChar(char16_t(value));
                i = start + digits - 1;
                continue;
            }
        }
        key += c;
    }
    return key;
}

QString escaped_key(const QString &key) {
    QString text;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '_' || u == '-' || u == '.')
            text += c;
        else if (u == '/')
            text += QLatin1Char('\\');
        else if (u < 0x100)
            text += QStringLiteral("%%1").arg(int(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            text += QStringLiteral("%U%1").arg(int(u), 4, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

QString unescaped_characters(QStringView text);

// A value as Qt's INI writer escapes it: quoted parts, backslash escapes (\n, \xHHHH, octal),
// and "@@" for a leading "@". Commas are kept as text: the program stores no lists.
QString unescaped_value(QStringView text) {
    QString value;
    // Most values (a long list of custom units among them) hold nothing to unescape: taken
    // whole, less the white space after them, instead of a character at a time.
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char(';') || c == QLatin1Char('\\');
    });
    if (plain) {
        qsizetype end = text.size();
        while (end > 0 && text[end - 1].isSpace())
            --end;
        value = text.left(end).toString();
    } else {
        value = unescaped_characters(text);
    }
    if (value.startsWith(QLatin1String("@@")))
        value.remove(0, 1);
    return value;
}

// A value with quotes, comments or escapes, read a character at a time.
QString unescaped_characters(QStringView text) {
    QString value;
    value.reserve(text.size());
    bool quoted = false;
    qsizetype end_of_text = 0; // where the value's last character outside white space ends
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            end_of_text = value.size();
            continue;
        }
        // As in Qt's reader: outside quotes, a semicolon begins a comment.
        if (c == QLatin1Char(';') && !quoted)
            break;
        if (!c.isSpace() || quoted)
            end_of_text = value.size() + 1;
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            value += c;
            continue;
        }
        const QChar next = text[++i];
        switch (next.unicode()) {
        case 'a':
            value += QChar(7);
            break;
        case 'b':
            value += QChar(8);
            break;
        case 'f':
            value += QChar(12);
            break;
        case 'n':
            value += QChar(10);
            break;
        case 'r':
            value += QChar(13);
            break;
        case 't':
            value += QChar(9);
            break;
        case 'v':
            value += QChar(11);
            break;
        case 'x': {
            int code = 0;
            qsizetype k = i + 1;
            for (; k < text.size() && k < i + 5 && hex_value(text[k]) >= 0; ++k)
                code = code * 16 + hex_value(text[k]);
            value += QChar(char16_t(code));
            i = k - 1;
            break;
        }
        default:
            if (next >= QLatin1Char('0') && next <= QLatin1Char('7')) {
                int code = 0;
                qsizetype k = i;
                for (; k < text.size() && k < i + 3 && text[k] >= QLatin1Char('0') &&
                       text[k] <= QLatin1Char('7');
                     ++k)
                    code = code * 8 + (text[k].unicode() - '0');
                value += QChar(char16_t(code));
                i = k - 1;
            } else {
                value += next; // \\ \" \; \, \= and anything else stand for themselves
            }
        }
    }
    value.truncate(end_of_text);
    return value;
}

QString escaped_value(const QVariant &variant) {
    if (variant.typeId() == QMetaType::Bool)
        return variant.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    QString value = variant.toString();
    QString text;
    // Qt reads a leading "@" as the start of a serialized type: doubled, it is plain text.
    if (value.startsWith(QLatin1Char('@')))
        text += QLatin1Char('@');
    bool needs_quotes = value != value.trimmed();
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        switch (u) {
        case '\\':
            text += QLatin1String("\\\\");
            break;
        case '"':
            text += QLatin1String("\\\"");
            break;
        case '\n':
            text += QLatin1String("\\n");
            break;
        case '\r':
            text += QLatin1String("\\r");
            break;
        case '\t':
            text += QLatin1String("\\t");
            break;
        case ',':
        case ';':
        case '=':
            needs_quotes = true;
            text += c;
            break;
        default:
            if (u < 0x20 || u == 0x7f) {
                text += QStringLiteral("\\x%1").arg(int(u), 0, 16);
                // A hex escape runs on over hex digits; Qt ends it at a quote pair.
                text += QLatin1String("\"\"");
            } else {
                text += c;
            }
        }
    }
    return needs_quotes ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

} // namespace

QSettings::Format format() {
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("conf"), read, write);
    return registered;
}

namespace {

// No setting needs more: 10 000 custom units take a few hundred kilobytes.
constexpr qsizetype longest_line = 1024 * 1024;

bool has_longer_line(const QByteArray &bytes) {
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (end - start > longest_line)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

QString text_fault(const QByteArray &bytes) {
    if (bytes.contains('\0'))
        return QCoreApplication::translate("settings_store",
                                           "It holds a zero byte, so it is no text file.");
    if (has_longer_line(bytes))
        return QCoreApplication::translate("settings_store",
                                           "A line of it is longer than 1 MiB, more than any "
                                           "setting needs.");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes); // decoding happens on conversion
    if (utf8.hasError())
        return QCoreApplication::translate("settings_store", "It is not UTF-8 text.");
    return QString();
}

namespace {
thread_local QString write_failure;
}

QString take_write_failure() {
    return std::exchange(write_failure, QString());
}

bool read(QIODevice &device, QSettings::SettingsMap &map) {
    const QByteArray bytes = device.readAll();
    if (bytes.contains('\0') || has_longer_line(bytes))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    // Lines end in LF, CR LF or CR alone (an old Mac editor), as Qt's reader takes them.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString section;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            section = unescaped_key(line.mid(1, end < 0 ? -1 : end - 1).trimmed());
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = unescaped_key(line.left(equals).trimmed());
        const QString full_key = section.isEmpty() ? key : section + QLatin1Char('/') + key;
        map.insert(full_key, unescaped_value(line.mid(equals + 1).trimmed()));
    }
    return true;
}

bool write(QIODevice &device, const QSettings::SettingsMap &map) {
    // Section by section, in the order Qt's own writer uses.
    std::map<QString, QList<std::pair<QString, QString>>> sections;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QStringLiteral("General") : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section].append({key, escaped_value(it.value())});
    }
    QByteArray bytes;
    for (const auto &[section, entries] : sections) {
        if (!bytes.isEmpty())
            bytes += '\n';
        bytes += '[' + escaped_key(section).toUtf8() + "]\n";
        for (const auto &[key, value] : entries)
            bytes += escaped_key(key).toUtf8() + '=' + value.toUtf8() + '\n';
    }
    write_failure.clear();
    auto *file = qobject_cast<QFileDevice *>(&device);
    errno = 0;
    bool written = device.write(bytes) == bytes.size();
    if (written && file && !file->flush()) {
        // A flush that stops part-way gives no reason; the next one meets the failure itself.
        errno = 0;
        written = file->flush();
    }
    if (written)
        return true;
    const int error = errno;
    write_failure = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                    : file     ? file->errorString()
                               : device.errorString();
    return false;
}

} // namespace text_settings_format
