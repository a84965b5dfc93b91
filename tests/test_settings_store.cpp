// The settings file: plain text values only, compatible with stores Qt wrote, and a store that
// cannot be written told to the user once.

#include "data_folder.h"
#include "my_spin_box.h"
#include "options.h"
#include "settings_store.h"
#include "test_support.h"
#include "text_settings_format.h"
#include "velmora.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace test_support;

namespace {

QString store_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Peltrova/velmora.conf");
}

void write_store_file(const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::Truncate) {
    QDir().mkpath(QFileInfo(store_path()).absolutePath());
    QFile file(store_path());
    QVERIFY(file.open(QIODevice::WriteOnly | mode));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A later run with every unit shown, and these lines added to the [velmora] section.
void store_with_lines(const QByteArray &lines) {
    store_everything_visible();
    write_store_file(lines, QIODevice::Append);
}

// Texts that need every kind of escape in the file.
const QStringList awkward_texts = {
    QStringLiteral("plain"),
    QString::fromUtf8("Meters\u00b2 and Yard\u00b3"),
    QStringLiteral("a, b; c = d"),
    QStringLiteral("  blanks around  "),
    QStringLiteral("quote \" and back\\slash"),
    QStringLiteral("@Variant(not a variant)"),
    QStringLiteral("@@twice"),
    QStringLiteral("two\nlines\tand a tab"),
    QStringLiteral("areaFoo929Acresvolume Tub91.59Barrels(oil) "),
    QString(),
};

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

  private slots:
    void serialized_types_are_never_decoded();
    void random_serialized_values_start_normally();
    void stores_written_by_qt_read_the_same();
    void qt_reads_what_velmora_writes();
    void store_that_cannot_be_written_is_told_once();
    void files_read_as_qt_reads_them_data();
    void files_read_as_qt_reads_them();
    void first_start_fills_only_what_is_missing_data();
    void first_start_fills_only_what_is_missing();
    void store_that_cannot_be_read_is_never_written_data();
    void store_that_cannot_be_read_is_never_written();
    void failed_write_is_told_once_with_the_reason();
    void a_change_waits_for_another_program_and_keeps_its_change();
    void full_disk_names_its_reason();
    void visibility_keys_stay_as_the_file_has_them();
};

void TestSettingsStore::serialized_types_are_never_decoded() {
    Isolation isolation;
    // Decoded, this value asks for a string of 4 GiB characters.
    store_with_lines("junk=@Variant(\\0\\0\\0\\xb7\\xff\\xff\\xff\\xff)\n"
                     "save_contents_check=@Variant(\\0\\0\\0\\x1\\x1)\n");
    ModalScript script;
    velmora window;
    QCOMPARE(script.boxes.size(), 0);
    QVERIFY(window.panel(units::Category::Distance).english_box->count() > 1);
    // The value is the text it is: no object was built from it.
    QCOMPARE(settings_store().read_text("junk", QString()),
             QString::fromLatin1("@Variant(\0\0\0\xb7\xff\xff\xff\xff)", 18));
    // A serialized true is not a yes.
    QCOMPARE(settings_store().read_bool("save_contents_check", false), false);
}

void TestSettingsStore::random_serialized_values_start_normally() {
    QRandomGenerator random(300);
    for (int run = 0; run < 30; ++run) {
        Isolation isolation;
        QByteArray value = "@Variant(";
        const int length = random.bounded(0, 24);
        for (int i = 0; i < length; ++i)
            value += "\\x" + QByteArray::number(random.bounded(256), 16);
        value += ")";
        store_with_lines("new_units=" + value + "\nkelvin_check=" + value + "\n");
        ModalScript script;
        velmora window;
        QCOMPARE(script.boxes.size(), 0);
        QVERIFY(window.panel(units::Category::Distance).english_box->count() > 1);
    }
}

void TestSettingsStore::stores_written_by_qt_read_the_same() {
    Isolation isolation;
    {
        QSettings qt_store(store_path(), QSettings::IniFormat);
        qt_store.beginGroup("velmora");
        qt_store.setValue("first_time", false);
        qt_store.setValue("on_top_check", true);
        for (int i = 0; i < awkward_texts.size(); ++i)
            qt_store.setValue(QStringLiteral("text_%1").arg(i), awkward_texts[i]);
        qt_store.endGroup();
        qt_store.sync();
        QCOMPARE(qt_store.status(), QSettings::NoError);
    }
    settings_store store;
    QCOMPARE(store.read_bool("first_time", true), false);
    QCOMPARE(store.read_bool("on_top_check", false), true);
    for (int i = 0; i < awkward_texts.size(); ++i)
        QCOMPARE(store.read_text(QStringLiteral("text_%1").arg(i), "missing"), awkward_texts[i]);
}

