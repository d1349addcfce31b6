// The command line that the app and the driver share.
#pragma once

#include <QStringList>
#include <optional>
#include <variant>

#include "base/language.h"
#include "base/time.h"
#include "platform/system.h"
#include "store/build_settings.h"

namespace rovido::desktop {

struct Options {
  bool usesSampleServer() const { return settings.ROVIDO_URL.empty(); }
  // The settings with every host pointing at the sample server, so that nothing leaves the machine.
  // Its chat relay is on the same host.
  BuildSettings settingsForSampleServer(const std::string& origin,
                                        int chatPort = BuildSettings::chatRelayDefaultPort) const;
  // These two are the XDG folders unless --data-dir was given. Each server has its own.
  QString dataFolder() const;
  QString cacheFolder() const;

  Os phone = Os::android;
  Size screen{640, 1136};
  std::string locale = "en";
  QString dataDir;
  BuildSettings settings;
  std::optional<DateTime> date;  // the driver's, on which its virtual clock starts
  // The built-in sample server's: it moves bookings on by itself, this many seconds after each change.
  int autoAdvanceBookingsSeconds = 0;
};

// The driver also takes --date.
enum class Program { app, driver };

// The program is to print `text` and end.
struct EarlyExit {
  int status;
  std::string text;
};

std::variant<Options, EarlyExit> parseOptions(const QStringList& arguments, const QString& description,
                                              Program program = Program::app);
// Prints and exits instead of returning an EarlyExit.
Options parseOptionsOrExit(int argc, char** argv, const QString& description, Program program = Program::app);

// The folder that holds bin/, images/ and photos/.
QString resourceDir();

}  // namespace rovido::desktop
