/*
 * Looks for a Qt plugin first in the running program's folder, then in a second folder reached
 * from it, and returns the root object of the first that loads. Ownership and permissions are
 * checked before the loader gets the path, because loading already runs the library's code.
 */
#include "program_module.h"

#include "build_config.h"

#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

#include <unistd.h>

namespace {

// The running program's folder, from the kernel: no application object is needed.
QString program_folder() {
    // Resolving the link gives the real path, and dropping its last part leaves the folder:
    // /usr/bin/velmora gives /usr/bin.
    return QFileInfo(QStringLiteral("/proc/self/exe"))
        .canonicalFilePath()
        .section(QLatin1Char('/'), 0, -2);
}

} // namespace

QString module_refusal(const QString &path) {
    const QFileInfo file(path);
    // The folder counts too, since whoever can write there can replace the file.
    for (const QFileInfo &part : {file, QFileInfo(file.absolutePath())}) {
        const uint owner = part.ownerId();
        if (owner != 0 && owner != uint(geteuid()))
            return QStringLiteral("%1 belongs to another user (%2)")
                .arg(part.absoluteFilePath(), part.owner());
        if (part.permissions() & QFile::WriteOther)
            return QStringLiteral("%1 may be changed by any user").arg(part.absoluteFilePath());
    }
    return QString();
}

QObject *load_program_module(const QString &file_name, QString &why_not) {
    const QString folder = program_folder();
    QStringList tried;
    for (const QString &place : {folder, folder + QStringLiteral("/" VELMORA_MODULE_FOLDER)}) {
        const QFileInfo file(place + QLatin1Char('/') + file_name);
        // An absent file adds nothing to the list, so the not-found text appears only when both
        // places lack it.
        if (!file.isFile())
            continue;
        if (const QString refusal = module_refusal(file.absoluteFilePath()); !refusal.isEmpty()) {
            tried << refusal;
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
