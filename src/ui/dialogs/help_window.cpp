#include "dialogs/help_window.h"

#include "image_source_factory.h"

#include <QFile>
#include <QKeyEvent>

help_window::help_window(QWidget *parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("help_window"));
    // A window of its own beside the main window, gone with it.
    setWindowFlag(Qt::Window);
    setWindowIcon(image_source_factory::shown(QStringLiteral("icon1.png")));
    setOpenExternalLinks(true);
    resize(640, 560);
    connect(this, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(documentTitle()); });
}

void help_window::keyPressEvent(QKeyEvent *event) {
    // Escape closes it, as it does Velmora's other windows.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

QUrl help_window::page(const QString &language) {
    const QString translated = QStringLiteral(":/help/Velmora_%1.html").arg(language);
    if (language != QLatin1String("en") && QFile::exists(translated))
        return QUrl(QStringLiteral("qrc") + translated);
    return QUrl(QStringLiteral("qrc:/help/Velmora.html"));
}
