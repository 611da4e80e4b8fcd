// ralmina-bench WORKLOAD DATADIR OUTDIR REPS
// Times one workload of the program's own code and prints its RESULT and BOUND
// lines; workloads not built yet print NA.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <vector>

#include "bench/bench.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Workloads register themselves from other files before main looks one up, and the order of static
// initialisation between files is not fixed, so the map is built on the first call.
std::map<std::string, Workload>& registry() {
    static std::map<std::string, Workload> r;
    return r;
}

// Read only when a name is not in the registry: a name listed here then exits with 0, any other
// with 2.
const char* const KNOWN[] = {"w1_read8", "w1_write8", "w2_read1", "w2_write1", "w2_read24",
                             "w2_write24", "w3a_fill_uniform", "w3b_fill_vmaze",
                             "w3c_fill_hmaze", "w4_nearest16", "w5_zoom10_grid", "w5_zoom32_grid",
                             "w6_pencil_stroke", "w7_rect_drag_preview", "w8_depth_round_trip",
                             "w9_split_assemble", "w10_png_write8"};

double medianOf(int runs, const std::function<double()>& f) {
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) v.push_back(f());
    return median(v);
}

// The whole buffer through read() or write() on fd, then close: the plain
// I/O that the read and write floors are made of.
template <class Io>
void transferWhole(int fd, std::vector<char>& buf, Io io) {
    // Callers pass the result of open() straight in, so a failed open arrives here as a negative
    // fd and nothing is transferred.
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < buf.size()) {
        const ssize_t n = io(fd, buf.data() + done, buf.size() - done);
        // One call may move fewer bytes than asked, hence the loop; an error or the end of the
        // file ends it early, and fd is still closed.
        if (n <= 0) break;
        done += std::size_t(n);
    }
    ::close(fd);
}

// One durable save of buf: a new temporary file in dir, the bytes through
// write() (in steps of `step`, each handed to write-back at once, when step is
// not 0), fdatasync() and rename() over target.
void durableSave(const std::vector<char>& buf, const std::filesystem::path& dir,
                 const std::filesystem::path& target, std::size_t step) {
    // The temporary file shares the target's directory so that rename() stays within one file
    // system. The rename also frees the temporary name, which O_EXCL needs for the next save.
    const auto temporary = dir / "bound_durable.tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < buf.size()) {
        // With a step of 2 MiB, a 5 MiB buffer goes out as 2, 2 and 1; with step 0 each call is
        // offered all that is left.
        const std::size_t want = step ? std::min(step, buf.size() - done) : buf.size() - done;
        const ssize_t n = ::write(fd, buf.data() + done, want);
        if (n <= 0) break;
        // Starts write-back of the range just written, leaving less for fdatasync() to wait for.
        // It needs the offset from before done is advanced.
        if (step) (void)::sync_file_range(fd, off_t(done), n, SYNC_FILE_RANGE_WRITE);
        done += std::size_t(n);
    }
    (void)::fdatasync(fd);
    ::close(fd);
    (void)::rename(temporary.c_str(), target.c_str());
}

}  // namespace

// Takes a copy because it sorts, so the caller's order stays. The list must not be empty; an even
// count gives the mean of the middle two, so 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A second registration under the same name replaces the first.
bool registerWorkload(const std::string& name, Workload w) {
    registry()[name] = std::move(w);
    return true;
}

