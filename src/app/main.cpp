#include "answer_text.h"
#include "build_config.h"
#include "language.h"
#include "phrase_answers.h"
#include "standard_streams.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

const char description[] =
    "Converts between English and metric units.\n"
    "\n"
    "Without a phrase, opens the window. With one, prints the answer and exits; it needs no\n"
    "display and writes no file. A phrase is a value, its unit, a joining word and the unit\n"
    "asked for; without the last two, the value in every visible unit of its category:\n"
    "  velmora 5 km in mi                        5 Kilometers = 3.11 Miles\n"
    "  velmora '1 1/2 cups to ml'                1 1/2 Cups = 354.88 Milliliters\n"
    "  velmora \"5'11\\\" in cm\"                    5'11\" = 180.34 Centimeters\n"
    "  velmora 72F = C                           72 Fahrenheit = 22.22 Celsius\n"
    "  velmora 5 km                              5 km in every visible distance unit\n"
    "  velmora --language de 2,5 km nach Meilen  2,5 Kilometer = 1,55 Meilen\n"
    "  velmora --language fr 72 °F en °C         72 Fahrenheit = 22,22 Celsius\n"
    "  velmora --language es 3 millas a km       3 Millas = 4,83 Kilómetros\n"
    "  echo '72 F to C' | velmora -              a phrase a line from standard input\n"
    "Values are read as a panel reads them: grouping (1,000.5), fractions (3/4), mixed numbers\n"
    "(1 1/2), feet and inches (5'6\"), sums (2+3). Units by name, singular or plural, or by\n"
    "symbol, in any letter case. Joining words: in, to, = and -> in every language; nach and zu\n"
    "in German; en and vers in French; a and en in Spanish. Options come before the phrase.\n"
    "Exit status: 0 when every phrase was answered, 2 otherwise (the reason on standard error).";

// Qt's own options, which the application object takes for itself (QGuiApplication and
// QApplication): those that take a value, and those that do not. Velmora's parser never sees them.
const char *const qt_options_with_value[] = {
    "style",         "stylesheet", "platform",        "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowtitle",
    "qwindowicon",   "display",    "geometry",        "session",
    "name",          "title",      "visual",          "fn",
    "font",          "bg",         "background",      "fg",
    "foreground",    "btn",        "button",          "im",
    "inputstyle",    "ncols",      "qmljsdebugger"};
const char *const qt_options_alone[] = {"reverse", "widgetcount", "nograb",        "dograb",
                                        "sync",    "cmap",        "nodpiawareness"};

// The arguments without Qt's own options (-style Fusion, --platform=offscreen, -reverse), which
// are added to `qt_options` as given.
QStringList without_qt_options(const QStringList &arguments, QStringList &qt_options) {
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            return result + arguments.mid(i);
        QString name = argument;
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 2);
        else if (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        else {
            result << argument;
            continue;
        }
        const QString bare = name.section(QLatin1Char('='), 0, 0);
        const bool joined = name.contains(QLatin1Char('='));
        bool skipped = false;
        for (const char *option : qt_options_with_value) {
            if (bare == QLatin1String(option)) {
                skipped = true;
                qt_options << argument;
                if (!joined && i + 1 < arguments.size())
                    qt_options << arguments[++i]; // its value
                break;
            }
        }
        for (const char *option : qt_options_alone) {
            if (!skipped && !joined && bare == QLatin1String(option)) {
                skipped = true;
                qt_options << argument;
            }
        }
        if (!skipped)
            result << argument;
    }
    return result;
}

// The options that take a value ("--open PHRASE"): their value is never an option itself.
bool takes_value(const QString &argument) {
    for (const char *name : {"open", "precision", "language"}) {
        if (argument == QLatin1String("--") + QLatin1String(name) ||
            argument == QLatin1String("-") + QLatin1String(name))
            return true;
    }
    return false;
}

