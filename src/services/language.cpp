#include "language.h"

#include "answer_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace language {

namespace {

QString &code_in_use() {
    static QString code = QStringLiteral("en");
    return code;
}

// Owned by the application object; removed and replaced when another language is put in use.
QPointer<QTranslator> &own_translator() {
    static QPointer<QTranslator> translator;
    return translator;
}
QPointer<QTranslator> &qt_translator() {
    static QPointer<QTranslator> translator;
    return translator;
}

void replace(QPointer<QTranslator> &slot, QTranslator *translator) {
    delete slot.data(); // leaves the application's list as it is destroyed
    slot = translator;
    if (translator)
        QCoreApplication::installTranslator(translator);
}

// Velmora's translation for the locale's languages, most preferred first; nothing for English.
QTranslator *velmora_translation(const QLocale &locale) {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("velmora"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        return translator;
    delete translator;
    return nullptr;
}

QTranslator *qt_translation(const QLocale &locale) {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QStringList codes() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("en")};
}

QString refusal(const QString &code) {
    if (codes().contains(code))
        return QString();
    return QStringLiteral("--language takes one of %1, not \"%2\".")
        .arg(codes().join(QStringLiteral(", ")), units::with_visible_controls(code));
}

QString use(const QString &code) {
    QLocale locale;
    if (!code.isEmpty()) {
        // The language's own numbers too: English on a German desktop groups with commas.
        locale = QLocale(QLocale::codeToLanguage(code));
        QLocale::setDefault(locale);
    }
    QTranslator *own = velmora_translation(locale);
    const bool english = !own || own->language().startsWith(QLatin1String("en"));
    // Qt's buttons in the language Velmora speaks, not in one it does not.
    QTranslator *qt = english ? nullptr : qt_translation(locale);
    // English has a file too: the singular of the units in display lines.
    if (!own)
        own = velmora_translation(QLocale(QLocale::English));
    replace(own_translator(), own);
    replace(qt_translator(), qt);
    code_in_use() = english ? QStringLiteral("en") : own->language().left(2);
    // Numbers are read and written the way the language in use writes them, however it was
    // chosen: a desktop in a language Velmora does not speak gets English, and English keeps the
    // point. The language may come from LANGUAGE while the numbers' locale (LC_ALL, LC_NUMERIC,
    // LANG) is another or none ("C"), and Qt then names the language's locale but writes numbers
    // as C does. The language's locale by its name (de_CH for German in Switzerland) gives them
    // as that language writes them.
    const QString name = QLocale().name();
    QLocale::setDefault(name.section(QLatin1Char('_'), 0, 0) == code_in_use()
                            ? QLocale(name)
                            : QLocale(QLocale::codeToLanguage(code_in_use())));
    return code_in_use();
}

QString current() {
    return code_in_use();
}

} // namespace language
