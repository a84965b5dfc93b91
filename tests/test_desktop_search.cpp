// GNOME Shell's and KDE's desktop search, asked over a private session bus that starts the
// build's own search provider from its service files, as the desktop's bus would.

#include "krunner_interface.h"
#include "search_objects.h"
#include "search_provider_interface.h"
#include "test_support.h"
#include "velmora.h"
#include "window_bus.h"
#include "window_interface.h"

#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <csignal>
#include <memory>
#include <unistd.h>

using namespace test_support;
using units::Category;

namespace {

// Calls go to these well-known names. When no process owns one, dbus-daemon looks for a service
// file of the same name and starts the program named there, so the strings must match the service
// files exactly.
const QString gnome_name = QStringLiteral("io.github.velmora.Velmora.SearchProvider");
const QString gnome_path = QStringLiteral("/io/github/velmora/Velmora/SearchProvider");
const QString krunner_name = QStringLiteral("io.github.velmora.Velmora.Runner");
const QString window_name = QStringLiteral("io.github.velmora.Velmora");

// A session bus of the test's own (dbus-daemon), knowing the build's service files; what it
// starts finds a home, settings and working folder of its own, the offscreen platform and the
// language given. No system bus, no user's bus, no user's file is touched.
class PrivateBus {
  public:
    // Builds the bus in an order that matters: the settings and bus.conf are on disk before the
    // daemon starts, its environment is set before that start because every service it launches
    // inherits it, and the connection comes last because the address is known only from the
    // daemon's output. The name identifies the connection inside Qt, which hands back an existing
    // connection when a name is already in use.
    explicit PrivateBus(const QString &language, const QString &name) {
        // QFile creates no folders, so the path has to exist before the open. It lies under the
        // folder that XDG_CONFIG_HOME names below.
        QDir(home_.path()).mkpath(QStringLiteral("config/Peltrova"));
        QFile settings(home_.filePath(QStringLiteral("config/Peltrova/velmora.conf")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[velmora]\nfirst_time=false\ntwo_way_check=false\n"
                           "installation_date=Mon Jan 1 2024\n");
        // Closing flushes the buffered text, so a program started later reads the whole file.
        settings.close();
        QFile config(home_.filePath(QStringLiteral("bus.conf")));
        // The two-string arg() fills %1 and %2 in one pass, so a percent sign in the home path
        // cannot be taken for a placeholder. With unix:dir the daemon picks a socket name of its
        // own in that folder, which is why its address must be read back. The allow rules let
        // clients own names and exchange messages.
        if (config.open(QIODevice::WriteOnly))
            config.write(
                QStringLiteral(
                    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                    "Configuration 1.0//EN\" "
                    "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                    "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                    "<servicedir>%2</servicedir><policy context=\"default\">"
                    "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                    "</policy>"
                    "</busconfig>\n")
                    .arg(home_.path(), QStringLiteral(VELMORA_SERVICE_DIR))
                    .toUtf8());
        // The daemon reads this file as soon as it starts, so it must be flushed first. fileName()
        // stays valid after the close and is used for the command line.
        config.close();
        // Starts empty instead of as a copy of the test's environment, so only what is inserted
        // here reaches the daemon and its services. A variable they need, such as PATH, has to be
        // passed on by name.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath("config"));
        // Names a folder that is never created, so system-wide settings cannot mix with the ones
        // written above.
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home_.filePath("none"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath("data"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LANG"), language);
        // The first two letters give the language code: "de_DE.UTF-8" becomes "de".
        environment.insert(QStringLiteral("LANGUAGE"), language.left(2));
        // Nothing reaches a host: the update check of a window started goes to a dead port.
        environment.insert(QStringLiteral("http_proxy"), QStringLiteral("http://127.0.0.1:9"));
        // The environment is not inherited, so sanitizer options set for the test run would
        // otherwise be lost in the programs it starts.
        for (const char *sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (qEnvironmentVariableIsSet(sanitizer))
                environment.insert(QString::fromLatin1(sanitizer), qEnvironmentVariable(sanitizer));
        }
        environment_ = environment;
        daemon_.setProcessEnvironment(environment);
        daemon_.setWorkingDirectory(home_.path());
        // With --nofork the daemon stays this QProcess's own child, so the destructor's
        // terminate() reaches it. --print-address=1 writes the address to standard output, where
        // it is read below.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config.fileName(),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // Waits up to ten seconds for the address line. A constructor cannot report a test
        // failure, and nothing here works without a bus, so the whole test program is aborted.
        if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(10000))
            qFatal("dbus-daemon did not start");
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, name));
    }