// A negative value ("-5 C in F") is no option: from the first one on, everything is the phrase.
// The value of an option that takes one is that option's, whatever it begins with: "--open -5 C
// in F" and "--precision -1" are given as "--open=-5 C in F" and "--precision=-1".
QStringList with_negative_values_as_phrase(const QStringList &arguments) {
    static const QRegularExpression negative_value(QStringLiteral("^[-\u2212][0-9.,]"));
    QStringList result;
    bool phrase_started = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0 && !phrase_started && takes_value(arguments[i]) && i + 1 < arguments.size()) {
            result << arguments[i] + QLatin1Char('=') + arguments[i + 1];
            ++i;
            continue;
        }
        if (arguments[i] == QLatin1String("--"))
            phrase_started = true;
        if (i > 0 && !phrase_started && negative_value.match(arguments[i]).hasMatch()) {
            result << QStringLiteral("--");
            phrase_started = true;
        }
        result << arguments[i];
    }
    return result;
}

// A text of the user's as a message quotes it: control characters made visible.
QByteArray quoted(const QString &text) {
    return units::with_visible_controls(text).toLocal8Bit();
}

// Replaces this process with the window program, given `arguments`; returns only when it could
// not be started. The window program is found by this program's own place: installed, in the
// package's folder of programs (VELMORA_PROGRAMS_FOLDER); in a build, beside it.
int open_window(const QStringList &arguments) {
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QString program = folder + QStringLiteral("/" VELMORA_PROGRAMS_FOLDER "/velmora-window");
    if (!QFileInfo::exists(program))
        program = folder + QStringLiteral("/velmora-window");
    std::vector<QByteArray> encoded{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char *> pointers;
    for (QByteArray &argument : encoded)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    ::execv(pointers[0], pointers.data());
    std::fprintf(stderr, "velmora: cannot open the window: %s: %s\n", encoded[0].constData(),
                 std::strerror(errno));
    return 1;
}

// Tells a failed write of the answers, with the system's reason.
// Called right after the answers: a write that failed on the way left its reason in errno.
bool output_written() {
    const int earlier = std::ferror(stdout) ? errno : 0;
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    const int error = earlier != 0 ? earlier : errno != 0 ? errno : EIO;
    std::fprintf(stderr, "velmora: the answer could not be written to standard output: %s\n",
                 std::strerror(error));
    return false;
}

} // namespace

