/*
 * Turns the command line and an optional JSON file into Options, or into a text and an exit
 * status. The read functions each check one value and throw BadOption, which parseOptions catches
 * and turns into status 2. The config file is read before the server address, because it replaces
 * the settings as a whole and decides the default port. One table of settings serves both the
 * config file and the sample server, which puts its own address in place of every host.
 */
#include "desktop/options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QHostAddress>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>
#include <stdexcept>

#include "base/address.h"
#include "base/json.h"
#include "desktop/qt_values.h"

namespace rovido::desktop {
namespace {

// The text is meant for the user: parseOptions puts the program's name in front of it and prints
// no more than that.
struct BadOption : std::runtime_error {
  explicit BadOption(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Ties a key of the config file to the field it fills. A host must be given as a web address and
// is replaced when the sample server runs; the others take any text and are kept.
struct Setting {
  std::string_view key;
  std::string BuildSettings::*member;
  bool isHost;
};

constexpr Setting configKeys[] = {
    {"resourceHost", &BuildSettings::resourceHost, true},
    {"webHost", &BuildSettings::webHost, true},
    {"mapHost", &BuildSettings::mapHost, true},
    {"adminMapHost", &BuildSettings::adminMapHost, true},
    {"viewer360Host", &BuildSettings::viewer360Host, true},
    {"shareViewerHost", &BuildSettings::shareViewerHost, true},
    {"sharePageHost", &BuildSettings::sharePageHost, true},
    {"payHost", &BuildSettings::payHost, true},
    {"analyticsHost", &BuildSettings::analyticsHost, true},
    {"adConversionHost", &BuildSettings::adConversionHost, true},
    {"appStorePage", &BuildSettings::appStorePage, true},
    {"messengerChannel", &BuildSettings::messengerChannel, false},
    {"resourceHostWord", &BuildSettings::resourceHostWord, false},
    {"pushServiceId", &BuildSettings::pushServiceId, false},
    {"pushSenderNumber", &BuildSettings::pushSenderNumber, false},
    {"analyticsTrackingId", &BuildSettings::analyticsTrackingId, false},
    {"adConversionId", &BuildSettings::adConversionId, false},
    {"adConversionLabel", &BuildSettings::adConversionLabel, false},
    {"socialAppId", &BuildSettings::socialAppId, false},
    {"socialMailDomain", &BuildSettings::socialMailDomain, false},
    {"chatServiceAuth", &BuildSettings::chatServiceAuth, false},
};

// Written by hand, as the parser gets no descriptions. A new option, key or default has to be
// entered here as well.
constexpr const char* optionsHelp = R"(
  --phone KIND     android (the default), iphone or desktop
  --screen WxH     the phone's screen in pixels (default 640x1136)
  --locale CODE    ko, en, ja or zh (default: the system's)
  --data-dir DIR   where the app keeps its files (default: the XDG folders)
  --server URL     an https server in place of the built-in sample server
  --config FILE    a JSON object with the other hosts and ids, the chat relay's chatRelayHost and
                   chatRelayPort, and IS_TEST; with the sample server also
                   autoAdvanceBookingsSeconds, after which it moves a booking on by itself
  --help           this text
  --version        the version)";

// Added to the help of the driver alone, since only there does the parser know the option.
constexpr const char* dateHelp = R"(
  --date DAY       YYYY-MM-DD: the virtual clock starts at noon in Seoul on that day (default 2026-05-15))";

Os readPhone(const QString& kind) {
  if (kind == "android") return Os::android;
  if (kind == "iphone") return Os::iphone;
  if (kind == "desktop") return Os::desktop;
  throw BadOption("--phone takes android, iphone or desktop, not '" + kind + "'");
}

Size readScreen(const QString& text) {
  const auto match = QRegularExpression(R"(^(\d{3,4})x(\d{3,4})$)").match(text);
  const Size size{match.captured(1).toDouble(), match.captured(2).toDouble()};
  // Text that does not match leaves both captures empty, which read as 0 and fail the first test.
  // The height may reach three times the width but never more than 4096: 640 wide allows up to
  // 1920, and 1400 wide up to 4096 rather than 4200.
  if (size.width < 240 || size.height < size.width || size.height > std::min(4096.0, 3 * size.width)) {
    throw BadOption(
        "--screen takes an upright size such as 640x1136: at least 240 wide, up to three times as "
        "high as wide and 4096 high, not '" +
        text + "'");
  }
  return size;
}

std::string readLocale(const QString& code) {
  for (const Language language : allLanguages) {
    if (code == toQt(CODE(language))) return code.toStdString();
  }
  throw BadOption("--locale takes ko, en, ja or zh, not '" + code + "'");
}

DateTime readDate(const QString& text) {
  const QDate date = QDate::fromString(text, "yyyy-MM-dd");
  // The pattern demands the full number of digits, and isValid turns away days that do not exist,
  // such as 2026-02-30.
  if (!QRegularExpression(R"(^\d{4}-\d\d-\d\d$)").match(text).hasMatch() || !date.isValid()) {
    throw BadOption("--date takes a day such as 2026-05-15, not '" + text + "'");
  }
  return {.year = date.year(), .month = date.month(), .day = date.day()};
}

// A name such as relay.example.com, or an address, with nothing around it.
bool isBareHost(const QString& text) {
  // Addresses are tried first, since one such as ::1 does not fit the pattern for names. A scheme,
  // port or path fails both tests: relay.example.com passes, relay.example.com:443 does not.
  if (!QHostAddress(text).isNull()) return true;
  static const QRegularExpression name(
      R"(^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$)");
  return text.size() <= 253 && name.match(text).hasMatch();
}

// The app's settings, and the one of the built-in sample server.
void readConfig(const QString& path, Options& options) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw BadOption("--config cannot read '" + path + "'");
  const Json config = Json::decode(file.readAll().toStdString());
  if (!config.isObject()) throw BadOption("--config '" + path + "' is not a JSON object");

