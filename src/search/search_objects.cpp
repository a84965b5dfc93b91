/*
 * Answers desktop searches through two D-Bus objects, one for GNOME Shell and one for KRunner,
 * which share a single search_answers. A search hands out result ids; later calls bring an id
 * back, and it is looked up again to find the answer or phrase behind it. The chosen result is
 * then opened in the window or copied to the clipboard. The shared object's search, open_in_window
 * and copy each restart the idle timer, whose end quits the program.
 */
#include "search_objects.h"

#include "bus_names.h"
#include "krunner_adaptor.h"
#include "search_provider_adaptor.h"
#include "velmora_window_interface.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

// The fields travel in this order and without names, so the reading operator below must take them
// in the same order.
QDBusArgument &operator<<(QDBusArgument &argument, const RemoteMatch &match) {
    argument.beginStructure();
    argument << match.id << match.text << match.icon_name << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteMatch &match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.icon_name >> match.type >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const RemoteAction &action) {
    argument.beginStructure();
    argument << action.id << action.text << action.icon_name;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteAction &action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.icon_name;
    argument.endStructure();
    return argument;
}

// Qt can marshal these types only once they are registered, so this has to run before the objects
// are exported on the bus.
void register_krunner_types() {
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

namespace {

const QString icon_name = QStringLiteral("velmora");

// KRunner's kinds of match.
constexpr int possible_match = 30;
constexpr int exact_match = 100;

} // namespace

search_answers::search_answers(units::PhraseOptions options, int idle_seconds, QObject *parent)
    : QObject(parent), search_(std::move(options)), idle_(new QTimer(this)) {
    // Single shot and restarted by each use: with 60 seconds the program quits 60000 ms after the
    // last one.
    idle_->setSingleShot(true);
    idle_->setInterval(idle_seconds * 1000);
    connect(idle_, &QTimer::timeout, qApp, &QCoreApplication::quit);
    // Started here as well, so that a process that is never asked anything also ends.
    idle_->start();
}

const desktop_search &search_answers::search() {
    // Every question keeps the process up a while longer: the overview asks at every key.
    idle_->start();
    return search_;
}

void search_answers::open_in_window(const QString &phrase) {
    idle_->start();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The interface is null without a bus connection; the phrase then goes to a newly started
    // window program.
    if (bus.interface() &&
        bus.interface()->isServiceRegistered(QString::fromLatin1(bus_names::window))) {
        // Not waited for: the window may be showing a dialog.
        io::github::velmora::Velmora(QString::fromLatin1(bus_names::window),
                                     QString::fromLatin1(bus_names::window_path), bus)
            .Open(phrase);
        return;
    }
    // The window program beside this one, started as the desktop menu starts it. The phrase is
    // one argument, never read by a shell.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                            QStringLiteral("/velmora-window");
    // Detached, so the window outlives this process when it quits for idleness. The phrase is
    // joined to "--open=", so one that starts with a dash, such as "-5 C", is not taken for an
    // option of its own.
    if (!QProcess::startDetached(
            program, {QStringLiteral("--in-data-folder"), QStringLiteral("--open=") + phrase}))
        qWarning("velmora: could not start %s to open \"%s\"", qPrintable(program),
                 qPrintable(phrase));
}

void search_answers::copy(const QString &text) {
    idle_->start();
    // The clipboard needs a QGuiApplication; main creates a plain QCoreApplication when no display
    // is set.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
    else
        qWarning("velmora: no display, so nothing was copied");
}

gnome_search_provider::gnome_search_provider(search_answers *answers)
    : QObject(answers), answers_(answers) {
    // The adaptor is a child of this object: Qt finds it there when the object is registered and
    // deletes it along with its parent.
    new search_provider_adaptor(this);
}

QStringList gnome_search_provider::GetInitialResultSet(const QStringList &terms) {
    QStringList ids;
    for (const desktop_search::Result &result : answers_->search().results(terms))
        ids << result.id;
    return ids;
}

QStringList gnome_search_provider::GetSubsearchResultSet(const QStringList &,
                                                         const QStringList &terms) {
    // A longer phrase may answer in other units than the shorter one did: asked afresh.
    return GetInitialResultSet(terms);
}

QList<QVariantMap> gnome_search_provider::GetResultMetas(const QStringList &identifiers) {
    QList<QVariantMap> metas;
    for (const QString &id : identifiers) {
        const std::optional<desktop_search::Result> result = answers_->search().result(id);
        // An id the search cannot resolve is left out, so the list may be shorter than the one
        // asked for.
        if (!result)
            continue;
        metas << QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("name"), result->answer},
                             {QStringLiteral("description"), result->line},
                             {QStringLiteral("gicon"), icon_name},
                             {QStringLiteral("clipboardText"), result->answer}};
    }
    return metas;
}

void gnome_search_provider::ActivateResult(const QString &identifier, const QStringList &terms,
                                           uint) {
    const std::optional<desktop_search::Result> result = answers_->search().result(identifier);
    // When the id no longer resolves, the typed terms stand in: "5" and "km" open as "5 km".
    answers_->open_in_window(result ? result->phrase : terms.join(QLatin1Char(' ')));
}

void gnome_search_provider::LaunchSearch(const QStringList &terms, uint) {
    answers_->open_in_window(terms.join(QLatin1Char(' ')));
}

krunner_runner::krunner_runner(search_answers *answers) : QObject(answers), answers_(answers) {
    new krunner_adaptor(this);
}

RemoteActions krunner_runner::Actions() {
    return {{QStringLiteral("copy"), tr("Copy the answer"), QStringLiteral("edit-copy")},
            {QStringLiteral("open"), tr("Open in Velmora"), icon_name}};
}

RemoteMatches krunner_runner::Match(const QString &query) {
    RemoteMatches matches;
    // KRunner sends the query as one string, so it is passed on as a single term, where GNOME
    // Shell sends a list of terms.
    const std::vector<desktop_search::Result> results =
        answers_->search().results(QStringList{query});
    double relevance = 1.0;
    for (const desktop_search::Result &result : results) {
        RemoteMatch match;
        match.id = result.id;
        match.text = result.answer;
        match.icon_name = icon_name;
        match.type = result.exact ? exact_match : possible_match;
        // An exact result has full relevance wherever it stands, and the running value drops by
        // 0.05 after every result, exact or not. Three results with only the second exact get 1.0,
        // 1.0 and 0.9, which keeps the search's own order among the inexact ones.
        match.relevance = result.exact ? 1.0 : relevance;
        match.properties.insert(QStringLiteral("subtext"), result.line);
        matches << match;
        relevance -= 0.05;
    }
    return matches;
}

// An id that no longer resolves does nothing, as there is no typed text to fall back on here.
void krunner_runner::Run(const QString &match_id, const QString &action_id) {
    const std::optional<desktop_search::Result> result = answers_->search().result(match_id);
    if (!result)
        return;
    // Any action id other than "open", an empty one included, copies the answer.
    if (action_id == QLatin1String("open"))
        answers_->open_in_window(result->phrase);
    else
        answers_->copy(result->answer);
}
