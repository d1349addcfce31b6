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
    {"CourseListFling/100", 12}, {"CourseListFling/10000", 1.2, "CourseListFling/100"},
    {"HomeFling", 16},           {"OpenContentDetail", 130},
    {"BreakLongText", 130},
};

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed |= run.error_occurred;
      if (run.repetitions > 1 && run.aggregate_name != "median" && !run.error_occurred) continue;
      ConsoleReporter::ReportRuns({run});
      const std::string& args = run.run_name.args;
      if (!run.error_occurred) {
        times_[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run.GetAdjustedCPUTime();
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
  }

  bool failed = false;

 private:
  std::map<std::string, double> times_;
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
