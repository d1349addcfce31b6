/*
 * Feeds command lines and JSON config files to parseOptions and checks the variant that comes
 * back: Options to run with, or an EarlyExit with a text and a status. Most tests go through
 * parse(), which builds the command line from one string; those that need an empty argument or a
 * particular program call parseOptions themselves. Many settings differ between the sample server
 * and a named one, so tests often look at both.
 */
#include "desktop/options.h"

#include <gmock/gmock.h>

#include <QSet>
#include <QTemporaryFile>

namespace rovido::desktop {
namespace {

using testing::HasSubstr;
using testing::Not;

// Splits at spaces and drops empty parts, so an argument here can neither be empty nor contain a
// space. The config file is deleted on return, so parseOptions must have read it by then.
std::variant<Options, EarlyExit> parse(const QString& arguments, const QByteArray& config = {}) {
  QTemporaryFile file;
  file.open();
  file.write(config);
  // parseOptions opens the file by name, and without the flush the bytes could still be in this
  // object's buffer.
  file.flush();
  const QString line = "rovido " + arguments + (config.isEmpty() ? "" : " --config " + file.fileName());
  return parseOptions(line.split(' ', Qt::SkipEmptyParts), "");
}

TEST(Options, ABadOptionGetsOneLineAndStatusTwo) {
  const std::pair<const char*, const char*> cases[] = {
      {"--phone nokia", ""},
      {"--screen 640", ""},
      {"--screen 1136x640", ""},
      {"--locale fr", ""},
      {"--locale", ""},
      {"--colour", ""},
      {"stray", ""},
      {"--server http://example.com", ""},
      {"--server http://127.0.0.1.example.com", ""},
      {"--server ftp://example.com", ""},
      {"--config /no/such/file", ""},
      {"", "[]"},
      {"", R"({"mapHots": "https://example.com"})"},
      {"", R"({"mapHost": "file:///etc"})"},
      {"", R"({"autoAdvanceBookingsSeconds": "30"})"},
      {"", R"({"autoAdvanceBookingsSeconds": -1})"},
      {"", R"({"chatRelayHost": "tcp://relay.example.com"})"},
      {"", R"({"chatRelayHost": "relay.example.com:1337"})"},
      {"", R"({"chatRelayHost": "relay..example.com"})"},
      {"", R"({"chatRelayHost": 7})"},
      {"", R"({"chatRelayPort": "1337"})"},
      {"", R"({"chatRelayPort": 0})"},
      {"", R"({"chatRelayPort": 65536})"},
      {"", R"({"chatRelayPort": 13.5})"},
  };
  const auto expectRefused = [](const std::variant<Options, EarlyExit>& parsed) {
    const auto* early = std::get_if<EarlyExit>(&parsed);
    // A failed ASSERT leaves just this lambda, so the loop still goes on to the remaining cases.
    ASSERT_TRUE(early);
    EXPECT_EQ(early->status, 2);
    EXPECT_THAT(early->text, Not(HasSubstr("\n")));
  };
  for (const auto& [arguments, config] : cases) {
    SCOPED_TRACE(std::string(arguments) + config);
    expectRefused(parse(arguments, config));
  }
  // parse() would drop the empty argument, so the list is passed directly.
  expectRefused(parseOptions({"rovido", "--data-dir", ""}, ""));
}

TEST(Options, TheSampleServerMayMoveBookingsOnByItself) {
  EXPECT_EQ(std::get<Options>(parse("")).autoAdvanceBookingsSeconds, 0);
  EXPECT_EQ(std::get<Options>(parse("", R"({"autoAdvanceBookingsSeconds": 30})")).autoAdvanceBookingsSeconds,
            30);
}

TEST(Options, ABareHostGetsTheLiveOrTheTestPort) {
  const auto urlOf = [](const char* server, const char* config = "") {
    // std::get throws if the options were refused, which fails the test.
    return std::get<Options>(parse(QString("--server ") + server, config)).settings.ROVIDO_URL;
  };
  EXPECT_EQ(urlOf("api.example.com"), "https://api.example.com:1223");
  EXPECT_EQ(urlOf("api.example.com", R"({"IS_TEST": true})"), "https://api.example.com:1204");
  // With a scheme given, no port is added and the trailing slash goes. Plain http passes for
  // localhost, though the cases above refuse it for example.com.
  EXPECT_EQ(urlOf("https://api.example.com/v1/"), "https://api.example.com/v1");
  EXPECT_EQ(urlOf("http://localhost:8000"), "http://localhost:8000");
}

TEST(Options, EachServerHasItsOwnFolderAndOnlyTheHostsThatAreNamed) {
  const auto sample = std::get<Options>(parse(""));
  const auto one =
      std::get<Options>(parse("--server one.example.com", R"({"mapHost": "https://maps.example.com"})"));
  const auto two = std::get<Options>(parse("--server two.example.com"));
  // A set drops duplicates, so a size of 3 means that no two folders are the same.
  EXPECT_EQ(QSet<QString>({sample.dataFolder(), one.dataFolder(), two.dataFolder()}).size(), 3);
  EXPECT_EQ(one.settings.mapHost, "https://maps.example.com");
  // A named server gets no analytics host by default, whereas the sample server's settings point
  // it at the sample server itself.
  EXPECT_EQ(one.settings.analyticsHost, "");
  EXPECT_EQ(sample.settingsForSampleServer("http://127.0.0.1:1").analyticsHost, "http://127.0.0.1:1");
}

TEST(Options, TheChatRelayIsABareHostAndAPortOrTheSampleServersOwn) {
  const auto relayOf = [](const char* config) {
    const BuildSettings settings = std::get<Options>(parse("--server api.example.com", config)).settings;
    return std::pair(settings.chatRelayHost, settings.chatRelayPort);
  };
  // With a host alone, the port falls back to 1337.
  EXPECT_EQ(relayOf(R"({"chatRelayHost": "relay.example.com"})"),
            std::pair(std::string("relay.example.com"), 1337));
  EXPECT_EQ(relayOf(R"({"chatRelayHost": "10.0.0.7", "chatRelayPort": 4000})"),
            std::pair(std::string("10.0.0.7"), 4000));
  // An IPv6 address passes although "relay.example.com:1337" is refused, so a check that forbids
  // colons altogether would be too strict.
  EXPECT_EQ(relayOf(R"({"chatRelayHost": "::1"})").first, "::1");
  EXPECT_EQ(relayOf("").first, "");  // a server of one's own has no relay unless it is named

  // The relay's port is the second argument, 4712, and not the 4711 in the URL.
  const BuildSettings sample =
      std::get<Options>(parse("")).settingsForSampleServer("http://127.0.0.1:4711", 4712);
  EXPECT_EQ(sample.chatRelayHost, "127.0.0.1");
  EXPECT_EQ(sample.chatRelayPort, 4712);
}

TEST(Options, OnlyTheDriverTakesADayToStartItsClockOn) {
  const auto parsed = parseOptions({"rovido-drive", "--date", "2028-02-29"}, "", Program::driver);
  const auto& date = std::get<Options>(parsed).date;
  ASSERT_TRUE(date);
  EXPECT_EQ(std::tuple(date->year, date->month, date->day), std::tuple(2028, 2, 29));
  EXPECT_FALSE(std::get<Options>(parseOptions({"rovido-drive"}, "", Program::driver)).date);

  // 2027 is no leap year, so its 29 February is refused while that of 2028 passes above. The
  // others are a month without its zero, another order, a time after the day, and an empty value,
  // which must not pass for no date.
  for (const char* day : {"2027-02-29", "2026-5-15", "15.05.2026", "2026-05-15T10:00", ""}) {
    const auto refused = parseOptions({"rovido-drive", "--date", day}, "", Program::driver);
    ASSERT_TRUE(std::holds_alternative<EarlyExit>(refused)) << day;
    EXPECT_EQ(std::get<EarlyExit>(refused).status, 2) << day;
  }
  // Without a program named, the parser refuses the very date that the driver accepted.
  EXPECT_TRUE(std::holds_alternative<EarlyExit>(parseOptions({"rovido", "--date", "2028-02-29"}, "")));
  const auto help = [](Program program) {
    return std::get<EarlyExit>(parseOptions({"x", "--help"}, "", program)).text;
  };
  EXPECT_THAT(help(Program::driver), HasSubstr("--date"));
  EXPECT_THAT(help(Program::app), Not(HasSubstr("--date")));
}

}  // namespace
}  // namespace rovido::desktop
