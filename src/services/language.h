#pragma once

#include <QString>
#include <QStringList>

// The language Velmora speaks: its own translations (compiled in) and Qt's for the standard
// dialog buttons. English is the untranslated text.
namespace language {

// The codes --language accepts: "de", "fr", "es" and "en".
QStringList codes();

// Why --language cannot take `code`, as the programs tell it ("--language takes one of de, fr,
// es, en, not "xx"."), its control characters made visible; empty when it is one of codes().
QString refusal(const QString &code);

// Puts a language in use, replacing the one before: `code` one of codes(), or empty for the
// desktop's language (QLocale()), English when Velmora does not speak that. A language chosen by
// code also becomes the default locale's language, keeping the desktop's country, so numbers
// are read with that language's decimal comma. Returns the code now in use.
QString use(const QString &code = QString());

// The code in use: "en" until use() chose another.
QString current();

} // namespace language