    // The bus is asked who owns the names while the connection and the daemon still live; only
    // then is the connection dropped and the daemon stopped.
    ~PrivateBus() {
        // What the bus started ends with it.
        for (const QString &service : {gnome_name, window_name}) {
            const QDBusReply<uint> pid = bus_->interface()->servicePid(service);
            // The reply is invalid when nobody owns the name. Where a test publishes its own
            // window, window_name belongs to this very process, and without the getpid()
            // comparison the test would kill itself.
            if (pid.isValid() && pid.value() > 0 && pid_t(pid.value()) != ::getpid())
                ::kill(pid_t(pid.value()), SIGTERM);
        }
        // Frees the connection's name inside Qt. The last test runs once per data row, each time
        // with the name "start"; without this the second run would get the first run's connection
        // to a bus that has ended.
        QDBusConnection::disconnectFromBus(bus_->name());
        daemon_.terminate();
        daemon_.waitForFinished();
    }

    // The reference is valid only as long as this PrivateBus.
    QDBusConnection &bus() { return *bus_; }

    // The program, started with this bus as its session bus and the home's settings.
    std::unique_ptr<QProcess> start_program(const QStringList &arguments) {
        auto process = std::make_unique<QProcess>();
        // A copy, so the address goes only to programs started directly. Services launched by the
        // daemon get the session bus address from the daemon itself.
        QProcessEnvironment environment = environment_;
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(home_.path());
        process->start(QStringLiteral(VELMORA_PROGRAM), arguments);
        // Returned without waiting. The caller watches its state, and destroying a QProcess that
        // still runs kills the program.
        return process;
    }
    QString address() const { return address_; }

    // The objects on the bus, through proxies generated from their interface files. The first call
    // starts the search program, hence the long wait.
    std::unique_ptr<org::gnome::Shell::SearchProvider2> gnome(int timeout_ms = 30000) {
        auto proxy =
            std::make_unique<org::gnome::Shell::SearchProvider2>(gnome_name, gnome_path, *bus_);
        proxy->setTimeout(timeout_ms);
        return proxy;
    }
    std::unique_ptr<org::kde::krunner1> krunner(int timeout_ms = 30000) {
        auto proxy =
            std::make_unique<org::kde::krunner1>(krunner_name, QStringLiteral("/runner"), *bus_);
        proxy->setTimeout(timeout_ms);
        return proxy;
    }
    std::unique_ptr<io::github::velmora::Velmora> window() {
        auto proxy = std::make_unique<io::github::velmora::Velmora>(
            window_name, QStringLiteral("/io/github/velmora/Velmora"), *bus_);
        proxy->setTimeout(30000);
        return proxy;
    }

    QStringList gnome_results(const QStringList &terms) {
        // The proxy is a temporary that is gone after this statement; the pending call lives on in
        // the reply.
        QDBusPendingReply<QStringList> reply = gnome()->GetInitialResultSet(terms);
        reply.waitForFinished();
        // A failed call gives an empty list as well, with only a warning. A test that must tell an
        // error from "no results" has to call the proxy itself, as gnome_answers does.
        if (reply.isError())
            qWarning("GetInitialResultSet: %s", qPrintable(reply.error().message()));
        return reply.value();
    }

    // Each result's name and description.
    QStringList gnome_metas(const QStringList &ids) {
        QDBusPendingReply<QList<QVariantMap>> reply = gnome()->GetResultMetas(ids);
        reply.waitForFinished();
        const QList<QVariantMap> metas = reply.value();
        QStringList texts;
        // A key missing from a result gives an empty string, so the separators stay and a
        // comparison shows which part is absent.
        for (const QVariantMap &meta : metas)
            texts << meta.value("name").toString() + " | " + meta.value("description").toString() +
                         " | " + meta.value("gicon").toString();
        return texts;
    }

    // Each match's text, subtext, type and relevance.
    QStringList krunner_matches(const QString &query) {
        // Reading the reply needs the types that initTestCase registers.
        QDBusPendingReply<RemoteMatches> reply = krunner()->Match(query);
        reply.waitForFinished();
        QStringList texts;
        for (const RemoteMatch &match : reply.value())
            texts << QStringLiteral("%1 | %2 | %3 | %4")
                         .arg(match.text, match.properties.value("subtext").toString())
                         .arg(match.type)
                         .arg(match.relevance, 0, 'f', 2);
        return texts;
    }

