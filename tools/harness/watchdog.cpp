#include "harness/watchdog.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace rovido::harness {
namespace {

constexpr unsigned patienceSeconds = 60;

// A sanitizer reports a bad access by itself, and then aborts.
#ifdef __SANITIZE_ADDRESS__
constexpr int fatalSignals[] = {SIGALRM, SIGABRT};
#else
constexpr int fatalSignals[] = {SIGALRM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE};
#endif

char watched[256];  // a signal handler can reach nothing but a global

void say(const char* text) {
  if (write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

void onFatalSignal(int number) {
  say(number == SIGALRM ? "Hung in " : "Crashed in ");
  say(watched);
  say("\n");
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_print_stack_trace();
#endif
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

}  // namespace

Watchdog::Watchdog() {
  for (const int number : fatalSignals) std::signal(number, onFatalSignal);
}

Watchdog::~Watchdog() {
  alarm(0);
  for (const int number : fatalSignals) std::signal(number, SIG_DFL);
}

void Watchdog::watch(std::string_view what) {
  watched[what.copy(watched, sizeof watched - 1)] = '\0';
  alarm(patienceSeconds);
}

}  // namespace rovido::harness