void TestSettingsStore::qt_reads_what_velmora_writes() {
    Isolation isolation;
    {
        settings_store store;
        store.write_bool("first_time", false);
        store.write_bool("two_way_check", true);
        for (int i = 0; i < awkward_texts.size(); ++i)
            store.write_text(QStringLiteral("text_%1").arg(i), awkward_texts[i]);
    }
    QFile file(store_path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.startsWith("[velmora]\n"), bytes.constData());
    QVERIFY(bytes.contains("\nfirst_time=false\n"));
    // Read back by Qt's own INI reader, the same values.
    QSettings qt_store(store_path(), QSettings::IniFormat);
    qt_store.beginGroup("velmora");
    QCOMPARE(qt_store.value("first_time").toBool(), false);
    QCOMPARE(qt_store.value("two_way_check").toBool(), true);
    for (int i = 0; i < awkward_texts.size(); ++i)
        QCOMPARE(qt_store.value(QStringLiteral("text_%1").arg(i)).toString(), awkward_texts[i]);
}

void TestSettingsStore::store_that_cannot_be_written_is_told_once() {
    Isolation isolation;
    // The store's folder is a file: nothing can be written, not even by root.
    const QString folder = QFileInfo(store_path()).absolutePath();
    QDir(folder).removeRecursively();
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    struct Restore {
        QString folder;
        ~Restore() {
            QFile::remove(folder);
            QDir().mkpath(folder);
        }
    } restore{folder};

    ModalScript script;
    script.answer(QMessageBox::Ok);
    velmora window;
    // Told, with the path and the reason; and no first-run question that would return forever.
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes[0].title, QStringLiteral("Settings"));
    QVERIFY2(script.boxes[0].text.contains(QDir::toNativeSeparators(store_path())),
             qPrintable(script.boxes[0].text));
    QVERIFY2(script.boxes[0].text.contains("is a file, not a folder"),
             qPrintable(script.boxes[0].title + "|" + script.boxes[0].text));
    // The first-run defaults still shape the window.
    QCOMPARE(items(window.panel(units::Category::Distance).english_box),
             QStringList({"", "Feet", "Inches", "Miles", "Yards"}));
    velmora second; // once per run
    QCOMPARE(script.boxes.size(), 1);
}

void TestSettingsStore::files_read_as_qt_reads_them_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("LF") << QByteArray("[velmora]\nfirst_time=false\ninch_fraction=8\n");
    QTest::newRow("CR LF") << QByteArray("[velmora]\r\nfirst_time=false\r\ninch_fraction=8\r\n");
    QTest::newRow("CR alone, as an old Mac editor writes")
        << QByteArray("[velmora]\rfirst_time=false\rinch_fraction=8\rnew_units=areaFoo929Acres\r");
    QTest::newRow("comments") << QByteArray(
        "; written by hand\n[velmora]\n# a remark\nfirst_time=false\n  ; indented\n");
    QTest::newRow("comment after a value")
        << QByteArray("[velmora]\ninch_fraction=8 ; eighths\nfirst_time=false;\n");
    QTest::newRow("semicolon inside quotes")
        << QByteArray("[velmora]\nnew_units=\"a;b\" ; and a comment\n");
    QTest::newRow("blanks around") << QByteArray("[velmora]\n  key  =  spaced value  \n");
}

// Differential: Velmora's reader and Qt's own INI reader give the same keys and texts.
void TestSettingsStore::files_read_as_qt_reads_them() {
    QFETCH(QByteArray, file);
    QTemporaryDir folder;
    const QString path = folder.filePath("store.conf");
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly));
    QCOMPARE(written.write(file), file.size());
    written.close();

    QSettings qt(path, QSettings::IniFormat);
    QSettings::SettingsMap by_qt;
    for (const QString &key : qt.allKeys())
        by_qt.insert(key, qt.value(key).toString());
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QSettings::SettingsMap ours;
    QVERIFY(text_settings_format::read(buffer, ours));
    QCOMPARE(ours.keys(), by_qt.keys());
    for (const QString &key : by_qt.keys())
        QCOMPARE(ours.value(key).toString(), by_qt.value(key).toString());
    QVERIFY(!ours.isEmpty());
}

void TestSettingsStore::first_start_fills_only_what_is_missing_data() {
    QTest::addColumn<QByteArray>("first_time");
    QTest::addColumn<bool>("asks");
    QTest::newRow("missing: a first start") << QByteArray() << true;
    QTest::newRow("unreadable: no first start") << QByteArray("first_time=maybe\n") << false;
    QTest::newRow("empty: no first start") << QByteArray("first_time=\n") << false;
}

