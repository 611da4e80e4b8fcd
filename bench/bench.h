#pragma once
// The benchmark program's frame: a registry of workloads and the timing and
// floor measurements they share. Each workload file registers itself with
// REGISTER_WORKLOAD.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Context {
    std::filesystem::path dataDir;
    std::filesystem::path outDir;
    int reps = 1;
};

struct Result {
    std::vector<double> ms;       // one entry per timed repetition
    std::string outFile = "-";    // the output image written, or "-"
    std::vector<double> boundMs;  // memcpy/memset, then io for reads; io and durable for writes
    std::vector<std::string> extraLines;  // printed after the BOUND line
};

using Workload = std::function<Result(const Context&)>;
bool registerWorkload(const std::string& name, Workload w);

// Runs prepare() then op() once untimed, then reps times with only op() timed.
std::vector<double> timeRepeated(int reps, const std::function<void()>& prepare,
                                 const std::function<void()>& op);
double timeOnce(const std::function<void()>& op);
double median(std::vector<double> v);

// DATADIR/img8_4096.bmp, written first when missing; empty when it cannot be.
std::string ensureImg8(const Context& ctx);

// The write workloads' timing: editImage saved to outFile, in the format
// its file says, and the bounds of the bytes written.
Result timeSaves(const Context& ctx, const std::string& outFile);

// The machine's floors, each the median of a few runs.
double memcpyMs(std::size_t bytes);
double memsetMs(std::size_t bytes);
double readFileMs(const std::filesystem::path& file);  // plain read() of the whole file
double writeFileMs(std::size_t bytes, const std::filesystem::path& dir);  // plain write() and close
// A durable save of as many bytes in dir, with and without write-back hints: the faster.
double durableSaveMs(std::size_t bytes, const std::filesystem::path& dir);

}  // namespace bench

#define BENCH_CONCAT2(a, b) a##b
#define BENCH_CONCAT(a, b) BENCH_CONCAT2(a, b)
#define REGISTER_WORKLOAD(name, fn) \
    static const bool BENCH_CONCAT(registered_, __LINE__) = ::bench::registerWorkload(name, fn)
