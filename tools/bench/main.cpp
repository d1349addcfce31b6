// rovido-bench: runs the benchmarks, then prints each one's ratio beside its target. Only a benchmark that
// could not run makes it fail: how fast is fast enough is for a quiet machine to say.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "harness/headless_phone.h"

namespace {

struct Target {
  const char* name;
  double most;
  const char* yardstick = "FrameCopy";
};

constexpr Target targets[] = {
    {"CourseListFling/100", 3},
    {"CourseListFling/10000", 1.2, "CourseListFling/100"},
    {"HomeFling", 5},
    {"OpenContentDetail", 130},
    {"BreakLongText", 130},
    {"OpenReviewDetail", 40},
    {"OpenStampDetail", 40},
    {"OpenOrderSheet", 40},
    {"OrderHistoryFling/100", 12},
    {"OrderHistoryFling/10000", 1.2, "OrderHistoryFling/100"},
    {"NotificationsFling/100", 12},
    {"NotificationsFling/10000", 1.2, "NotificationsFling/100"},
    {"ChatRoom/10000", 12},
    // Linear in the bytes: a byte of six photos costs what a byte of one does.
    {"ReviewUpload/6 per byte", 1.2, "ReviewUpload/1 per byte"},
};

// What the building of an upload may hold at its most, against the photos' JPEG bytes.
constexpr double uploadHeapMost = 3;

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed |= run.error_occurred;
      // The fit of a benchmark's complexity is printed too, and timed nothing.
      const bool isFit = run.aggregate_name == "BigO" || run.aggregate_name == "RMS";
      if (run.repetitions > 1 && run.aggregate_name != "median" && !isFit && !run.error_occurred) continue;
      ConsoleReporter::ReportRuns({run});
      const std::string& args = run.run_name.args;
      if (run.error_occurred || isFit) continue;
      const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
      times_[name] = run.GetAdjustedCPUTime();
      if (const auto jpeg = run.counters.find("jpeg_MB"); jpeg != run.counters.end()) {
        times_[name + " per byte"] = run.GetAdjustedCPUTime() / jpeg->second.value;
        heaps_[name] = run.counters.at("heap/jpeg").value;
      }
    }
  }

  void Finalize() override {
    GetOutputStream() << std::endl;
    for (const auto& [name, most, yardstick] : targets) {
      if (!times_.contains(name) || !times_.contains(yardstick)) continue;
      const double ratio = times_[name] / times_[yardstick];
      std::printf("%-22s %7.2f x %-20s at most %-4g %s\n", name, ratio, yardstick, most,
                  ratio <= most ? "met" : "MISSED");
    }
    for (const auto& [name, ratio] : heaps_) {
      std::printf("%-22s %7.2f x %-20s at most %-4g %s\n", (name + " heap").c_str(), ratio, "its JPEG bytes",
                  uploadHeapMost, ratio <= uploadHeapMost ? "met" : "MISSED");
    }
  }

  bool failed = false;

 private:
  std::map<std::string, double> times_;
  std::map<std::string, double> heaps_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  const auto qt = rovido::harness::startQt(argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed ? 1 : 0;
}