void TestSettingsStore::first_start_fills_only_what_is_missing() {
    QFETCH(QByteArray, first_time);
    QFETCH(bool, asks);
    Isolation isolation;
    // The user had switched on a unit hidden at first and two-way conversion.
    write_store_file("[velmora]\n" + first_time + "furlongs_check=true\ntwo_way_check=true\n");
    ModalScript script;
    script.answer(QMessageBox::No);
    velmora window;
    QCOMPARE(script.boxes.size(), asks ? 1 : 0);
    QCOMPARE(settings_store().read_bool("furlongs_check", false), true);
    QCOMPARE(settings_store().read_bool("two_way_check", false), true);
    QVERIFY(items(window.panel(units::Category::Distance).english_box).contains("Furlongs"));
    QVERIFY(items(window.panel(units::Category::Distance).metric_box).contains("Furlongs"));
    if (asks) {
        // What was missing is filled in with the first-run defaults.
        QCOMPARE(settings_store().read_bool("stones_check", true), false);
        QCOMPARE(settings_store().read_bool("first_time", true), false);
    }
}

void TestSettingsStore::store_that_cannot_be_read_is_never_written_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not UTF-8") << QByteArray("[velmora]\nfirst_time=false\nnote=caf\xe9\n");
    QTest::newRow("binary") << QByteArray("[velmora]\nfirst_time=false\0\x01\x02", 27);
    QTest::newRow("a line of 2 MiB")
        << QByteArray("[velmora]\nfirst_time=false\nnew_units=") + QByteArray(2 << 20, 'x') + "\n";
}