  private:
    // Declared first and so destroyed last: the folder with the socket and settings is removed
    // only after the connection and the daemon process are gone.
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    QProcess daemon_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
};

} // namespace

// Each test builds a PrivateBus of its own, so no service, setting or window carries over from one
// to the next. Qt Test runs initTestCase first and takes the rows for a test from the slot with
// the same name plus _data.
class TestDesktopSearch : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void gnome_answers();
    void krunner_answers();
    void answers_in_the_desktops_language();
    void a_hard_question_holds_no_other();
    void activation_types_into_the_running_window();
    void open_hands_the_phrase_to_the_running_window();
    void activation_starts_a_window_when_none_runs_data();
    void activation_starts_a_window_when_none_runs();
};

void TestDesktopSearch::initTestCase() {
    // Qt can convert D-Bus structures only after their types are registered, so this has to
    // precede the first KRunner call.
    register_krunner_types();
}

void TestDesktopSearch::gnome_answers() {
    PrivateBus bus(QStringLiteral("en_US.UTF-8"), QStringLiteral("gnome"));
    // The first call starts the provider through its service file.
    const QStringList exact = bus.gnome_results({"5", "km", "in", "mi"});
    // 5 km / 1.609344 is 3.1069, shown as 3.11. A named target unit leaves exactly one result.
    QCOMPARE(exact.size(), 1);
    QCOMPARE(bus.gnome_metas(exact),
             QStringList{"3.11 Miles | 5 Kilometers = 3.11 Miles | velmora"});
    // Without a unit asked for: five units, the usual partner first.
    const QStringList some = bus.gnome_results({"5", "km"});
    QCOMPARE(some.size(), 5);
    QCOMPARE(bus.gnome_metas(some).front(),
             QStringLiteral("3.11 Miles | 5 Kilometers = 3.11 Miles | velmora"));
    QDBusPendingReply<QStringList> narrowed =
        bus.gnome()->GetSubsearchResultSet(some, QStringList{"5", "km", "in", "ft"});
    // The earlier ids are passed along, but the answer must follow the new terms: 5000 m / 0.3048
    // is 16404.20 feet.
    narrowed.waitForFinished();
    QCOMPARE(bus.gnome_metas(narrowed.value()),
             QStringList{"16404.20 Feet | 5 Kilometers = 16404.20 Feet | velmora"});
    // Anything else: no result, and no error.
    for (const QStringList &terms :
         {QStringList{"firefox"}, QStringList{"5"}, QStringList{"5", "km", "in", "l"},
          QStringList{"\u00ff\ufffd", "'\""}}) {
        // Asked through the proxy, not gnome_results, so that an error cannot pass for an empty
        // answer.
        QDBusPendingReply<QStringList> reply = bus.gnome()->GetInitialResultSet(terms);
        reply.waitForFinished();
        QVERIFY2(!reply.isError(), qPrintable(reply.error().message()));
        QVERIFY(reply.value().isEmpty());
    }
    QVERIFY(bus.gnome_metas({"nonsense"}).isEmpty());
}

void TestDesktopSearch::krunner_answers() {
    PrivateBus bus(QStringLiteral("en_US.UTF-8"), QStringLiteral("krunner"));
    QCOMPARE(bus.krunner_matches(QStringLiteral("5 km in mi")),
             QStringList{"3.11 Miles | 5 Kilometers = 3.11 Miles | 100 | 1.00"});
    const QStringList some = bus.krunner_matches(QStringLiteral("5 km"));
    QCOMPARE(some.size(), 5);
    // Without a target unit the type is 30 instead of the 100 of an exact question. The relevance
    // falls from 1.00 to 0.95 at the second match, which keeps the usual partner ahead.
    QCOMPARE(some.front(), QStringLiteral("3.11 Miles | 5 Kilometers = 3.11 Miles | 30 | 1.00"));
    QCOMPARE(some.at(1).section(" | ", 3), QStringLiteral("0.95"));
    QVERIFY(bus.krunner_matches(QStringLiteral("konsole")).isEmpty());
    // Every everyday quantity, not only the panels' six.
    QCOMPARE(
        bus.krunner_matches(QStringLiteral("100 kWh in MJ")),
        QStringList{"360.00 Megajoules | 100 Kilowatt-hours = 360.00 Megajoules | 100 | 1.00"});
    QCOMPARE(bus.krunner_matches(QStringLiteral("1 cup flour in g")),
             QStringList{"125.00 Grams | 1 Cup flour = 125.00 Grams | 100 | 1.00"});
    QCOMPARE(bus.gnome_metas(bus.gnome_results({"35", "psi", "in", "bar"})),
             QStringList{"2.41 Bars | 35 Pounds/inch\u00b2 = 2.41 Bars | velmora"});
    QDBusPendingReply<RemoteActions> actions = bus.krunner()->Actions();
    actions.waitForFinished();
    QVERIFY2(!actions.isError(), qPrintable(actions.error().message()));
    QStringList action_ids;
    for (const RemoteAction &action : actions.value())
        action_ids << action.id;
    // Comparing lists fixes the order as well as the ids. The outer parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    QCOMPARE(action_ids, (QStringList{"copy", "open"}));
}

