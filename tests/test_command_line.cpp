// Velmora asked on the command line, as a process: no display, no window, no file written.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run of a program gave. The status stays -1 when the program did not start, ran too long
// or crashed, which none of the statuses the tests expect (0, 1 and 2) can match.
struct Run {
    int status = -1;
    QString out, errors;
    QByteArray bytes; // the output as written
};

// A home, a settings folder and a working folder of their own, and no display of any kind.
class Home {
  public:
    Home() {
        QVERIFY(root_.isValid());
        // The folders are made beforehand because opening a file for writing creates no missing
        // folders, and the tests put settings there before the program runs.
        QDir(root_.path()).mkpath(QStringLiteral("home/.config/Peltrova"));
        QDir(root_.path()).mkpath(QStringLiteral("work"));
    }

    // This path agrees with the XDG_CONFIG_HOME that run() sets, so a file written here is the one
    // the program finds. Changing one means changing the other.
    QString settings_file() const {
        return root_.filePath(QStringLiteral("home/.config/Peltrova/velmora.conf"));
    }

    // Every file under the root, with its size and time of change.
    QStringList files() const {
        QStringList found;
        // Hidden entries are listed because .config begins with a dot. Folders are listed too, so
        // an empty folder left behind is noticed.
        QDirIterator each(root_.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (each.hasNext()) {
            const QFileInfo file(each.next());
            found << QStringLiteral("%1 %2 %3")
                         .arg(file.filePath())
                         .arg(file.size())
                         .arg(file.lastModified().toMSecsSinceEpoch());
        }
        // QDirIterator promises no order, so the list is sorted before two of them can be
        // compared.
        found.sort();
        return found;
    }

    QString work_folder() const { return root_.filePath(QStringLiteral("work")); }

    Run run(const QStringList &arguments, const QByteArray &input = {},
            const QString &program = QStringLiteral(VELMORA_PROGRAM),
            const QStringList &settings = {}) const {
        QProcess process;
        // The environment starts out empty instead of as a copy of the tester's, so DISPLAY,
        // WAYLAND_DISPLAY, LANGUAGE or LC_ALL set outside cannot change an answer. What the
        // program needs is added by name.
        QProcessEnvironment environment;
        const QString home = root_.filePath(QStringLiteral("home"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // These come after the defaults and replace them: "LANG=de_DE.UTF-8" overrides the C.UTF-8
        // above. The text up to the first equals sign is the name, and the rest is the value,
        // further equals signs included.
        for (const QString &setting : settings)
            environment.insert(setting.section(QLatin1Char('='), 0, 0),
                               setting.section(QLatin1Char('='), 1));
        // A build with sanitizers keeps the options its tester set, which the empty environment
        // would otherwise lose.
        for (const char *sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (qEnvironmentVariableIsSet(sanitizer))
                environment.insert(QString::fromLatin1(sanitizer), qEnvironmentVariable(sanitizer));
        }
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root_.filePath(QStringLiteral("work")));
        process.start(program, arguments);
        if (!process.waitForStarted())
            return {};
        process.write(input);
        // Closing the channel is what tells the program its input has ended. Without it, a program
        // reading standard input would wait until the time limit below.
        process.closeWriteChannel();
        // The limit is 60000 milliseconds, one minute. The second wait lets the killed process end
        // before the QProcess is destroyed.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        // Reading empties QProcess's buffer, so the output is read once and used for both the text
        // and the raw bytes.
        const QByteArray out = process.readAllStandardOutput();
        // An exit code means something only after a normal exit, so a crash is given as -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(out), QString::fromUtf8(process.readAllStandardError()), out};
    }

  private:
    // Removed with its content when the Home goes out of scope, so each Home starts from empty
    // folders.
    QTemporaryDir root_;
};

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void answers_data();
    void answers();
    void settings_are_read_and_nothing_is_written();
    void every_visible_unit_without_a_target();
    void each_program_links_what_it_uses_data();
    void each_program_links_what_it_uses();
    void a_text_keeps_every_byte_it_does_not_convert();
    void a_text_goes_on_past_what_it_cannot_read();
    void the_language_decides_how_numbers_are_read_data();
    void the_language_decides_how_numbers_are_read();
    void a_failed_write_is_told_data();
    void a_failed_write_is_told();
};

// An empty errors column demands silence on the error stream; any other text is compared as the
// start of what was written, so long messages may be cut short here.
void TestCommandLine::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errors");

