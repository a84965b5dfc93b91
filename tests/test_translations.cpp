// The translations are complete: brought up to date with the sources by lupdate, as
// update_translations does, no .ts file has an unfinished or vanished entry, and every
// translation keeps its source's placeholders and markup.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "" when finished
    bool numerus = false;
};

QList<Message> read_ts(const QString &path, QString &error) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("context")) {
            context.clear();
        } else if (xml.name() == QLatin1String("name") && context.isEmpty()) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, false};
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms are child elements; their texts are read one after the other.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

// Placeholders (%1) and markup tags (<p>) in order of first appearance, sorted.
QStringList marks(const QString &text) {
    static const QRegularExpression mark(QStringLiteral("%\\d|</?[a-z0-9]+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : mark.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

  private slots:
    void complete_data();
    void complete();
};

void TestTranslations::complete_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("english");
    QTest::newRow("de") << "de" << false;
    QTest::newRow("fr") << "fr" << false;
    QTest::newRow("es") << "es" << false;
    // English is the sources' language: its file gives the singulars of the plural forms and
    // a few words read otherwise than stored; the rest stays as written.
    QTest::newRow("en") << "en" << true;
}

void TestTranslations::complete() {
    QFETCH(QString, code);
    QFETCH(bool, english);
    const QString name = QStringLiteral("velmora_%1.ts").arg(code);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString ts = work.filePath(name);
    QVERIFY(QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/translations/") + name, ts));
    QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);

    // New strings come in unfinished, strings no longer in the sources turn vanished.
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("-locations"),
                          QStringLiteral("none"),
                          QStringLiteral("-no-ui-lines"),
                          QStringLiteral("-recursive"),
                          QStringLiteral(VELMORA_SOURCE_DIR "/src"),
                          QStringLiteral("-ts"),
                          ts};
    // English guesses nothing: a message untranslated there reads as written.
    if (english) {
        for (const char *heuristic : {"sametext", "similartext", "number"})
            arguments << QStringLiteral("-disable-heuristic") << QString::fromLatin1(heuristic);
    }
    lupdate.start(QStringLiteral(VELMORA_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             qPrintable(output));

    QString error;
    const QList<Message> messages = read_ts(ts, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(messages.size() > 100);
    QStringList faults;
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": \"") + message.source + '"';
        // English leaves a message untranslated where it reads as the source says.
        if (english && !message.numerus && message.type == QLatin1String("unfinished") &&
            message.translation.isEmpty())
            continue;
        if (!message.type.isEmpty())
            faults << message.type + QStringLiteral(" ") + where;
        else if (message.translation.trimmed().isEmpty())
            faults << QStringLiteral("empty ") + where;
        else if (marks(message.translation) != marks(message.source))
            faults << QStringLiteral("placeholders or markup differ in ") + where;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    qInfo("%s: %lld strings, all translated", qPrintable(code), qlonglong(messages.size()));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
