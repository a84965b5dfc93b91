// The installed programs' start on a real X server, from the process's start to its first
// mapped window, against the bare window (startup_bare_window: the same size and the same 55
// widgets): the window program as the desktop menu starts it, velmora without a phrase as a
// command line starts it, and the desktop's start with 10 000 custom units against none. Each
// repetition is one interleaved pair, so that both starts meet the same machine; Google Benchmark's
// median over the repetitions is the figure (run with --benchmark_report_aggregates_only=true).
//
// A private Xvfb is started on a display it picks itself. The bench watches the root window for
// the map of a window whose _NET_WM_PID is the started process; at that moment it stops the
// process and reads its CPU time (user and system, every thread, the kernel's clock for that
// process) and its peak resident memory (VmHWM), then ends it. velmora replaces itself with the
// window program (exec), so its CPU time counts both; its peak is the window program's.
//
// FIRST_WINDOW_SMAPS=<folder> keeps each program's /proc/<pid>/smaps at its first map there.
//
// Usage: bench_first_window <installed velmora> <installed velmora-window> <startup_bare_window>
//        [benchmark flags]   (bench/startup.sh installs a build and runs it)

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string velmora_program;
std::string window_program;
std::string bare_window_program;
std::string work;

std::string today() {
    // As `LC_ALL=C date '+%a %b %-d %Y'` writes it: "Fri Dec 8 2026".
    char weekday_month[32], year[8];
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    std::strftime(weekday_month, sizeof weekday_month, "%a %b", &local);
    std::strftime(year, sizeof year, "%Y", &local);
    return std::string(weekday_month) + ' ' + std::to_string(local.tm_mday) + ' ' + year;
}

// A settings store of a later run whose update check was today, with `count` custom distance
// units (aaaa, aaab, ..., each 2 feet); its XDG_CONFIG_HOME.
std::string store(int count) {
    const std::string home = work + "/config" + std::to_string(count);
    mkdir(home.c_str(), 0700);
    mkdir((home + "/Peltrova").c_str(), 0700);
    std::string records;
    for (int i = 0; i < count; ++i) {
        std::string name(4, 'a');
        for (int d = 3, k = i; d >= 0; --d, k /= 26)
            name[d] = char('a' + k % 26);
        records += "distance" + name + "929Feet";
    }
    std::ofstream file(home + "/Peltrova/velmora.conf");
    file << "[velmora]\nfirst_time=false\ntwo_way_check=false\ninstallation_date=" << today()
         << "\nnew_units=" << (records.empty() ? "none" : records) << "\n";
    if (!file)
        throw std::runtime_error("cannot write " + home);
    return home;
}

class XServer {
  public:
    XServer() {
        int ready[2];
        if (pipe(ready) != 0)
            throw std::runtime_error("pipe");
        server_ = fork();
        if (server_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                   "1280x1024x24", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        char number[16] = {};
        ssize_t got = 0, n = 0;
        while (got < ssize_t(sizeof number - 1) &&
               (n = read(ready[0], number + got, sizeof number - 1 - got)) > 0) {
            got += n;
            if (std::strchr(number, '\n'))
                break;
        }
        close(ready[0]);
        if (got <= 0)
            throw std::runtime_error("Xvfb did not start (is it installed?)");
        display_ = std::string(":").append(number, std::strcspn(number, "\n"));
        connection_ = xcb_connect(display_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot connect to Xvfb at " + display_);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        pid_atom_ = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(atom);
        xcb_flush(connection_);
    }

    ~XServer() {
        xcb_disconnect(connection_);
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    const std::string &display() const { return display_; }

    // Returns once the server has dealt with everything before (a client that was just killed),
    // so that the next start does not share the machine with its clean-up.
    void settle() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // Waits until a window of process `pid` is mapped; false after `timeout_ms`.
    bool wait_for_map(pid_t pid, int timeout_ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window =
                    mapped ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
                std::free(event);
                if (mapped && owner(window) == pid)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_))
                return false;
            poll(&watched, 1, int(left.count()));
        }
    }

  private:
    pid_t owner(xcb_window_t window) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pid_atom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<uint32_t *>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    pid_t server_ = 0;
    std::string display_;
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pid_atom_ = XCB_ATOM_NONE;
};

std::unique_ptr<XServer> x_server;

struct Start {
    double wall_ms = 0;
    double cpu_ms = 0;
    double peak_mib = 0;
};