int main(int argc, char **argv) {
    keep_standard_streams_closed();
    QCommandLineParser options;
    // "-bogus" is one unknown option, not five.
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.setApplicationDescription(QString::fromUtf8(description));
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    const QCommandLineOption in_data_folder(
        QStringLiteral("in-data-folder"),
        QStringLiteral("Work in the user's data folder, ${XDG_DATA_HOME:-~/.local/share}/velmora, "
                       "instead of the current folder (the desktop menu starts Velmora so)."));
    options.addOption(in_data_folder);
    const QCommandLineOption language_option(
        QStringLiteral("language"),
        QStringLiteral("Speak this language instead of the desktop's: %1.")
            .arg(language::codes().join(QStringLiteral(", "))),
        QStringLiteral("code"));
    options.addOption(language_option);
    const QCommandLineOption precision_option(
        QStringLiteral("precision"),
        QStringLiteral("Answer phrases with this many decimals, 0 to 8 (default: the precision "
                       "saved in the window, else 2)."),
        QStringLiteral("decimals"));
    options.addOption(precision_option);
    const QCommandLineOption text_option(
        QStringLiteral("text"),
        QStringLiteral("Copy standard input (or the files named) to standard output with every "
                       "quantity's conversion into the other system added after it in brackets: "
                       "2 cups (473 ml), 350 \u00b0F (177 \u00b0C)."));
    options.addOption(text_option);
    const QCommandLineOption open_option(
        QStringLiteral("open"),
        QStringLiteral("Open the window with the phrase's conversion typed into its panel."),
        QStringLiteral("phrase"));
    options.addOption(open_option);
    options.addPositionalArgument(
        QStringLiteral("phrase"),
        QStringLiteral("A question such as \"5 km in mi\", or - to read one a line from "
                       "standard input."),
        QStringLiteral("[phrase...]"));
    // Read before the application object exists, so that --help needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QStringList qt_options;
    if (!options.parse(with_negative_values_as_phrase(without_qt_options(arguments, qt_options)))) {
        std::fprintf(stderr, "velmora: %s\n", quoted(options.errorText()).constData());
        return 2;
    }
    const QString language_code = options.value(language_option);
    if (const QString refusal = language::refusal(language_code);
        options.isSet(language_option) && !refusal.isEmpty()) {
        std::fprintf(stderr, "velmora: %s\n", refusal.toLocal8Bit().constData());
        return 2;
    }
    if (options.isSet(version)) {
        std::fputs("velmora " VELMORA_VERSION "\n", stdout);
        return 0;
    }
    if (options.isSet(help)) {
        std::fputs(qPrintable(options.helpText().replace(QStringLiteral("<executable_name>"),
                                                         QStringLiteral("velmora"))),
                   stdout);
        return 0;
    }

    std::optional<int> precision;
    if (options.isSet(precision_option)) {
        bool number = false;
        const int decimals = options.value(precision_option).toInt(&number);
        if (!number || decimals < 0 || decimals > 8) {
            std::fprintf(stderr, "velmora: --precision takes 0 to 8 decimals, not \"%s\".\n",
                         quoted(options.value(precision_option)).constData());
            return 2;
        }
        precision = decimals;
    }

    const QStringList phrase = options.positionalArguments();
    if (options.isSet(text_option)) {
        QCoreApplication application(argc, argv);
        language::use(language_code);
        // Every input is converted that can be; one that cannot is told and the next one taken.
        // A failed write ends it all: nothing after it could be written either.
        bool all_converted = true;
        const QStringList inputs = phrase.isEmpty() ? QStringList{QStringLiteral("-")} : phrase;
        for (const QString &name : inputs) {
            const QByteArray shown = name == QLatin1String("-") && phrase.isEmpty()
                                         ? QByteArray("standard input")
                                         : quoted(name);
            std::FILE *file = name == QLatin1String("-")
                                  ? stdin
                                  : std::fopen(QFile::encodeName(name).constData(), "rb");
            if (!file) {
                std::fprintf(stderr, "velmora: %s: %s\n", shown.constData(), std::strerror(errno));
                all_converted = false;
                continue;
            }
            QString reason;
            const phrase_answers::Copied copied =
                phrase_answers::convert_text(file, stdout, reason);
            if (file != stdin)
                std::fclose(file);
            if (copied == phrase_answers::Copied::output_failed) {
                std::fprintf(stderr, "velmora: standard output: %s\n", qPrintable(reason));
                return 2;
            }
            if (copied == phrase_answers::Copied::input_failed) {
                std::fprintf(stderr, "velmora: %s: %s\n", shown.constData(), qPrintable(reason));
                all_converted = false;
            }
        }
        return all_converted ? 0 : 2;
    }
    if (!phrase.isEmpty()) {
        // An answer on the command line: no display, no window, no file written.
        QCoreApplication application(argc, argv);
        language::use(language_code);
        const units::PhraseReader reader(phrase_answers::from_settings(precision));
        const bool answered =
            phrase == QStringList{QStringLiteral("-")}
                ? phrase_answers::answer_lines(reader, stdin, stdout, stderr)
                : phrase_answers::answer(reader, phrase.join(QLatin1Char(' ')), stdout, stderr,
                                         QStringLiteral("velmora: "));
        return output_written() && answered ? 0 : 2;
    }
    if (options.isSet(precision_option)) {
        std::fputs("velmora: --precision is for answers to a phrase (velmora --precision 3 5 km "
                   "in mi).\n",
                   stderr);
        return 2;
    }

    // Without a graphical session Qt would end the program with its own plugin message.
    const bool platform_chosen =
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        std::any_of(arguments.begin(), arguments.end(), [](const QString &argument) {
            return argument.startsWith(QLatin1String("-platform")) ||
                   argument.startsWith(QLatin1String("--platform"));
        });
    if (!platform_chosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("velmora: the window needs a graphical session, and neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set; without one, velmora PHRASE answers on the command "
                   "line (velmora 5 km in mi).\n",
                   stderr);
        return 1;
    }

    // The window is a program of its own: an answer above loads neither it nor Qt Widgets.
    QStringList window_arguments = qt_options;
    if (options.isSet(language_option))
        window_arguments << QStringLiteral("--language=") + language_code;
    if (options.isSet(in_data_folder))
        window_arguments << QStringLiteral("--in-data-folder");
    if (options.isSet(open_option))
        window_arguments << QStringLiteral("--open=") + options.value(open_option);
    return open_window(window_arguments);
}
