// `tessivar-cli calls` against cat(1) reading the same files, in one run: a
// list of 2,000 part programs of 100 KiB each, written as a CAM system writes
// them (mostly modal moves, a few comments, dwells and macro calls), calling
// two listed library macros and one sub-program of their own folder. The
// files are read once before the first round, so the page cache is warm for
// both. Both processes write to /dev/null.

#include "spawn.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kPrograms = 2000;
constexpr std::size_t kProgramSize = 100 << 10;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// One part program of about kProgramSize bytes.
std::string PartProgram(int number) {
    std::string text = "%\r\nO" + std::to_string(number) + " (PART " + std::to_string(number) +
                       ")\r\nG90 G54 G00 X0 Y0\r\nT01 M06\r\nS2400 M03\r\nG43 Z50. H01\r\n";
    for (int line = 0; text.size() < kProgramSize - 64; ++line) {
        const double x = (line * 37 % 2000) / 7.0, y = (line * 53 % 1500) / 9.0;
        if (line % 400 == 0)
            text += "(POCKET " + std::to_string(line / 400) + ")\r\nG65 P9500 X" + Number(x) +
                    " Y" + Number(y) + " Z-12. R2. F180.\r\n";
        else if (line % 400 == 200)
            text += "M98 P31002\r\nG04 P500\r\nG65 P9502 X" + Number(x) + " Y" + Number(y) +
                    " Z-10. R5. F250.\r\n";
        else if (line % 50 == 0)
            text += "N" + std::to_string(line) + " G01 X" + Number(x) + " Y" + Number(y) +
                    " Z-2.5 F300.\r\n";
        else
            text += "X" + Number(x) + " Y" + Number(y) + "\r\n";
    }
    return text + "G00 Z50.\r\nM30\r\n%\r\n";
}

class Data {
public:
    static const Data& get() {
        static const Data data;
        return data;
    }
    ~Data() { fs::remove_all(m_root); }

    fs::path root() const { return m_root; }
    const std::vector<std::string>& programs() const { return m_programs; }

private:
    Data() : m_root(fs::temp_directory_path() / "tessivar-bench-calls") {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "PARTS");
        fs::create_directories(m_root / "TW");
        std::string list;
        for (int i = 0; i < kPrograms; ++i) {
            const std::string name = "O" + std::to_string(4000 + i) + ".NC";
            m_programs.push_back((m_root / "PARTS" / name).string());
            write(m_programs.back(), PartProgram(4000 + i));
            list += "FILE=C:\\PARTS\\" + name + "\r\n";
        }
        write(m_root / "PARTS/O1002.NC", "O1002 (HOLE)\r\nG81 Z-5. R2. F100.\r\nM99\r\n");
        write(m_root / "TW/O9500.NC0", "O9500\r\nM99\r\n");
        write(m_root / "TW/O9502.NC0", "O9502\r\nM99\r\n");
        write(m_root / "JOB.LST", list + "FILE=C:\\REL\\O9500\r\nFILE=C:\\REL\\O9502\r\n");
    }

    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
            throw std::runtime_error("cannot write " + path.string());
    }

    fs::path m_root;
    std::vector<std::string> m_programs;
};

template <typename Read> void Measure(benchmark::State& state, Read read) {
    read(); // warms the page cache
    for (auto _ : state)
        read();
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * kPrograms * kProgramSize));
}

void ToolCalls(benchmark::State& state) {
    Measure(state, [] {
        bench::TimeRun(TESSIVAR_CLI,
                       {"--drive", "C=" + Data::get().root().string(), "calls", "C:\\JOB.LST"});
    });
}

void CatPrograms(benchmark::State& state) {
    Measure(state, [] { bench::TimeRun("cat", Data::get().programs()); });
}

BENCHMARK(ToolCalls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(CatPrograms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

BENCHMARK_MAIN();