double peak_mib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// Starts `program` (words split at blanks) with the settings in `config_home` and measures it
// up to its first mapped window.
Start start(const std::string &program, const std::string &config_home) {
    const auto begun = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", x_server->display().c_str(), 1);
        setenv("XDG_CONFIG_HOME", config_home.c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (work + "/none").c_str(), 1);
        setenv("XDG_DATA_HOME", (work + "/data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (work + "/runtime").c_str(), 1);
        setenv("HOME", work.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_DISPLAY");
        // No session bus: a start neither meets nor disturbs a Velmora of the user's.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        if (chdir((work + "/run").c_str()) != 0)
            _exit(126);
        std::istringstream words(program);
        std::vector<std::string> arguments;
        for (std::string word; words >> word;)
            arguments.push_back(word);
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0)
        throw std::runtime_error("fork");
    const bool mapped = x_server->wait_for_map(child, 30000);
    const auto ended = std::chrono::steady_clock::now();
    kill(child, SIGSTOP);
    Start result;
    clockid_t clock;
    timespec cpu{};
    if (mapped && clock_getcpuclockid(child, &clock) == 0 && clock_gettime(clock, &cpu) == 0) {
        result.wall_ms = std::chrono::duration<double, std::milli>(ended - begun).count();
        result.cpu_ms = cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6;
        result.peak_mib = peak_mib(child);
        // For finding where the memory goes: each start's mappings at its first map.
        if (const char *folder = std::getenv("FIRST_WINDOW_SMAPS")) {
            std::ifstream smaps("/proc/" + std::to_string(child) + "/smaps");
            const std::string base = program.substr(program.rfind('/') + 1);
            std::ofstream(std::string(folder) + "/" + base.substr(0, base.find(' ')) + ".smaps")
                << smaps.rdbuf();
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    x_server->settle();
    if (!mapped)
        throw std::runtime_error(program + " mapped no window within 30 s");
    return result;
}

// One pair a repetition: `program` with `program_store` and `floor` with `floor_store`, each
// going first in every other pair, so that neither always meets what the other left behind.
void pair(benchmark::State &state, const std::string &program, const std::string &program_store,
          const std::string &floor, const std::string &floor_store) {
    static int pairs = 0;
    Start first, second;
    for (auto _ : state) {
        try {
            if (pairs++ % 2 == 0) {
                first = start(program, program_store);
                second = start(floor, floor_store);
            } else {
                second = start(floor, floor_store);
                first = start(program, program_store);
            }
        } catch (const std::exception &problem) {
            state.SkipWithError(problem.what());
            return;
        }
        state.SetIterationTime(first.wall_ms / 1e3);
    }
    state.counters["cpu_ms"] = first.cpu_ms;
    state.counters["floor_cpu_ms"] = second.cpu_ms;
    state.counters["cpu_ratio"] = first.cpu_ms / second.cpu_ms;
    state.counters["peak_mib"] = first.peak_mib;
    state.counters["floor_peak_mib"] = second.peak_mib;
    state.counters["peak_ratio"] = first.peak_mib / second.peak_mib;
    state.counters["wall_ratio"] = first.wall_ms / second.wall_ms;
}

// As the desktop file starts it.
std::string desktop_start() {
    return window_program + " --in-data-folder";
}

void desktop_start_against_bare_window(benchmark::State &state) {
    static const std::string none = store(0);
    pair(state, desktop_start(), none, bare_window_program + " --stay", none);
}

void command_start_against_bare_window(benchmark::State &state) {
    static const std::string none = store(0);
    pair(state, velmora_program, none, bare_window_program + " --stay", none);
}

void ten_thousand_custom_units_against_none(benchmark::State &state) {
    static const std::string none = store(0);
    static const std::string many = store(10000);
    pair(state, desktop_start(), many, desktop_start(), none);
}

} // namespace

BENCHMARK(desktop_start_against_bare_window)
    ->Iterations(1)
    ->Repetitions(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(command_start_against_bare_window)
    ->Iterations(1)
    ->Repetitions(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ten_thousand_custom_units_against_none)
    ->Iterations(1)
    ->Repetitions(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_first_window <installed velmora> <installed "
                             "velmora-window> <startup_bare_window> [benchmark flags]\n");
        return 2;
    }
    velmora_program = argv[1];
    window_program = argv[2];
    bare_window_program = argv[3];
    char folder[] = "/tmp/velmora-first-window-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    work = folder;
    for (const char *sub : {"/none", "/data", "/run", "/runtime"})
        mkdir((work + sub).c_str(), 0700);
    try {
        x_server = std::make_unique<XServer>();
    } catch (const std::exception &problem) {
        std::fprintf(stderr, "bench_first_window: %s\n", problem.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    x_server.reset();
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
    return 0;
}
