// rovido-drive: walks the real app without a window, by commands from standard input.
#include <iostream>

#include "desktop/qt_values.h"
#include "harness/commands.h"
#include "harness/headless_phone.h"

int main(int argc, char** argv) {
  using namespace rovido;
  const desktop::Options options = desktop::parseOptionsOrExit(
      argc, argv,
      desktop::toQt(
          "Walks the app without a window, on a virtual clock and, without --data-dir, as a fresh install.\n"
          "It reads one command a line; points are in content units. With --server, requests go out as the\n"
          "clock runs, and settle waits for their answers. With --server, or a --config that names\n"
          "chatRelayHost, the sockets are real TCP too, and settle waits a moment for what they hear.\n" +
          harness::commandHelp()),
      desktop::Program::driver);
  // The driver's own flags have been parsed above, so a count of one shows Qt the program's name
  // and none of them.
  int qtArgc = 1;
  const auto qt = harness::startQt(qtArgc, argv);

  harness::Driver driver(options);
  driver.start();
  int number = 0;
  // The end is tested before the read, so once the app has asked to exit, the lines left in the
  // input are not run. Blank lines and comments are counted too, which keeps the number in an
  // error equal to the line in the script.
  for (std::string line; !driver.hasEnded() && std::getline(std::cin, line);) {
    ++number;
    try {
      std::cout << harness::runCommand(driver, line) << std::flush;
    } catch (const harness::DriverError& error) {
      // Only the command's name is repeated: what follows it may be a password.
      std::cerr << "rovido-drive: line " << number << ", " << line.substr(0, line.find(' ')) << ": "
                << error.what() << '\n';
      // The first command that fails ends the run, and the list of missing pictures and texts is
      // then not printed.
      return 1;
    }
  }
  // Missing things are reported but leave the exit status at 0.
  for (const std::string& name : driver.missing()) {
    std::cerr << "rovido-drive: missing picture or text: " << name << '\n';
  }
  if (driver.hasEnded()) std::cout << "The app has ended.\n";
}