double timeOnce(const std::function<void()>& op) {
    const auto t0 = Clock::now();
    op();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

std::vector<double> timeRepeated(int reps, const std::function<void()>& prepare,
                                 const std::function<void()>& op) {
    // One untimed round comes first, so caches and files are warm when timing starts. With reps 3,
    // prepare and op each run four times and three times are returned; what op leaves behind is
    // from its last run.
    prepare();
    op();
    std::vector<double> ms;
    for (int i = 0; i < reps; ++i) {
        prepare();
        ms.push_back(timeOnce(op));
    }
    return ms;
}

double memcpyMs(std::size_t bytes) {
    // Filling both buffers touches their pages beforehand, so the first-use page faults stay out
    // of the timed copies.
    std::vector<unsigned char> a(bytes, 1), b(bytes, 2);
    return medianOf(5, [&] { return timeOnce([&] { std::memcpy(b.data(), a.data(), bytes); }); });
}

double memsetMs(std::size_t bytes) {
    std::vector<unsigned char> a(bytes, 1);
    int v = 0;
    return medianOf(5, [&] { return timeOnce([&] { std::memset(a.data(), ++v, bytes); }); });
}

double readFileMs(const std::filesystem::path& file) {
    // file_size throws when the file is missing, so it must exist by now. The buffer is allocated
    // once, outside the time, while open and close are timed with the reads.
    const std::size_t size = std::filesystem::file_size(file);
    std::vector<char> buf(size);
    return medianOf(5, [&] {
        return timeOnce([&] { transferWhole(::open(file.c_str(), O_RDONLY), buf, ::read); });
    });
}

double writeFileMs(std::size_t bytes, const std::filesystem::path& dir) {
    std::vector<char> buf(bytes, 7);
    const auto file = dir / "bound_write.tmp";
    const double ms = medianOf(5, [&] {
        return timeOnce([&] {
            // O_TRUNC makes each run start from an empty file. Nothing is synced, so this times
            // handing the bytes to the system and not their arrival on the disk.
            transferWhole(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), buf,
                          [](int fd, char* p, std::size_t n) { return ::write(fd, p, n); });
        });
    });
    std::filesystem::remove(file);
    return ms;
}

double durableSaveMs(std::size_t bytes, const std::filesystem::path& dir) {
    const std::vector<char> buf(bytes, 7);
    const auto target = dir / "bound_durable.bmp";
    double best = 0;
    // Two ways of saving are tried, all at once and in steps of 2 MiB (2 << 20 bytes), and the
    // smaller median is the bound.
    for (const std::size_t step : {std::size_t(0), std::size_t(2) << 20}) {
        durableSave(buf, dir, target, step);  // the target exists from here on, as a save's does
        const double ms = medianOf(5, [&] { return timeOnce([&] { durableSave(buf, dir, target, step); }); });
        // A best of 0 means that no way has been measured yet.
        best = best == 0 ? ms : std::min(best, ms);
    }
    std::filesystem::remove(target);
    return best;
}

}  // namespace bench

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: ralmina-bench WORKLOAD DATADIR OUTDIR REPS\n");
        return 2;
    }
    const std::string name = argv[1];
    // atoi gives 0 for text that is no number, and max raises that to 1, so a workload that
    // succeeds has at least one time.
    bench::Context ctx{argv[2], argv[3], std::max(1, std::atoi(argv[4]))};
    std::error_code ec;
    std::filesystem::create_directories(ctx.dataDir, ec);
    std::filesystem::create_directories(ctx.outDir, ec);
    const auto& reg = bench::registry();
    const auto it = reg.find(name);
    if (it == reg.end()) {
        const bool known = std::find(std::begin(bench::KNOWN), std::end(bench::KNOWN), name) !=
                           std::end(bench::KNOWN);
        std::printf("NA %s %s\n", name.c_str(), known ? "not-built-yet" : "unknown-workload");
        return known ? 0 : 2;
    }
    const bench::Result r = it->second(ctx);
    // Workloads report failure by returning a Result without times; this test also keeps the empty
    // list away from median and the minmax iterators.
    if (r.ms.empty()) {
        std::printf("NA %s failed\n", name.c_str());
        return 1;
    }
    const auto [mn, mx] = std::minmax_element(r.ms.begin(), r.ms.end());
    // The fields are the median, least and greatest time in milliseconds, the number of runs and
    // the output file.
    std::printf("RESULT %s %.3f %.3f %.3f %zu %s\n", name.c_str(), bench::median(r.ms), *mn, *mx,
                r.ms.size(), r.outFile.c_str());
    std::printf("BOUND %s", name.c_str());
    for (double b : r.boundMs) std::printf(" %.3f", b);
    std::printf("\n");
    for (const std::string& line : r.extraLines) std::printf("%s\n", line.c_str());
    return 0;
}
