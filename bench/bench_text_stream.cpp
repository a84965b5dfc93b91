// `velmora --text` as a whole program, fed a recipe of 8 MiB and of 64 MiB through a pipe while its
// output is read: the time, and the program's peak resident memory, which must not grow with the
// input (the program converts line by line).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

const char recipe[] = "Bake at 350\xc2\xb0"
                      "F. Mix 2 1/4 cups flour, 1 500 g sugar and 1 1/2 tsp salt in a 9 inch pan; "
                      "walk 5 km, seat 14C, 7 lb 6 oz, 45 to 60 \xc2\xb0"
                      "F.\n";

// Feeds `bytes` of recipe to the program and reads all it writes; its peak memory in KiB.
long run_once(std::size_t bytes, std::size_t &written_out) {
    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(to_child[0], 0);
        dup2(from_child[1], 1);
        close(to_child[1]);
        close(from_child[0]);
        execl(VELMORA_PROGRAM, VELMORA_PROGRAM, "--text", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    // Never blocked writing: the program may be waiting to write its own output first.
    fcntl(to_child[1], F_SETFL, fcntl(to_child[1], F_GETFL) | O_NONBLOCK);
    std::string chunk;
    while (chunk.size() < 64 * 1024)
        chunk += recipe;
    std::size_t sent = 0;
    std::size_t offset = 0;
    written_out = 0;
    char buffer[64 * 1024];
    bool input_open = true;
    while (true) {
        pollfd fds[2] = {{from_child[0], POLLIN, 0}, {input_open ? to_child[1] : -1, POLLOUT, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            const ssize_t got = read(from_child[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            written_out += std::size_t(got);
        }
        if (input_open && (fds[1].revents & POLLOUT)) {
            const std::size_t left = std::min(chunk.size() - offset, bytes - sent);
            const ssize_t put = write(to_child[1], chunk.data() + offset, left);
            if (put > 0) {
                sent += std::size_t(put);
                offset = (offset + std::size_t(put)) % chunk.size();
            }
            if ((put < 0 && errno != EAGAIN) || sent >= bytes) {
                close(to_child[1]);
                input_open = false;
            }
        }
    }
    if (input_open)
        close(to_child[1]);
    close(from_child[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

void text_through_program(benchmark::State &state) {
    const std::size_t bytes = std::size_t(state.range(0)) << 20;
    long peak = 0;
    std::size_t out = 0;
    for (auto _ : state)
        peak = std::max(peak, run_once(bytes, out));
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
    state.counters["peak_rss_MiB"] = double(peak) / 1024;
    state.counters["output_MiB"] = double(out) / (1 << 20);
}

} // namespace

BENCHMARK(text_through_program)->Arg(8)->Arg(64)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