  // Starts from the defaults and replaces the options' settings only at the end, so anything put
  // into those settings earlier would be lost. IS_TEST counts as false unless it is a JSON true.
  BuildSettings settings{.IS_TEST = config["IS_TEST"].isTrue()};
  for (const auto& [key, value] : config.members()) {
    if (key == "IS_TEST") continue;
    if (key == "chatRelayHost") {
      if (!value.isText() || !isBareHost(toQt(value.text()))) {
        throw BadOption("--config needs a bare host name or address for 'chatRelayHost'");
      }
      settings.chatRelayHost = value.text();
      continue;
    }
    if (key == "chatRelayPort") {
      const int port = value.integer(-1);
      // A port written as text is refused, digits or not. Comparing the number with its integer
      // turns away fractions: 8080.5 equals no int.
      if (value.isText() || !value.number() || *value.number() != port || port < 1 || port > 65535) {
        throw BadOption("--config needs a port from 1 to 65535 for 'chatRelayPort'");
      }
      settings.chatRelayPort = port;
      continue;
    }
    if (key == "autoAdvanceBookingsSeconds") {
      // Zero is accepted, a negative number or a text is not. The value goes into the options
      // rather than the settings, as it concerns the sample server and not the app.
      if (!value.number() || value.isText() || *value.number() < 0) {
        throw BadOption("--config needs a number of seconds for 'autoAdvanceBookingsSeconds'");
      }
      options.autoAdvanceBookingsSeconds = value.integer();
      continue;
    }
    const auto* setting = std::ranges::find(configKeys, key, &Setting::key);
    // An unknown key is an error rather than ignored, so a misspelt setting does not quietly keep
    // its default.
    if (setting == std::end(configKeys)) throw BadOption("--config has no setting '" + toQt(key) + "'");
    if (!value.isText() || (setting->isHost && !isWebAddress(value.text()))) {
      throw BadOption("--config needs " + QString(setting->isHost ? "a web address" : "a text") + " for '" +
                      toQt(key) + "'");
    }
    settings.*setting->member = value.text();
  }
  options.settings = std::move(settings);
}

std::string readServer(const QString& text, bool isTest) {
  const bool isBare = !text.contains("://");
  QUrl url(isBare ? "https://" + text : text, QUrl::StrictMode);
  // Only an address given without a scheme gets the default port, and only if it names none. With
  // a scheme, a missing port stays missing, which for https means 443.
  if (isBare && url.port() < 0) url.setPort(isTest ? BuildSettings::testPort : BuildSettings::livePort);
  const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  const bool isSafe = url.scheme() == "https" || (url.scheme() == "http" && isLoopback);
  if (!url.isValid() || url.host().isEmpty() || !isSafe || url.hasQuery() || url.hasFragment() ||
      !url.userInfo().isEmpty()) {
    throw BadOption("--server takes a host or an https address; plain http is for loopback only");
  }
  return url.toEncoded(QUrl::StripTrailingSlash).toStdString();
}

Options readOptions(const QCommandLineParser& parser) {
  if (!parser.positionalArguments().isEmpty()) {
    throw BadOption("Unexpected argument '" + parser.positionalArguments().first() + "'");
  }
  // The system's name is cut at the underscore, so ko_KR gives ko. Unlike a value from --locale it
  // is not checked, and a language the app does not have can come through.
  Options options{.locale = QLocale::system().name().section('_', 0, 0).toStdString()};
  if (parser.isSet("phone")) options.phone = readPhone(parser.value("phone"));
  if (parser.isSet("screen")) options.screen = readScreen(parser.value("screen"));
  if (parser.isSet("locale")) options.locale = readLocale(parser.value("locale"));
  if (parser.isSet("data-dir")) {
    // An empty name would make a folder of whatever the current one is.
    if (parser.value("data-dir").isEmpty()) throw BadOption("--data-dir takes the name of a folder");
    // Made absolute now, so that a later change of the current folder does not move the data.
    options.dataDir = QDir(parser.value("data-dir")).absolutePath();
  }
  if (parser.isSet("date")) options.date = readDate(parser.value("date"));
  // Must come before the server: readConfig overwrites all settings, ROVIDO_URL included, and
  // readServer needs IS_TEST to choose the port.
  if (parser.isSet("config")) readConfig(parser.value("config"), options);
  if (parser.isSet("server")) {
    options.settings.ROVIDO_URL = readServer(parser.value("server"), options.settings.IS_TEST);
  }
  return options;
}

QString folderOf(const Options& options, QStandardPaths::StandardLocation base) {
  // A folder the user names is taken as it is, for data and cache alike and whichever server is
  // used. Otherwise the server becomes part of the path, which keeps the files of different
  // servers apart.
  if (!options.dataDir.isEmpty()) return options.dataDir;
  const QString server =
      options.usesSampleServer() ? "sample" : toQt(percentEncode(options.settings.ROVIDO_URL));
  return QStandardPaths::writableLocation(base) + "/rovido/" + server;
}

}  // namespace

BuildSettings Options::settingsForSampleServer(const std::string& origin, int chatPort) const {
  BuildSettings local = settings;
  local.ROVIDO_URL = origin;
  local.chatRelayHost = QUrl(toQt(origin)).host().toStdString();
  local.chatRelayPort = chatPort;
  for (const Setting& setting : configKeys) {
    // Overrides even hosts that the config file has set; ids and other texts keep their configured
    // values.
    if (setting.isHost) local.*setting.member = origin;
  }
  return local;
}

QString Options::dataFolder() const { return folderOf(*this, QStandardPaths::GenericDataLocation); }
QString Options::cacheFolder() const { return folderOf(*this, QStandardPaths::GenericCacheLocation); }

// Neither prints nor exits, but leaves both to the caller. The list must hold at least the
// program's own path, as its first entry is read unchecked.
std::variant<Options, EarlyExit> parseOptions(const QStringList& arguments, const QString& description,
                                              Program kind) {
  const std::string program = QFileInfo(arguments.first()).fileName().toStdString();
  QCommandLineParser parser;
  parser.addOptions({QCommandLineOption("help"), QCommandLineOption("version")});
  for (const char* name : {"phone", "screen", "locale", "data-dir", "server", "config"}) {
    // The third entry names a value, which makes the parser demand one after the option.
    parser.addOption({name, "", "value"});
  }
  if (kind == Program::driver) parser.addOption({"date", "", "value"});
  try {
    // Unlike the parser's process function, parse returns on an error and needs no application
    // object, which main creates only later.
    if (!parser.parse(arguments)) throw BadOption(parser.errorText());
    // Version and help are answered before any value is checked, so they work beside a bad
    // --screen, though not beside an option the parser does not know. With both given, the version
    // wins.
    if (parser.isSet("version")) return EarlyExit{0, program + " " ROVIDO_VERSION};
    if (parser.isSet("help")) {
      return EarlyExit{0, "Usage: " + program + " [options]\n" + description.toStdString() + "\n" +
                              optionsHelp + (kind == Program::driver ? dateHelp : "")};
    }
    return readOptions(parser);
  } catch (const BadOption& bad) {
    return EarlyExit{2, program + ": " + bad.what()};
  }
}

Options parseOptionsOrExit(int argc, char** argv, const QString& description, Program program) {
  QStringList arguments;
  // The arguments come in the system's own encoding, which matters for folder names outside ASCII.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const auto parsed = parseOptions(arguments, description, program);
  if (const auto* early = std::get_if<EarlyExit>(&parsed)) {
    // Text that was asked for goes to standard output, errors to standard error, so a script can
    // tell them apart as well as by the status.
    std::fprintf(early->status == 0 ? stdout : stderr, "%s\n", early->text.c_str());
    std::exit(early->status);
  }
  return std::get<Options>(parsed);
}

// Needs the application object, from which Qt learns the program's path. For a program in
// /opt/rovido/bin this is /opt/rovido.
QString resourceDir() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/.."); }

}  // namespace rovido::desktop
