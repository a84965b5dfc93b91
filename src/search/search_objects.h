#pragma once

// The search program's objects on the session bus: GNOME Shell's search provider and KDE's
// KRunner runner, both answering through desktop_search. Their interfaces are the XML files in
// resources/dbus; the adaptors generated from them call the methods below.

#include "desktop_search.h"

#include <QDBusArgument>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QTimer;

// KRunner's match and action, as its D-Bus interface spells them.
struct RemoteMatch {
    QString id;
    QString text;
    QString icon_name;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
using RemoteMatches = QList<RemoteMatch>;
struct RemoteAction {
    QString id;
    QString text;
    QString icon_name;
};
using RemoteActions = QList<RemoteAction>;

QDBusArgument &operator<<(QDBusArgument &argument, const RemoteMatch &match);
const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteMatch &match);
QDBusArgument &operator<<(QDBusArgument &argument, const RemoteAction &action);
const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteAction &action);

Q_DECLARE_METATYPE(RemoteMatch)
Q_DECLARE_METATYPE(RemoteAction)

// KRunner's types known to Qt D-Bus; before the first object is put on the bus.
void register_krunner_types();

// What both objects share: the answers, the clock that ends an idle process, opening the window.
class search_answers : public QObject {
    Q_OBJECT

  public:
    search_answers(units::PhraseOptions options, int idle_seconds, QObject *parent);

    const desktop_search &search();
    // Velmora's window with the phrase's conversion typed in: the running window's, else a new
    // one's.
    void open_in_window(const QString &phrase);
    // The answer on the clipboard, where this process has one.
    void copy(const QString &text);

  private:
    desktop_search search_;
    QTimer *idle_;
};

class gnome_search_provider : public QObject {
    Q_OBJECT

  public:
    explicit gnome_search_provider(search_answers *answers);

    QStringList GetInitialResultSet(const QStringList &terms);
    QStringList GetSubsearchResultSet(const QStringList &previous_results,
                                      const QStringList &terms);
    QList<QVariantMap> GetResultMetas(const QStringList &identifiers);
    void ActivateResult(const QString &identifier, const QStringList &terms, uint timestamp);
    void LaunchSearch(const QStringList &terms, uint timestamp);

  private:
    search_answers *answers_;
};

class krunner_runner : public QObject {
    Q_OBJECT

  public:
    explicit krunner_runner(search_answers *answers);

    RemoteActions Actions();
    RemoteMatches Match(const QString &query);
    void Run(const QString &match_id, const QString &action_id);

  private:
    search_answers *answers_;
};
