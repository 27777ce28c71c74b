#pragma once
// What the job benchmarks share: a generated job folder of saved cabinets,
// the plain read of its files that a job is measured against, and a
// reporter that prints each job benchmark's time as a ratio of that read.

#include "common/CabinetRecord.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace trevano::bench {

// The records written as "CAB<i>.CBE" into a folder of its own, removed at
// the end.
class JobFolder {
public:
    JobFolder(const std::string& name, const std::vector<CabinetRecord>& cabinets) {
        folder_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        for (std::size_t i = 0; i < cabinets.size(); ++i) {
            const RecordBytes bytes = EncodeCabinetRecord(cabinets[i]);
            const std::filesystem::path path = folder_ / ("CAB" + std::to_string(i) + ".CBE");
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            entries_.push_back(path.string());
        }
    }
    ~JobFolder() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    JobFolder(const JobFolder&) = delete;
    JobFolder& operator=(const JobFolder&) = delete;

    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::filesystem::path folder_;
    std::vector<std::string> entries_;
};

// Every file opened, its record read in one call, closed.
inline void ReadPlainly(const std::vector<std::string>& entries) {
    char record[kCabinetRecordSize];
    for (const std::string& path : entries) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, record, sizeof record));
        ::close(fd);
    }
}

inline void PlainRead(benchmark::State& state, const std::vector<std::string>& entries) {
    for (auto _ : state) ReadPlainly(entries);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries.size()));
}

// A job timed against a plain read of its files in the same iteration, the
// two in turn (each first every other time), so that a load that comes and
// goes on a busy machine weighs on both alike. The iteration's time is the
// job's (register with UseManualTime); the counter kPerPlainRead is the
// job's time divided by the plain reads'.
inline constexpr const char* kPerPlainRead = "per_plain_read";
template <typename Job>
void PairedWithPlainRead(benchmark::State& state, const std::vector<std::string>& entries, Job&& job) {
    using Clock = std::chrono::steady_clock;
    double jobSeconds = 0;
    double plainSeconds = 0;
    bool plainFirst = true;
    for (auto _ : state) {
        const auto timed = [](auto&& run) {
            const auto start = Clock::now();
            run();
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        double plain = 0;
        double work = 0;
        if (plainFirst) {
            plain = timed([&] { ReadPlainly(entries); });
            work = timed(job);
        } else {
            work = timed(job);
            plain = timed([&] { ReadPlainly(entries); });
        }
        plainFirst = !plainFirst;
        plainSeconds += plain;
        jobSeconds += work;
        state.SetIterationTime(work);
    }
    state.counters[kPerPlainRead] = plainSeconds > 0 ? jobSeconds / plainSeconds : 0;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries.size()));
}

// Keeps the median time of each benchmark's repetitions (a machine busy with
// other work makes single runs jump), by benchmark name, and the median of a paired benchmark's kPerPlainRead.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            const std::string& name = run.run_name.function_name;
            times[name] = run.GetAdjustedRealTime();
            if (const auto it = run.counters.find(kPerPlainRead); it != run.counters.end()) paired[name] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> paired;
};

// A damaged job's benchmark and that of the same job without its damaged
// cabinet.
struct DamagedAndSound {
    std::string damaged;
    std::string sound;
};

// Runs the benchmarks, then prints each job benchmark's time divided by the
// plain read's: what a job costs beyond reading its files. A paired job
// (PairedWithPlainRead) gives its own ratio; another is divided by the
// median time of the benchmark plainRead. Then each damaged job's median
// time divided by its sound job's.
inline int RunWithRatios(int argc, char** argv, const std::string& plainRead, const std::vector<std::string>& jobs,
                         const std::vector<DamagedAndSound>& damagedJobs = {}) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto plain = reporter.times.find(plainRead);
    for (const std::string& name : jobs) {
        double ratio = 0;
        if (const auto paired = reporter.paired.find(name); paired != reporter.paired.end()) {
            ratio = paired->second;
        } else {
            const auto job = reporter.times.find(name);
            if (plain == reporter.times.end() || job == reporter.times.end() || plain->second <= 0) continue;
            ratio = job->second / plain->second;
        }
        std::printf("%s / plain read: %.2f (must stay under 2)\n", name.c_str(), ratio);
    }
    for (const DamagedAndSound& pair : damagedJobs) {
        const auto damaged = reporter.times.find(pair.damaged);
        const auto sound = reporter.times.find(pair.sound);
        if (damaged == reporter.times.end() || sound == reporter.times.end() || sound->second <= 0) continue;
        std::printf("%s / %s: %.2f (must stay under 3)\n", pair.damaged.c_str(), pair.sound.c_str(),
                    damaged->second / sound->second);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace trevano::bench