// A product of huge powers is refused before it is computed: a plain question sent while it is
// asked is answered well within D-Bus's time, not after it.
void TestDesktopSearch::a_hard_question_holds_no_other() {
    PrivateBus bus(QStringLiteral("en_US.UTF-8"), QStringLiteral("hard"));
    // Started first, so that neither call below waits for the program to come up.
    QCOMPARE(bus.krunner_matches(QStringLiteral("1 km in mi")).size(), 1);
    // One proxy with a five-second limit serves both calls, so a provider held up by the first
    // question makes the second fail with a timeout error.
    const std::unique_ptr<org::kde::krunner1> runner = bus.krunner(5000);
    // Two hundred factors of 2^349525 multiply to 2^69905000, a number of about 21 million digits.
    // The call is left pending so that the next one is sent behind it.
    QDBusPendingReply<RemoteMatches> pending =
        runner->Match(QStringList(200, QStringLiteral("2^349525")).join('*') + " km in mi");
    QDBusPendingReply<RemoteMatches> answer = runner->Match(QStringLiteral("5 km in mi"));
    answer.waitForFinished();
    QVERIFY2(!answer.isError(), qPrintable(answer.error().message()));
    // The refused question must also end in a normal reply, not an error, and the last call then
    // shows that the provider still answers.
    pending.waitForFinished();
    QVERIFY2(!pending.isError(), qPrintable(pending.error().message()));
    QCOMPARE(bus.krunner_matches(QStringLiteral("5 km in mi")).size(), 1);
}

void TestDesktopSearch::answers_in_the_desktops_language() {
    PrivateBus bus(QStringLiteral("de_DE.UTF-8"), QStringLiteral("german"));
    // The decimal comma is read and written: 2,5 km / 1.609344 is 1.553, shown as 1,55.
    QCOMPARE(bus.gnome_metas(bus.gnome_results({"2,5", "km", "in", "Meilen"})),
             QStringList{"1,55 Meilen | 2,5 Kilometer = 1,55 Meilen | velmora"});
    QCOMPARE(bus.krunner_matches(QStringLiteral("2,5 km nach Meilen")),
             QStringList{"1,55 Meilen | 2,5 Kilometer = 1,55 Meilen | 100 | 1.00"});
}

void TestDesktopSearch::activation_types_into_the_running_window() {
    PrivateBus bus(QStringLiteral("en_US.UTF-8"), QStringLiteral("activation"));
    Isolation isolation;
    store_everything_visible();
    auto window = std::make_unique<velmora>();
    window->show();
    window_bus front;
    // The window must be on the bus before a result is activated; with no owner of its name,
    // activation starts a separate program.
    QVERIFY(front.publish(bus.bus()));
    const QStringList ids = bus.gnome_results({"5", "km", "in", "mi"});
    QCOMPARE(ids.size(), 1);
    bus.gnome()
        ->ActivateResult(ids.front(), QStringList{"5", "km", "in", "mi"}, 0)
        .waitForFinished();
    const PanelWidgets distance = window->panel(Category::Distance);
    // The window lives in this process, and waitForFinished() above runs no event loop. The
    // retries process events, which lets the phrase reach the panel.
    QTRY_COMPARE(distance.metric_value->text(), QStringLiteral("5"));
    QCOMPARE(distance.metric_box->currentText(), QStringLiteral("Kilometers"));
    QCOMPARE(distance.english_box->currentText(), QStringLiteral("Miles"));
    QCOMPARE(distance.english_value->text(), QStringLiteral("3.11"));
    QVERIFY(window->controls().display->toPlainText().contains("5 Kilometers = 3.11 Miles"));

    // KRunner's "open" action, for a result of a phrase without a unit asked for.
    QDBusPendingReply<RemoteMatches> matches = bus.krunner()->Match(QStringLiteral("2 lb"));
    matches.waitForFinished();
    QVERIFY(!matches.value().isEmpty());
    // The result is named by the id from Match, not by its text. The first match for 2 lb is
    // kilograms: 2 x 0.4536 is 0.907, shown as 0.91.
    bus.krunner()->Run(matches.value().front().id, QStringLiteral("open")).waitForFinished();
    const PanelWidgets mass = window->panel(Category::Mass);
    QTRY_COMPARE(mass.english_value->text(), QStringLiteral("2"));
    QCOMPARE(mass.metric_box->currentText(), QStringLiteral("Kilograms"));
    QCOMPARE(mass.metric_value->text(), QStringLiteral("0.91"));
}

