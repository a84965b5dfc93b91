#include "program_module.h"

#include "build_config.h"

#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

#include <unistd.h>

namespace {

bool safe_to_load(const QFileInfo &file) {
    for (const QFileInfo &part : {file, QFileInfo(file.absolutePath())}) {
        const uint owner = part.ownerId();
        if ((owner != 0 && owner != uint(geteuid())) ||
            part.permissions() & (QFile::WriteGroup | QFile::WriteOther))
            return false;
    }
    return true;
}

// The running program's folder, from the kernel: no application object is needed.
QString program_folder() {
    return QFileInfo(QStringLiteral("/proc/self/exe"))
        .canonicalFilePath()
        .section(QLatin1Char('/'), 0, -2);
}

} // namespace

QObject *load_program_module(const QString &file_name, QString &why_not) {
    const QString folder = program_folder();
    QStringList tried;
    for (const QString &place : {folder, folder + QStringLiteral("/" VELMORA_MODULE_FOLDER)}) {
        const QFileInfo file(place + QLatin1Char('/') + file_name);
        if (!file.isFile())
            continue;
        if (!safe_to_load(file)) {
            tried
                << QStringLiteral("%1: may be changed by other users").arg(file.absoluteFilePath());
            continue;
        }
        // Never unloaded: the module's code runs until the program ends.
        auto *loader = new QPluginLoader(file.absoluteFilePath());
        if (QObject *root = loader->instance())
            return root;
        tried << loader->errorString();
        delete loader;
    }
    why_not = tried.isEmpty()
                  ? QStringLiteral("%1 not found beside the program nor in %2")
                        .arg(file_name, folder + QStringLiteral("/" VELMORA_MODULE_FOLDER))
                  : tried.join(QStringLiteral("; "));
    return nullptr;
}
