/*
 * Turns a stop signal into a normal quit of the event loop. The handler only writes a byte to a
 * pipe, and a notifier on the other end calls quit outside signal context.
 */
#include "desktop/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace rovido::desktop {
namespace {

constexpr int stopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's end that the handler writes to: a signal handler can reach nothing but a global.
int wakeUp = -1;

void onStopSignal(int number) {
  // The write may change errno under the code that was interrupted.
  const int saved = errno;
  // Back to the default actions first, so that a second signal ends the program even if the loop
  // is stuck.
  for (const int stop : stopSignals) std::signal(stop, SIG_DFL);
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = ::write(wakeUp, &byte, 1);
  errno = saved;
}

}  // namespace

void quitOnStopSignals() {
  int ends[2];
  // A second call does nothing. If the pipe cannot be made, the signals keep their present
  // actions.
  if (wakeUp >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeUp = ends[1];
  auto* heard = new QSocketNotifier(ends[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(heard, &QSocketNotifier::activated, heard, [heard] {
    // The byte is never read, so the pipe stays readable and would fire the notifier again and
    // again.
    heard->setEnabled(false);
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // Installed last, when the pipe and its listener are ready.
  for (const int stop : stopSignals) sigaction(stop, &action, nullptr);
}

}  // namespace rovido::desktop
