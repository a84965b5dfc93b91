// One key typed into the Convert text window, offscreen, until its converted view shows it: in a
// paragraph of 11 kB and of 22 kB, and at the end of a text of 110 kB in lines.

#include "convert_text_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

// A recipe's sentences, as many as make `size` characters, in one paragraph or a line each.
QString recipe_text(qsizetype size, bool in_lines) {
    const QStringList sentences{
        QStringLiteral("Whisk 2 1/4 cups flour with 1 cup sugar and 1 1/2 tsp salt."),
        QStringLiteral("Bake at 350 °F for 25 minutes in a 9 inch pan."),
        QStringLiteral("Walk 5 km, then rest for 10 minutes before you slice it."),
        QStringLiteral("Pour 2 quarts of milk into a 3 gallon pot with 8 oz butter.")};
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += sentences[i % sentences.size()] + (in_lines ? QLatin1Char('\n') : QLatin1Char(' '));
    return text.left(size);
}

void key_in_text(benchmark::State &state, qsizetype size, bool in_lines) {
    convert_text_window window(nullptr);
    // Shown, so that both views lay out and paint what changed, as on a desktop.
    window.resize(900, 600);
    window.show();
    window.source()->setPlainText(recipe_text(size, in_lines));
    bool shown = false;
    QObject::connect(&window, &convert_text_window::converted_shown, [&shown] { shown = true; });
    while (!shown)
        QCoreApplication::processEvents();
    int typed = 0;
    for (auto _ : state) {
        shown = false;
        // A digit typed at the end, then at the start: both ends of the text change in turn.
        QTextCursor cursor(window.source()->document());
        cursor.movePosition(typed++ % 2 ? QTextCursor::Start : QTextCursor::End);
        cursor.insertText(QStringLiteral("7"));
        while (!shown)
            QCoreApplication::processEvents();
        // Laid out and painted before the next key.
        window.converted()->viewport()->repaint();
        window.source()->viewport()->repaint();
    }
    state.counters["text_chars"] = double(window.source()->toPlainText().size());
    state.counters["shown_chars"] = double(window.converted()->toPlainText().size());
    state.counters["keys"] = double(typed);
}

void key_in_paragraph_11kb(benchmark::State &state) {
    key_in_text(state, 11 * 1024, false);
}
void key_in_paragraph_22kb(benchmark::State &state) {
    key_in_text(state, 22 * 1024, false);
}
void key_in_lines_110kb(benchmark::State &state) {
    key_in_text(state, 110 * 1024, true);
}

} // namespace

BENCHMARK(key_in_paragraph_11kb)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(key_in_paragraph_22kb)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(key_in_lines_110kb)->Unit(benchmark::kMillisecond)->Repetitions(3);

int main(int argc, char **argv) {
    QTemporaryDir settings_home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_home.path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(settings_home.path() + "/none"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