    // The phrase arrives as four arguments and must be joined to be read. 5 / 1.609344 = 3.1069,
    // shown with two decimals.
    QTest::newRow("words joined") << QStringList{"5", "km", "in", "mi"} << QByteArray() << 0
                                  << "5 Kilometers = 3.11 Miles\n"
                                  << "";
    // The German comma is read as the decimal mark and written as one: 2.5 / 1.609344 = 1.5534
    // becomes 1,55.
    QTest::newRow("German") << QStringList{"--language", "de", "2,5 km in Meilen"} << QByteArray()
                            << 0 << "2,5 Kilometer = 1,55 Meilen\n"
                            << "";
    QTest::newRow("French") << QStringList{"--language", "fr", "72 °F en °C"} << QByteArray() << 0
                            << "72 Fahrenheit = 22,22 Celsius\n"
                            << "";
    // "-5" looks like an option but is the value: -5 × 9 / 5 + 32 = 23.
    QTest::newRow("a negative value is no option")
        << QStringList{"-5", "C", "in", "F"} << QByteArray() << 0
        << "-5 Celsius = 23.00 Fahrenheit\n"
        << "";
    QTest::newRow("precision") << QStringList{"--precision", "0", "5 km in mi"} << QByteArray() << 0
                               << "5 Kilometers = 3 Miles\n"
                               << "";
    QTest::newRow("precision out of range")
        << QStringList{"--precision", "9", "5 km in mi"} << QByteArray() << 2 << ""
        << "velmora: --precision takes 0 to 8 decimals, not \"9\".\n";
    QTest::newRow("standard input")
        << QStringList{"-"} << QByteArray("72 F to C\n") << 0 << "72 Fahrenheit = 22.22 Celsius\n"
        << "";
    // A line that cannot be read is reported with its number, counted from 1, and the rest goes
    // on. The empty third line gives neither answer nor error, and the last line needs no line
    // end. One bad line makes the status 2.
    QTest::newRow("a bad line in the middle")
        << QStringList{"-"} << QByteArray("5 km in mi\n5 kilometrs in mi\n\n1 mi in km") << 2
        << "5 Kilometers = 3.11 Miles\n1 Mile = 1.61 Kilometers\n"
        << "velmora: line 2: Velmora knows no unit \"kilometrs\"; did you mean Kilometers?\n";
    QTest::newRow("bytes that are no text")
        << QStringList{"-"} << QByteArray("\xff\xfe km in mi\n5 km in mi\n", 22) << 2
        << "5 Kilometers = 3.11 Miles\n"
        << "velmora: line 1: ";
    QTest::newRow("two categories") << QStringList{"5", "km", "in", "l"} << QByteArray() << 2 << ""
                                    << "velmora: Kilometers measure distance and Liters volume.\n";
    // The literal is split before "F" because a hexadecimal escape takes in as many hex digits as
    // follow it. 350 °F is (350 - 32) × 5 / 9 = 176.67, rounded to 177, and two cups of flour at
    // 125 g make 250 g.
    QTest::newRow("a whole text") << QStringList{"--text"}
                                  << QByteArray("Bake at 350\xc2\xb0"
                                                "F. Mix 2 cups flour and 1 1/2 tsp "
                                                "salt in a 9 inch pan. Walk 5 km.\n")
                                  << 0
                                  << "Bake at 350°F (177 °C). Mix 2 cups flour (250 g) and 1 1/2 "
                                     "tsp salt (9 g) in a 9 inch (22.9 cm) pan. Walk 5 km "
                                     "(3.11 mi).\n"
                                  << "";
    QTest::newRow("a text in German")
        << QStringList{"--language", "de", "--text"} << QByteArray("2,5 kg Mehl\n") << 0
        << "2,5 kg Mehl (20 Tassen)\n"
        << "";
    QTest::newRow("a text file that is not there")
        << QStringList{"--text", "missing.txt"} << QByteArray() << 2 << ""
        << "velmora: missing.txt: No such file or directory\n";
    // Qt's own options are the application object's: Velmora's parser leaves them alone.
    QTest::newRow("Qt's options") << QStringList{"-style", "Fusion", "-reverse",
                                                 "--platform=offscreen", "5 km in mi"}
                                  << QByteArray() << 0 << "5 Kilometers = 3.11 Miles\n"
                                  << "";
    QTest::newRow("an unknown option")
        << QStringList{"-bogus", "5 km in mi"} << QByteArray() << 2 << ""
        << "velmora: Unknown option 'bogus'.\n";
    QTest::newRow("no value") << QStringList{"abc km in mi"} << QByteArray() << 2 << ""
                              << "velmora: \"abc\" is no value Velmora reads";
    // The text after --precision begins with a dash and must still be taken as its value, so that
    // the range check can name it.
    QTest::newRow("a negative precision")
        << QStringList{"--precision", "-1", "5 km in mi"} << QByteArray() << 2 << ""
        << "velmora: --precision takes 0 to 8 decimals, not "
           "\"-1\".\n";
    QTest::newRow("a precision joined") << QStringList{"--precision=1", "-5 C in F"} << QByteArray()
                                        << 0 << "-5 Celsius = 23.0 Fahrenheit\n"
                                        << "";
    QTest::newRow("a number too large")
        << QStringList{"1e999999999 km in mi"} << QByteArray() << 2 << ""
        << "velmora: \"1e999999999\" is too large a number for Velmora to hold.\n";
    QTest::newRow("a number too small")
        << QStringList{"1e-999999999 km in mi"} << QByteArray() << 2 << ""
        << "velmora: \"1e-999999999\" is too small a number for Velmora to hold.\n";
    // A hundred factors of 2^349525 multiply to 2^34952500, so the bound has to hold for products
    // as well as for written exponents.
    QTest::newRow("a product of large powers")
        << QStringList{QStringList(100, "2^349525").join("*") + " km in mi"} << QByteArray() << 2
        << ""
        << "velmora: \"2^349525*";
    // What the user typed is quoted with its control characters made visible.
    QTest::newRow("control characters in a phrase")
        << QStringList{"5 k\x1b[2Jm\x07 in mi"} << QByteArray() << 2 << ""
        << "velmora: Velmora knows no unit \"k\u241b[2Jm\u2407\"";
    // A control character is shown as the symbol at U+2400 plus its code: carriage return, 0x0D,
    // becomes U+240D.
    QTest::newRow("control characters in an option's value")
        << QStringList{"--language", "d\re", "5 km"} << QByteArray() << 2 << ""
        << "velmora: --language takes one of de, fr, es, en, not \"d\u240de\".\n";
    // Both ways of asking for the window fail with status 1, apart from the 2 of a phrase that
    // cannot be answered. run() passes on no display variable, so the rows hold on a desktop too.
    for (const QStringList &arguments : {QStringList{}, QStringList{"--open", "5 km in mi"}})
        QTest::addRow("no display: %s", qPrintable(arguments.join(' ')))
            << arguments << QByteArray() << 1 << ""
            << "velmora: the window needs a graphical session, and neither DISPLAY nor "
               "WAYLAND_DISPLAY is set; without one, velmora PHRASE answers on the command line "
               "(velmora 5 km in mi).\n";
    // The three kinds of line end may be mixed in one input. The lone CR after the CR LF makes an
    // empty line, which is passed over.
    QTest::newRow("lines ending in CR, CR LF and LF")
        << QStringList{"-"} << QByteArray("5 km in mi\r1 mi in km\r\n\r72 F to C\n") << 0
        << "5 Kilometers = 3.11 Miles\n1 Mile = 1.61 Kilometers\n72 Fahrenheit = 22.22 Celsius\n"
        << "";
}

