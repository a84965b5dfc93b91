#include "app/data_folder.h"

#include "app/build_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace data_folder {

namespace {

QString &installed_override() {
    static QString folder;
    return folder;
}

} // namespace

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

QString installed_folder() {
    if (!installed_override().isEmpty())
        return installed_override();
    // Relative to the program, so that a package, /usr/local and any other prefix all work.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" VELMORA_DATA_FROM_PROGRAM));
}

void set_installed_folder(const QString &folder) {
    installed_override() = folder;
}

QString help_page(const QString &language) {
    QStringList names;
    if (!language.isEmpty() && language != QLatin1String("en"))
        names << QStringLiteral("Velmora_%1.html").arg(language);
    names << QStringLiteral("Velmora.html");
    // The page in the language asked for wherever it is, before the English one.
    for (const QString &name : names) {
        for (const QString &folder : {QDir::currentPath(), installed_folder()}) {
            const QFileInfo page(QDir(folder).filePath(name));
            if (page.isFile())
                return page.absoluteFilePath();
        }
    }
    return QString();
}

} // namespace data_folder
