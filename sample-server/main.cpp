// The sample server as a program of its own.
#include <getopt.h>
#include <signal.h>

#include <filesystem>
#include <iostream>

#include "sample-server/chat_listener.h"
#include "sample-server/listener.h"
#include "sample-server/wire.h"

using namespace rovido::sample;

namespace {

constexpr auto usage =
    R"(Usage: rovido-sample-server [--port N] [--chat-port N] [--data-dir DIR] [--config FILE]
       rovido-sample-server --guest-houses LANG
  --port N             the loopback port to listen on (default: a free one)
  --chat-port N        the loopback port of the chat relay (default: 1337; 0: a free one)
  --data-dir DIR       where to remember accounts, saves and check-ins (default: in memory only)
  --config FILE        a JSON object of settings: "autoAdvanceBookingsSeconds" moves bookings on by themselves
  --guest-houses LANG  prints the guest-house listings, in the language KR, US, JP or CN, as the params
                       {"etc_info": [...]} of the screen that lists them, for the app's in-process server
)";

// Where the app finds its in-process sample server.
constexpr auto inProcessOrigin = "http://sample.test";

// Status 2 marks a wrong command line, as opposed to the 1 that main returns for a failure.
int misused() {
  std::cerr << usage;
  return 2;
}

int printGuestHouses(std::string_view languageKey) {
  if (languageKey != "KR" && languageKey != "US" && languageKey != "JP" && languageKey != "CN")
    return misused();
  std::string list;
  for (const std::string& id : guestHouseIds()) {
    list += (list.empty() ? "" : ", ") + guestHouseJson(id, languageKey, inProcessOrigin);
  }
  std::cout << R"({"etc_info": [)" << list << "]}" << std::endl;
  return 0;
}

// Runs until a stop signal arrives. The locals are destroyed in reverse order, so each listener
// ends before the server or the relay that it refers to.
int serve(Options options, int port, int chatPort) {
  // Blocked before any thread starts, so that only sigwait sees them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  // Found from the program's own place and not from the working directory: a program at
  // /opt/sample/bin/server takes its photos from /opt/sample/photos.
  options.photoDir = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "photos";
  Server server(std::move(options));
  const Listener listener(server, port);
  // Printed once the port is bound, with the actual number if 0 was asked for, and flushed so that
  // a reader on a pipe sees it at once.
  std::cout << "Listening on http://127.0.0.1:" << listener.port() << "; the operator's page is at /operator"
            << std::endl;
  ChatRelay relay;
  const ChatListener chat(relay, chatPort);
  std::cout << "Chat relay on 127.0.0.1:" << chat.port() << std::endl;

  int received = 0;
  // Holds the main thread while the others serve. It returns 0 when a signal came, which becomes
  // the exit status after the destructors have run.
  return sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  // The empty last element is the end mark that getopt_long looks for.
  const option known[] = {{"port", required_argument, nullptr, 'p'},
                          {"chat-port", required_argument, nullptr, 't'},
                          {"data-dir", required_argument, nullptr, 'd'},
                          {"config", required_argument, nullptr, 'c'},
                          {"guest-houses", required_argument, nullptr, 'g'},
                          {"help", no_argument, nullptr, 'h'},
                          {}};
  Options options;
  int port = 0;
  int chatPort = ChatListener::defaultPort;
  for (int found; (found = getopt_long(argc, argv, "", known, nullptr)) != -1;) {
    switch (found) {
      // A text that is no number becomes -1, which the range check after the loop turns into a
      // usage error.
      case 'p': port = parseNumber<int>(optarg).value_or(-1); break;
      case 't': chatPort = parseNumber<int>(optarg).value_or(-1); break;
      case 'd': options.dataDir = optarg; break;
      // Passes the options gathered so far through, so a --data-dir given before --config is kept.
      case 'c': options = readConfig(optarg, std::move(options)); break;
      // Ends the program at once: arguments after it are not looked at.
      case 'g': return printGuestHouses(optarg);
      case 'h': std::cout << usage; return 0;
      default: return misused();
    }
  }
  const auto isPort = [](int number) { return number >= 0 && number <= 65535; };
  // An optind short of argc means that words are left over which belong to no option.
  if (optind < argc || !isPort(port) || !isPort(chatPort)) return misused();
  return serve(std::move(options), port, chatPort);
} catch (const std::exception& error) {
  std::cerr << "rovido-sample-server: " << error.what() << '\n';
  return 1;
}