void TestCommandLine::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, errors);
    const Home home;
    const Run run = home.run(arguments, input);
    QCOMPARE(run.out, out);
    QVERIFY2(errors.isEmpty() ? run.errors.isEmpty() : run.errors.startsWith(errors),
             qPrintable(run.errors));
    QCOMPARE(run.status, status);
}

void TestCommandLine::settings_are_read_and_nothing_is_written() {
    const Home home;
    QFile settings(home.settings_file());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    QVERIFY(settings.write("[velmora]\nprecision=3\n") > 0);
    settings.close();
    // Taken after the settings file is closed, as its size and time are part of the list.
    const QStringList before = home.files();

    const Run run = home.run({QStringLiteral("5 km in mi")});
    QCOMPARE(run.out, QStringLiteral("5 Kilometers = 3.107 Miles\n"));
    QCOMPARE(run.status, 0);
    QCOMPARE(home.files(), before);
    // Nor without settings: no settings file, no data folder, no data.txt.
    QVERIFY(QFile::remove(home.settings_file()));
    const QStringList empty = home.files();
    QCOMPARE(home.run({QStringLiteral("-")}, "5 km in mi\n").status, 0);
    QCOMPARE(home.files(), empty);
}

void TestCommandLine::every_visible_unit_without_a_target() {
    const Home home;
    QFile settings(home.settings_file());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    QVERIFY(settings.write("[velmora]\nyards_check=false\n") > 0);
    settings.close();
    const Run run = home.run({QStringLiteral("5"), QStringLiteral("km")});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Only chosen lines are looked for, so a new distance unit does not break the test. Yards are
    // hidden by the setting, and the source is not answered in itself.
    QVERIFY2(lines.contains(QStringLiteral("5 Kilometers = 3.11 Miles")), qPrintable(run.out));
    QVERIFY2(lines.contains(QStringLiteral("5 Kilometers = 5000.00 Meters")), qPrintable(run.out));
    QVERIFY2(!run.out.contains(QStringLiteral("Yards")), qPrintable(run.out));
    QVERIFY2(!run.out.contains(QStringLiteral("= 5.00 Kilometers")), qPrintable(run.out));
}