// velmora --open with a window running: the phrase goes to that window, which comes forward
// (minimized no more), and the program ends at once; a phrase without an answer is told on
// standard error and in the window.
void TestDesktopSearch::open_hands_the_phrase_to_the_running_window() {
    PrivateBus bus(QStringLiteral("en_US.UTF-8"), QStringLiteral("open"));
    Isolation isolation;
    store_everything_visible();
    auto window = std::make_unique<velmora>();
    window->showMinimized();
    window_bus front;
    QVERIFY(front.publish(bus.bus()));

    const std::unique_ptr<QProcess> program = bus.start_program({"--open", "-5 C in F"});
    // The program's call is answered by the window in this process, so events must keep running
    // while it is awaited. A blocking wait on the process would stall both sides.
    QTRY_COMPARE_WITH_TIMEOUT(program->state(), QProcess::NotRunning, 30000);
    QCOMPARE(program->exitCode(), 0);
    const PanelWidgets temperature = window->panel(Category::Temperature);
    // Compared without retrying: once the program has ended, the window must already show the
    // phrase. -5 x 9 / 5 + 32 is 23.
    QCOMPARE(temperature.metric_value->text(), QStringLiteral("-5"));
    QCOMPARE(temperature.english_value->text(), QStringLiteral("23.00"));
    QVERIFY(!window->isMinimized());

    ModalScript script;
    // Set up before the program starts, because the message box opens while the wait below
    // processes events and would otherwise stay open with nobody to answer it.
    script.answer(QMessageBox::Ok);
    const std::unique_ptr<QProcess> misspelt = bus.start_program({"--open", "5 kilometrs in mi"});
    QTRY_COMPARE_WITH_TIMEOUT(misspelt->state(), QProcess::NotRunning, 30000);
    QCOMPARE(misspelt->exitCode(), 2);
    const QString errors = QString::fromUtf8(misspelt->readAllStandardError());
    QVERIFY2(errors.contains("Velmora knows no unit \"kilometrs\"; did you mean Kilometers?"),
             qPrintable(errors));
    // The box may be recorded only after the program has ended, so this check retries.
    QTRY_COMPARE(script.boxes.size(), 1);
    QVERIFY(script.boxes[0].text.contains("did you mean Kilometers?"));
    // No second window took the bus's name.
    QCOMPARE(bus.bus().interface()->servicePid(window_name).value(), uint(::getpid()));
}

void TestDesktopSearch::activation_starts_a_window_when_none_runs_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("a phrase") << QStringList{"5", "km", "in", "mi"};
    // Given to the new program after --open, a leading minus is still the phrase's.
    QTest::newRow("a negative value") << QStringList{"-5", "C", "in", "F"};
}

void TestDesktopSearch::activation_starts_a_window_when_none_runs() {
    QFETCH(QStringList, terms);
    PrivateBus bus(QStringLiteral("en_US.UTF-8"), QStringLiteral("start"));
    // Confirms the starting point: if the name already had an owner, the check after LaunchSearch
    // would prove nothing.
    QVERIFY(!bus.bus().interface()->isServiceRegistered(window_name));
    bus.gnome()->LaunchSearch(terms, 0).waitForFinished();
    // A new Velmora comes up (offscreen) and takes the window's name.
    QTRY_VERIFY_WITH_TIMEOUT(bus.bus().interface()->isServiceRegistered(window_name), 30000);
    // Owning the name is not yet proof of a working window. A phrase without an answer must come
    // back as a plain false, not as a D-Bus error. The window itself is ended by PrivateBus's
    // destructor.
    QDBusPendingReply<bool> open = bus.window()->Open(QStringLiteral("rubbish"));
    open.waitForFinished();
    QVERIFY2(!open.isError(), qPrintable(open.error().message()));
    QCOMPARE(open.value(), false);
}

VELMORA_TEST_MAIN(TestDesktopSearch)
#include "test_desktop_search.moc"
