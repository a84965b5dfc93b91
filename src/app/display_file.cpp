#include "app/display_file.h"

#include <QFile>
#include <QSaveFile>

namespace display_file {

QString file_name() {
    return QStringLiteral("data.txt");
}

SaveResult save(const QString &text) {
    QSaveFile file(file_name());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return SaveResult::cannot_open;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return SaveResult::cannot_write;
    }
    if (!file.commit())
        return SaveResult::cannot_write;
    return SaveResult::saved;
}

bool load(QString &text) {
    QFile file(file_name());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

} // namespace display_file