// The window, the search and the transfers are programs of their own: an answer starts as quickly
// as a program of Qt Core alone, and each program links what it uses as any program does (a missing
// library is the system's own error at start, and the package's dependencies come from the files).
void TestCommandLine::each_program_links_what_it_uses_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("linked");
    QTest::addColumn<QStringList>("not_linked");
    QTest::newRow("velmora") << QStringLiteral(VELMORA_PROGRAM)
                             << QStringList{"libQt6Core", "libgmp"}
                             << QStringList{"libQt6Gui", "libQt6Widgets", "libQt6Network",
                                            "libQt6DBus"};
    QTest::newRow("window") << QStringLiteral(VELMORA_WINDOW_PROGRAM)
                            << QStringList{"libQt6Widgets", "libQt6DBus", "libsodium", "libgmp"}
                            << QStringList{"libQt6Network", "libkrb5", "libproxy"};
    QTest::newRow("fetch") << QStringLiteral(VELMORA_FETCH_PROGRAM)
                           << QStringList{"libQt6Network", "libQt6Core"}
                           << QStringList{"libQt6Gui", "libQt6Widgets", "libgmp"};
    QTest::newRow("search") << QStringLiteral(VELMORA_SEARCH_PROGRAM)
                            << QStringList{"libQt6DBus", "libQt6Gui", "libgmp"}
                            << QStringList{"libQt6Widgets", "libQt6Network"};
}

void TestCommandLine::each_program_links_what_it_uses() {
    QFETCH(QString, program);
    QFETCH(QStringList, linked);
    QFETCH(QStringList, not_linked);
    QProcess ldd;
    // ldd also lists libraries that other libraries bring in, so an unwanted one is found even
    // when it is linked indirectly. Names are matched without their version suffix.
    ldd.start(QStringLiteral("ldd"), {program});
    QVERIFY(ldd.waitForFinished());
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY2(!libraries.contains(QStringLiteral("not found")), qPrintable(libraries));
    for (const QString &library : linked)
        QVERIFY2(libraries.contains(library), qPrintable(library + " missing:\n" + libraries));
    for (const QString &library : not_linked)
        QVERIFY2(!libraries.contains(library), qPrintable(library + " linked:\n" + libraries));
}

// Bytes that are no UTF-8 (a Latin-1 word, cut and overlong sequences) come out as they went in.
void TestCommandLine::a_text_keeps_every_byte_it_does_not_convert() {
    const Home home;
    // A byte-order mark at the start, and one in the middle, stay too.
    static const char raw[] = "\xef\xbb\xbf"
                              "caf\xe9 5 km\r\n\xff\xfe\xe2\x82 \xc0\xaf 2 cups\n\xef\xbb\xbf"
                              "7 lb\n";
    // sizeof counts the closing zero byte of the literal, which is no input.
    const QByteArray input(raw, sizeof raw - 1);
    const Run run = home.run({QStringLiteral("--text")}, input);
    QCOMPARE(run.status, 0);
    // The expectation is the input with three insertions, so the remaining bytes have to come back
    // unchanged.
    QByteArray expected = input;
    expected.replace("5 km", "5 km (3.11 mi)")
        .replace("2 cups", "2 cups (473 ml)")
        .replace("7 lb", "7 lb (3.18 kg)");
    // The raw bytes are compared because decoding would turn invalid UTF-8 into replacement
    // characters and hide a difference.
    QCOMPARE(run.bytes, expected);
}

