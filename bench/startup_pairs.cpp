// Runs two programs one after the other, many times, and prints the median wall time, CPU time
// (user + system, from the kernel's accounting of each child) and peak resident memory of each,
// with their ratios. Usage: startup_pairs [--cold] <pairs> <program> <floor program>
// [<name> <floor name>]. A program may be given with its arguments, split at blanks
// ("velmora 5 km in mi"); its output goes to /dev/null.
// --cold empties the kernel's file cache before every start (root only), so that each start
// reads the program and its libraries from the disk.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Sample {
    double wall_ms;
    double cpu_ms;
    double peak_mib;
};

bool cold = false;

bool run(const char *program, Sample &sample) {
    if (cold) {
        sync();
        std::FILE *caches = std::fopen("/proc/sys/vm/drop_caches", "w");
        if (!caches || std::fputs("3\n", caches) < 0 || std::fclose(caches) != 0) {
            std::fprintf(stderr, "startup_pairs: cannot empty the file cache (root only)\n");
            return false;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        std::istringstream words(program);
        std::vector<std::string> arguments;
        for (std::string word; words >> word;)
            arguments.push_back(word);
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    const auto end = std::chrono::steady_clock::now();
    sample.wall_ms = std::chrono::duration<double, std::milli>(end - start).count();
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    sample.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
    sample.peak_mib = usage.ru_maxrss / 1024.0;
    return true;
}

double median(std::vector<Sample> samples, double Sample::*field) {
    std::sort(samples.begin(), samples.end(),
              [field](const Sample &a, const Sample &b) { return a.*field < b.*field; });
    return samples[samples.size() / 2].*field;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 5 && std::string_view(argv[1]) == "--cold") {
        cold = true;
        --argc;
        ++argv;
    }
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: startup_pairs [--cold] <pairs> <program> <floor program> "
                             "[<name> <floor name>]\n");
        return 2;
    }
    const char *name = argc == 6 ? argv[4] : "velmora";
    const char *floor_name = argc == 6 ? argv[5] : "bare window";
    const int pairs = std::max(1, std::atoi(argv[1]));
    std::vector<Sample> program, floor;
    Sample sample{};
    // Once each first, to warm the file cache.
    if (!run(argv[2], sample) || !run(argv[3], sample)) {
        std::fprintf(stderr, "startup_pairs: a program failed\n");
        return 1;
    }
    for (int i = 0; i < pairs; ++i) {
        if (!run(argv[2], sample))
            return 1;
        program.push_back(sample);
        if (!run(argv[3], sample))
            return 1;
        floor.push_back(sample);
    }
    const struct {
        const char *what;
        double Sample::*field;
        const char *unit;
    } rows[] = {{"wall", &Sample::wall_ms, "ms "},
                {"CPU ", &Sample::cpu_ms, "ms "},
                {"peak", &Sample::peak_mib, "MiB"}};
    std::printf("medians of %d interleaved pairs\n", pairs);
    for (const auto &row : rows) {
        const double a = median(program, row.field), b = median(floor, row.field);
        std::printf("  %s  %s %7.1f %s  %s %7.1f %s  ratio %.2f\n", row.what, name, a, row.unit,
                    floor_name, b, row.unit, a / b);
    }
    return 0;
}