// A store Velmora cannot read may still be someone's: it is told, with the path, and left byte
// for byte as it was, whatever the user changes; the window starts with the first-run defaults
// and asks nothing.
void TestSettingsStore::store_that_cannot_be_read_is_never_written() {
    QFETCH(QByteArray, bytes);
    Isolation isolation;
    write_store_file(bytes);
    ModalScript script;
    script.answer(QMessageBox::Ok);
    {
        velmora window;
        window.show();
        QCOMPARE(script.boxes.size(), 1);
        QCOMPARE(script.boxes[0].title, QStringLiteral("Settings"));
        QVERIFY2(script.boxes[0].text.contains(QDir::toNativeSeparators(store_path()) +
                                               " cannot be read"),
                 qPrintable(script.boxes[0].text));
        QCOMPARE(items(window.panel(units::Category::Distance).english_box),
                 QStringList({"", "Feet", "Inches", "Miles", "Yards"}));
        QTest::keyClick(window.controls().precision, Qt::Key_Up);
        window.panel(units::Category::Distance).metric_box->setEditText("Meters");
        QVERIFY(window.close());
    }
    QTest::qWait(0); // a queued message, if any, would show now
    QCOMPARE(script.boxes.size(), 1);
    QFile file(store_path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

// The disk fills (here a file-size limit, for any user) while an option is written: the user is
// told once, with the file and the system's reason.
void TestSettingsStore::failed_write_is_told_once_with_the_reason() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    window.show();
    ModalScript script;
    script.answer(QMessageBox::Ok);
    {
        FileSizeLimit limit(100);
        QTest::keyClick(window.controls().precision, Qt::Key_Up);
        QTRY_COMPARE(script.boxes.size(), 1);
        QTest::keyClick(window.controls().precision, Qt::Key_Up);
    }
    QCOMPARE(script.boxes[0].title, QStringLiteral("Settings"));
    const QString expected = QDir::toNativeSeparators(store_path()) + ": " +
                             QString::fromLocal8Bit(std::strerror(EFBIG));
    QVERIFY2(script.boxes[0].text.contains(expected), qPrintable(script.boxes[0].text));
    QTest::qWait(0);
    QCOMPARE(script.boxes.size(), 1);
}

// Another program changes the custom units while this one adds one: this one waits for the lock,
// reads what the other wrote under it, and both changes are kept.
void TestSettingsStore::a_change_waits_for_another_program_and_keeps_its_change() {
    Isolation isolation;
    store_everything_visible();
    const QString lock_name = store_path() + QStringLiteral(".edit-lock");
    auto other = std::make_unique<data_folder::file_lock>();
    QString held_reason;
    QCOMPARE(other->take(lock_name, 0, held_reason), data_folder::file_lock::Outcome::taken);
    QSemaphore changing;
    std::thread other_program([&] {
        changing.acquire();
        write_setting(QStringLiteral("new_units"), QStringLiteral("theirs"));
        other.reset(); // released
    });
    changing.release();
    QString reason;
    const bool kept = options().update_custom_unit_records(
        [](const QString &stored) {
            return std::optional<QString>(stored + QStringLiteral("+mine"));
        },
        reason);
    other_program.join();
    QVERIFY2(kept, qPrintable(reason));
    QCOMPARE(read_setting(QStringLiteral("new_units")).toString(), QStringLiteral("theirs+mine"));
}

// A settings file on a full disk: the message names the file and the system's reason.
void TestSettingsStore::full_disk_names_its_reason() {
    if (geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root (CI runs as root)");
    // The settings folder itself becomes a small disk (Qt keeps the folder it found first).
    const QString folder = QFileInfo(store_path()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", folder}) != 0)
        QSKIP("cannot mount a tmpfs here (no CAP_SYS_ADMIN)");
    struct Unmount {
        QString path;
        ~Unmount() { QProcess::execute("umount", {"-l", path}); }
    } unmount{folder};
    Isolation isolation;
    store_after_first_run();
    velmora window;
    window.show();
    {
        // Every free page taken.
        QFile filler(QDir(folder).filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    ModalScript script;
    script.answer(QMessageBox::Ok);
    QTest::keyClick(window.controls().precision, Qt::Key_Up);
    QTRY_COMPARE(script.boxes.size(), 1);
    QVERIFY2(script.boxes[0].text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(script.boxes[0].text));
    QVERIFY(script.boxes[0].text.contains(QDir::toNativeSeparators(store_path())));
}

VELMORA_TEST_MAIN(TestSettingsStore)
// The keys made from the units' names are the keys every stored file has: a change would
// show every unit anew.
void TestSettingsStore::visibility_keys_stay_as_the_file_has_them() {
    const QStringList keys = {
        "centimeters_check",
        "decimeters_check",
        "feet_check",
        "furlongs_check",
        "inches_check",
        "kilometers_check",
        "meters_check",
        "miles_check",
        "millimeters_check",
        "yards_check",
        "acres_check",
        "centimeters_two_check",
        "feet_two_check",
        "hectares_check",
        "inches_two_check",
        "kilometers_two_check",
        "meters_two_check",
        "miles_two_check",
        "millimeters_two_check",
        "perches_two_check",
        "rods_two_check",
        "roods_check",
        "sections_check",
        "townships_us_check",
        "yards_two_check",
        "carats_check",
        "grains_check",
        "grams_check",
        "kilograms_check",
        "milligrams_check",
        "ounces_check",
        "ounces_troy_check",
        "pounds_check",
        "pounds_troy_check",
        "stones_check",
        "tons_check",
        "tons_metric_check",
        "tons_uk_check",
        "celsius_check",
        "fahrenheit_check",
        "kelvin_check",
        "rankine_check",
        "reaumur_check",
        "c_check",
        "centimeters_hour_check",
        "centimeters_min_check",
        "centimeters_sec_check",
        "feet_hour_check",
        "feet_min_check",
        "feet_sec_check",
        "kilometers_hour_check",
        "kilometers_min_check",
        "kilometers_sec_check",
        "knots_check",
        "mach_check",
        "meters_hour_check",
        "meters_min_check",
        "meters_sec_check",
        "miles_hour_check",
        "miles_min_check",
        "miles_sec_check",
        "barrels_check",
        "barrels_oil_check",
        "barrels_uk_check",
        "centimeters_three_check",
        "cups_check",
        "feet_three_check",
        "gallons_check",
        "gallons_uk_check",
        "inches_three_check",
        "liters_check",
        "meters_three_check",
        "milliliters_check",
        "fluid_ounces_check",
        "ounces_uk_check",
        "pints_check",
        "quarts_check",
        "steres_check",
        "tablespoons_check",
        "teaspoons_check",
        "yard_three_check",
    };
    QStringList made;
    int shown = 0;
    for (const units::UnitRow *row : options::units_in_key_order()) {
        made << options::visibility_key(*row);
        shown += options::shown_at_first_run(*row) ? 1 : 0;
    }
    // The keys files already hold are made as before; a unit added later makes its own.
    for (const QString &key : keys)
        QVERIFY2(made.contains(key), qPrintable(key));
    QCOMPARE(QSet<QString>(made.begin(), made.end()).size(), made.size());
    QCOMPARE(shown, 44);
    // A start visits the volume panel first and the volume "Ounces" last.
    const std::vector<const units::UnitRow *> order = options::units_in_key_order();
    QCOMPARE(options::visibility_key(*order.front()), QStringLiteral("barrels_check"));
    QCOMPARE(options::visibility_key(*order.back()), QStringLiteral("fluid_ounces_check"));
    const qsizetype volume_units = units::unit_names(units::Category::Volume).size();
    QCOMPARE(options::visibility_key(*order[std::size_t(volume_units - 1)]),
             QStringLiteral("acres_check"));
}

#include "test_settings_store.moc"
