#include "app/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace data_folder {

QString user_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/velmora");
}

bool enter_user_folder(QString &reason) {
    const QString folder = user_folder();
    if (!QDir().mkpath(folder)) {
        reason = QCoreApplication::translate("data_folder", "The folder %1 cannot be created.")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!QDir::setCurrent(folder)) {
        reason = QCoreApplication::translate("data_folder", "The folder %1 cannot be entered.")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return true;
}

} // namespace data_folder
