// One keystroke through the real window, offscreen: the field's text changes, the panel
// converts, writes the other field and appends its line to the display. Measured with an empty
// display and with one holding close to 15000 characters, in English and in German (translated
// unit names and display lines).

#include "language.h"
#include "velmora.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

QString filled_display() {
    QString text;
    while (text.size() < 14900)
        text += QStringLiteral("12 Kilometers = 7.46 Miles\n");
    return text.left(14900);
}

void choose(QComboBox *box, const char *unit) {
    box->setCurrentIndex(box->findData(QString::fromLatin1(unit)));
}

void run_keystrokes(benchmark::State &state, bool full_display, const char *language_code = "en") {
    language::use(QString::fromLatin1(language_code));
    velmora window;
    choose(window.panel(units::Category::Distance).metric_box, "Kilometers");
    choose(window.panel(units::Category::Distance).english_box, "Miles");
    const QString start = full_display ? filled_display() : QString();
    window.controls().display->setPlainText(start);
    int typed = 1;
    for (auto _ : state) {
        // A different number each time, so every keystroke converts and logs a line.
        window.panel(units::Category::Distance).metric_value->setText(QString::number(typed++));
        if (typed % 200 == 0) {
            state.PauseTiming();
            window.controls().display->setPlainText(start);
            state.ResumeTiming();
        }
    }
    state.counters["display_chars"] = double(window.controls().display->toPlainText().size());
    language::use(QStringLiteral("en"));
}

// One more term typed at the end of a sum of 10 000 characters: the reader, the answer, the
// field's tool tip and the entry's (long) display line, all for one key.
void keystroke_in_long_sum(benchmark::State &state) {
    velmora window;
    choose(window.panel(units::Category::Distance).metric_box, "Kilometers");
    choose(window.panel(units::Category::Distance).english_box, "Miles");
    QLineEdit *field = window.panel(units::Category::Distance).metric_value;
    QString sum = QStringLiteral("1");
    while (sum.size() < 9990)
        sum += QStringLiteral("+1");
    field->setText(sum);
    int typed = 0;
    for (auto _ : state) {
        // The last term changes, as when its digit is typed over.
        field->setText(sum + QStringLiteral("+") + QString::number(typed++ % 9));
    }
    state.counters["text_chars"] = double(field->text().size());
}

void keystroke_empty_display(benchmark::State &state) {
    run_keystrokes(state, false);
}
void keystroke_full_display(benchmark::State &state) {
    run_keystrokes(state, true);
}
void keystroke_in_german(benchmark::State &state) {
    run_keystrokes(state, false, "de");
}

} // namespace

BENCHMARK(keystroke_empty_display)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(keystroke_full_display)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(keystroke_in_german)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(keystroke_in_long_sum)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char **argv) {
    // Its own settings store: a later run with every unit shown.
    QTemporaryDir settings_home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_home.path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(settings_home.path() + "/none"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Peltrova", "velmora");
        store.setValue("velmora/first_time", false);
        for (const char *key : {"kilometers_check", "miles_check"})
            store.setValue(QString("velmora/") + key, true);
    }
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