// A folder or a missing file among the inputs is told, and the inputs after it still converted.
void TestCommandLine::a_text_goes_on_past_what_it_cannot_read() {
    const Home home;
    const QDir work(home.work_folder());
    for (const char *name : {"a.txt", "b.txt"}) {
        QFile file(work.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file's name in its text shows which input an output line came from. The QFile closes
        // at the end of each turn, so both files are complete before the program runs.
        file.write(QByteArray("Walk 5 km (") + name + ").\n");
    }
    QVERIFY(work.mkdir("folder"));
    const Run run = home.run({"--text", "a.txt", "folder", "missing.txt", "b.txt"});
    QCOMPARE(run.out,
             QStringLiteral("Walk 5 km (3.11 mi) (a.txt).\nWalk 5 km (3.11 mi) (b.txt).\n"));
    QCOMPARE(run.errors, QStringLiteral("velmora: folder: Is a directory\n"
                                        "velmora: missing.txt: No such file or directory\n"));
    QCOMPARE(run.status, 2);
}

void TestCommandLine::the_language_decides_how_numbers_are_read_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("out");
    QTest::newRow("LANGUAGE alone") << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << "2,5 km in mi"
                                    << "2,5 Kilometer = 1,55 Meilen\n";
    // LANGUAGE is a list in order of preference, and its first entry, French, wins over both
    // German and the English locale.
    QTest::newRow("LANGUAGE over another language's locale")
        << QStringList{"LANGUAGE=fr:de", "LANG=en_US.UTF-8"} << "2,5 km en mi"
        << "2,5 Kilomètres = 1,55 Milles\n";
    // run() still sets LANG to C.UTF-8 here, so the row shows that LC_ALL goes before LANG.
    QTest::newRow("LC_ALL") << QStringList{"LC_ALL=es_ES.UTF-8"} << "2,5 km a mi"
                            << "2,5 Kilómetros = 1,55 Millas\n";
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "2,5 km in mi"
                          << "2,5 Kilometer = 1,55 Meilen\n";
    // Italian falls back to English, for the words and for the decimal point alike.
    QTest::newRow("a language Velmora does not speak")
        << QStringList{"LANGUAGE=it", "LANG=it_IT.UTF-8"} << "2.5 km in mi"
        << "2.5 Kilometers = 1.55 Miles\n";
}

// However the language was chosen, numbers are read and written as that language writes them.
void TestCommandLine::the_language_decides_how_numbers_are_read() {
    QFETCH(QStringList, environment);
    QFETCH(QString, phrase);
    QFETCH(QString, out);
    const Home home;
    const Run run = home.run({phrase}, {}, QStringLiteral(VELMORA_PROGRAM), environment);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 0);
}

void TestCommandLine::a_failed_write_is_told_data() {
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // Each way of producing output is paired with both failures, which makes eight rows: a closed
    // output, and /dev/full, the Linux device where writing fails for want of space.
    for (const auto &[name, arguments] :
         {std::pair<const char *, QStringList>{"a phrase", {"5 km in mi"}},
          {"every unit", {"5 km"}},
          {"standard input", {"-"}},
          {"a text", {"--text"}}}) {
        QTest::addRow("%s, closed output", name) << ">&-" << arguments << "Bad file descriptor";
        QTest::addRow("%s, full disk", name)
            << ">/dev/full" << arguments << "No space left on device";
    }
}

// An answer that cannot be written (a closed output, a full disk) is told with its cause.
void TestCommandLine::a_failed_write_is_told() {
    QFETCH(QString, redirection);
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const Home home;
    // The shell takes the first argument after the command text as $0 and the rest as $@, so the
    // program and its arguments pass through unsplit. exec puts the program in the shell's place,
    // and the status read is the program's own.
    const QStringList shell{"-c", "exec \"$0\" \"$@\" " + redirection,
                            QStringLiteral(VELMORA_PROGRAM)};
    const Run run = home.run(shell + arguments, "5 km in mi\n", QStringLiteral("/bin/sh"));
    QVERIFY2(run.errors.startsWith("velmora: ") && run.errors.endsWith(reason + "\n"),
             qPrintable(run.errors));
    QCOMPARE(run.status, 2);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
