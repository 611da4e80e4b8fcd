// ralmina-soak SEED STEPS [--trace-from N] [--undo-every N] [--keep-going]
//
// Runs the seeded random-input soak and exits 0 when every step kept the
// invariants, 1 at the first failure (seed and step printed), 3 when one
// step took longer than the watchdog allows.

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/soak/soak.h"

// Set by the sanitizers' runtime, absent from other builds.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

constexpr unsigned WATCHDOG_SECONDS = 120;

SoakOptions options;
volatile sig_atomic_t currentStep = 0;
Soak* running = nullptr;

// A sanitizer's report ends the process: the seed, the step and the steps
// before it go after the report.
void onSanitizerDeath() {
    if (running) running->report("a sanitizer stopped the program (its report is above)");
}

// Async-signal-safe: digits into the buffer, no allocation.
void writeNumber(unsigned long long v) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    char out[24];
    for (int k = 0; k < n; ++k) out[k] = digits[n - 1 - k];
    (void)!::write(STDOUT_FILENO, out, std::size_t(n));
}

void onWatchdog(int) {
    const char a[] = "\nsoak: FAILED, seed ";
    (void)!::write(STDOUT_FILENO, a, sizeof a - 1);
    writeNumber(options.seed);
    const char b[] = ", step ";
    (void)!::write(STDOUT_FILENO, b, sizeof b - 1);
    writeNumber(static_cast<unsigned long long>(currentStep));
    const char c[] = ": the step did not finish within the watchdog's time\n";
    (void)!::write(STDOUT_FILENO, c, sizeof c - 1);
    ::_exit(3);
}

// Mounts made from here on (tmpfs places, the corpus view) are the
// process's own and go when it ends, however it ends. False when the
// process cannot have a mount namespace of its own (not root).
bool privateMounts() {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool parse(int argc, char** argv) {
    if (argc < 3) return false;
    options.seed = std::strtoull(argv[1], nullptr, 10);
    options.steps = std::strtoll(argv[2], nullptr, 10);
    for (int i = 3; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--keep-going") == 0) options.keepGoing = true;
        else if (valued && std::strcmp(argv[i], "--trace-from") == 0) options.traceFrom = std::strtoll(argv[++i], nullptr, 10);
        else if (valued && std::strcmp(argv[i], "--undo-every") == 0) options.undoEvery = std::atoi(argv[++i]);
        else return false;
    }
    return options.steps > 0 && options.undoEvery > 0;
}

}  // namespace

TEST(Soak, KeepsEveryInvariant) {
    Soak soak(options);
    running = &soak;
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(onSanitizerDeath);
    struct sigaction sa {};
    sa.sa_handler = onWatchdog;
    ::sigaction(SIGALRM, &sa, nullptr);
    EXPECT_TRUE(soak.run([](std::int64_t step) {
        currentStep = sig_atomic_t(step);
        ::alarm(WATCHDOG_SECONDS);
    }));
    ::alarm(0);
    running = nullptr;
}

int main(int argc, char** argv) {
    options.mayMount = privateMounts();  // before any thread starts
    ::testing::InitGoogleTest(&argc, argv);
    if (!parse(argc, argv)) {
        std::fprintf(stderr, "usage: %s SEED STEPS [--trace-from N] [--undo-every N] [--keep-going]\n", argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
