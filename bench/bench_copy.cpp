// `tessivar-cli copy` against cp(1) followed by sync(1) on the same data, the
// two taking turns in one run: 2,000 files of 64 KiB, and one file of 512 MiB,
// each into an empty folder. Both are done only when the data is on the disk:
// the tool flushes the medium before it ends, cp's copy is followed by sync.
// Then `copy --verify` against cp, sync and cmp(1) of every file (one cmp of
// all the files one after another, so that no process start is counted).
// The tool's time also includes what cp does not do: reading the link file and
// testing every listed file first. Prints each side's median and their ratio.
// Given another build of tessivar-cli (an earlier version, say), it takes its
// turn in the same rounds, and its median and ratio are printed beside.
//
// Usage: bench_copy [ROUNDS [OTHER_CLI]]   (7 rounds by default)

#include "spawn.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kSmallFiles = 2000;
constexpr std::size_t kSmallSize = 64 << 10;
constexpr std::size_t kLargeSize = std::size_t{512} << 20;

void WriteFile(const fs::path& path, const std::string& block, std::size_t times) {
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < times; ++i)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// The data, made once in a folder that drive C: stands for, on the working disk.
class Data {
public:
    Data() : m_root(fs::temp_directory_path() / "tessivar-bench-copy") {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "SMALL");
        const std::string block(kSmallSize, 'x');
        std::string list;
        for (int i = 0; i < kSmallFiles; ++i) {
            const std::string name = "O" + std::to_string(10000 + i) + ".NC";
            WriteFile(m_root / "SMALL" / name, block, 1);
            m_smallSources.push_back((m_root / "SMALL" / name).string());
            list += "FILE=C:\\SMALL\\" + name + "\r\n";
        }
        WriteFile(m_root / "SMALL.LST", list, 1);
        WriteFile(m_root / "LARGE.NC", std::string(1 << 20, 'y'), kLargeSize >> 20);
        WriteFile(m_root / "LARGE.LST", "FILE=C:\\LARGE.NC\r\n", 1);
        sync();
    }
    ~Data() { fs::remove_all(m_root); }

    const fs::path& root() const { return m_root; }
    fs::path destination() const { return m_root / "DST"; }
    const std::vector<std::string>& smallSources() const { return m_smallSources; }

private:
    fs::path m_root;
    std::vector<std::string> m_smallSources;
};

// Times `copy` into an empty destination; the emptying and its flush are not timed.
double Time(const Data& data, const std::function<void()>& copy) {
    fs::remove_all(data.destination());
    fs::create_directory(data.destination());
    sync();
    const auto start = std::chrono::steady_clock::now();
    copy();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

using Run = std::function<void(const std::string& cli)>;

struct Case {
    const char* name;
    Run tool;
    std::function<void()> cp;
};

// The sides of a case: this build's tool, cp, and the other build's tool when given.
void Compare(const Data& data, const Case& c, int rounds, const std::vector<std::string>& clis) {
    std::vector<std::function<void()>> sides{[&] { c.tool(clis[0]); }, c.cp};
    if (clis.size() > 1)
        sides.push_back([&] { c.tool(clis[1]); });
    std::vector<std::vector<double>> times(sides.size());
    for (int round = 0; round < rounds; ++round) {
        // Each side goes first in turn.
        for (std::size_t i = 0; i < sides.size(); ++i) {
            const std::size_t side = (i + static_cast<std::size_t>(round)) % sides.size();
            times[side].push_back(Time(data, sides[side]));
        }
    }
    std::printf("%-24s %12.1f %14.1f %8.3f", c.name, bench::Median(times[0]),
                bench::Median(times[1]), bench::Median(times[0]) / bench::Median(times[1]));
    if (times.size() > 2)
        std::printf(" %12.1f %8.3f", bench::Median(times[2]),
                    bench::Median(times[2]) / bench::Median(times[1]));
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // bench/run.sh hands every benchmark its arguments: only a number counts here.
    const int rounds = argc > 1 && std::isdigit(static_cast<unsigned char>(argv[1][0]))
                           ? std::max(1, std::atoi(argv[1]))
                           : 7;
    const Data data;
    const std::string drive = "C=" + data.root().string();
    const std::string destination = data.destination().string();
    std::vector<std::string> clis{TESSIVAR_CLI};
    if (argc > 2)
        clis.push_back(argv[2]);
    const auto tool = [&](const char* list, std::vector<std::string> options = {}) -> Run {
        return [=](const std::string& cli) {
            std::vector<std::string> args{"--drive", drive, "copy", list, destination};
            args.insert(args.end(), options.begin(), options.end());
            bench::TimeRun(cli, std::move(args));
        };
    };
    const std::string small = (data.root() / "SMALL").string();
    const std::string large = (data.root() / "LARGE.NC").string();
    const auto copySmall = [&] {
        std::vector<std::string> args = data.smallSources();
        args.push_back(destination);
        bench::TimeRun("cp", std::move(args));
        bench::TimeRun("sync", {});
    };
    const auto copyLarge = [&] {
        bench::TimeRun("cp", {large, destination});
        bench::TimeRun("sync", {});
    };
    const Case cases[] = {
        {"2000 x 64 KiB", tool("C:\\SMALL.LST"), copySmall},
        {"1 x 512 MiB", tool("C:\\LARGE.LST"), copyLarge},
        {"2000 x 64 KiB verified", tool("C:\\SMALL.LST", {"--verify"}),
         [&] {
             copySmall();
             bench::TimeRun("bash", {"-c", "cmp <(cat \"$0\"/*) <(cat \"$1\"/*)", small, destination});
         }},
        {"1 x 512 MiB verified", tool("C:\\LARGE.LST", {"--verify"}),
         [&] {
             copyLarge();
             bench::TimeRun("cmp", {large, destination + "/LARGE.NC"});
         }},
    };
    std::printf("%d alternating rounds, medians in ms\n", rounds);
    std::printf("%-24s %12s %14s %8s", "case", "tessivar-cli", "cp + sync (+ cmp)", "ratio");
    std::printf(clis.size() > 1 ? " %12s %8s\n" : "\n", "other cli", "ratio");
    for (const Case& c : cases)
        Compare(data, c, rounds, clis);
}
