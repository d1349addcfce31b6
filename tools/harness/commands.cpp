/*
 * Turns a line of text into an action on the Driver. runCommand looks the first word up in a
 * table, packs the rest of the line into an Invocation and hands it to the entry's function, which
 * checks the argument, acts on the driver or its phone, and leaves what is to be printed in the
 * output. An argument that fails a check is thrown as a DriverError, and what the command had
 * gathered for printing is then lost. The help text is built from the same table, so a new entry
 * there is both runnable and documented.
 */
#include "harness/commands.h"

#include <algorithm>
#include <cmath>

#include <QFileInfo>

#include "base/text.h"
#include "harness/headless_phone.h"
#include "harness/monkey.h"

namespace rovido::harness {
namespace {

// The numbers of "1,2 3,4 5"; nothing unless there are exactly `count` and no other words.
std::optional<std::vector<double>> readNumbers(const std::string& text, size_t count) {
  // Commas and spaces separate alike, so "1 2 3 4 5" reads the same as "1,2 3,4 5"; how the
  // numbers pair up is for the caller to decide.
  std::vector<double> numbers;
  for (const std::string& word : split(text, "[ ,]+")) {
    const auto number = toNumber(word);
    // The bound keeps later casts in range: 1e9 still fits the int that monkey makes of its count.
    if (!number || std::abs(*number) > 1e9) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

// One command under way. It refers to the driver without owning it, and lives no longer than the
// call of runCommand that made it.
struct Invocation {
  std::vector<double> numbers(size_t count) const {
    if (auto read = readNumbers(argument, count)) return *read;
    throw DriverError("expected " + std::to_string(count) + (count == 1 ? " number" : " numbers"));
  }

  Driver& driver;
  std::string argument;
  std::string output;
};

// The cast drops the fraction: 16.9 becomes 16 ms.
Millis millis(double number) { return Millis(static_cast<int64_t>(number)); }

// On failure the message names the unanswered requests and the busy sockets, if there are such.
// When a transition or a timer is what keeps the app busy, the first clause stands alone.
void settle(Invocation& call) {
  if (call.driver.settle()) return;
  const std::vector<std::string> awaited = call.driver.network().awaited();
  throw DriverError("the app did not come to rest" +
                    (awaited.empty() ? "" : "; the server has not answered " + join(awaited, ", ")) +
                    (call.driver.phone().sockets.busy() ? "; a socket is still connecting or talking" : ""));
}

// A comma makes the argument a possible point, and exactly two numbers make it one: "12,300" is x
// 12, y 300, while "Hi, you" does not read as numbers and is looked up as a visible text.
void tap(Invocation& call) {
  const auto point =
      call.argument.find(',') != std::string::npos ? readNumbers(call.argument, 2) : std::nullopt;
  point ? call.driver.tap(Point{(*point)[0], (*point)[1]}) : call.driver.tap(call.argument);
}

void drag(Invocation& call) {
  const auto n = call.numbers(5);
  call.driver.drag({n[0], n[1]}, {n[2], n[3]}, millis(n[4]));
}

void wheel(Invocation& call) {
  const auto n = call.numbers(4);
  call.driver.wheel({n[0], n[1]}, {n[2], n[3]});
}

void position(Invocation& call) {
  const auto n = call.numbers(2);
  if (std::abs(n[0]) > 90 || std::abs(n[1]) > 180) throw DriverError("expected a latitude and a longitude");
  call.driver.moveTo({n[0], n[1]});
}

void gps(Invocation& call) {
  if (call.argument != "on" && call.argument != "off") throw DriverError("expected on or off");
  call.driver.setLocationOn(call.argument == "on");
}

void push(Invocation& call) {
  const Json data = Json::decode(call.argument);
  if (!data.isObject()) throw DriverError("expected a JSON object");
  call.driver.push(data);
}

// Decides which values are printed as <hidden>. "access_token" is caught by its ending; "tokken"
// does not end in "token", so it has to be named whole.
bool isSecret(const std::string& field) {
  return field == "tokken" || field == "facebook_data" || field.ends_with("token") || field.ends_with("pass");
}

// A request without a body is shown by its URL, cut at the question mark so that the raw query,
// which isSecret has not filtered, stays out of the output. A line break (CR LF) in a value is
// written as \n so that it does not split the request's line.
std::string describe(const LoggedRequest& logged) {
  std::string line =
      logged.request.body.empty() ? logged.request.url.substr(0, logged.request.url.find('?')) : logged.name;
  for (const auto& [field, value] : logged.fields) {
    line += " " + field + "=" + (isSecret(field) ? "<hidden>" : replaceAll(value, "\r\n", "\\n"));
  }
  return line + "\n";
}

// What the app wrote on a socket, as a JSON string.
std::string describe(const HeadlessPhone::SocketWrite& write) {
  return "socket " + write.address + " " + Json(write.bytes).encode() + "\n";
}

// In the order they went out, each web view's page and each write on a socket among them.
void requests(Invocation& call) {
  // Merges three records into one order. Pages and writes carry the number of requests that went
  // before them: a page with afterRequests 2 is printed by until(2), after log entries 0 and 1 and
  // before entry 2.
  FakeTransport& network = call.driver.network();
  std::vector<HeadlessPhone::SocketWrite>& writes = call.driver.phone().socketWrites;
  auto page = network.pages().begin();
  auto write = writes.begin();
  const auto until = [&](size_t requests) {
    for (;;) {
      const bool pageDue = page != network.pages().end() && page->afterRequests <= requests;
      const bool writeDue = write != writes.end() && write->afterRequests <= requests;
      // When both are due, the write goes first only if the pages it followed are already printed.
      // With afterPages 1 and no page printed yet, 1 <= 0 fails, so the page is printed, and the
      // next round lets the write through.
      if (writeDue &&
          (!pageDue || write->afterPages <= static_cast<size_t>(page - network.pages().begin()))) {
        call.output += describe(*write++);
      } else if (pageDue) {
        call.output += "web " + page++->url + "\n";
      } else {
        return;
      }
    }
  };
  for (size_t i = 0; i < network.log().size(); ++i) {
    until(i);
    call.output += describe(network.log()[i]);
  }
  // With this limit everything left is due, which prints what came after the last request, or all
  // of it if there were no requests.
  until(SIZE_MAX);
  // Cleared after the printing, since the iterators above point into these records.
  network.clearLog();
  writes.clear();
}

// A method's name, then what follows it.
std::pair<std::string, std::string> methodAnd(const std::string& argument) {
  // Without a space, find gives npos and substr takes the whole argument: "name 500" gives "name"
  // and "500", "name" alone gives "name" and an empty rest.
  const size_t space = argument.find(' ');
  std::string method = argument.substr(0, space);
  if (method.empty()) throw DriverError("expected the name of a method");
  return {method, space == std::string::npos ? "" : trim(argument.substr(space))};
}

std::string methodAlone(const Invocation& call) {
  const auto [method, rest] = methodAnd(call.argument);
  if (!rest.empty()) throw DriverError("expected only the name of a method");
  return method;
}

// The status must be a whole number from 100 to 599, so 99, 600 and 404.5 are refused before the
// cast to int could round them.
void fail(Invocation& call) {
  const auto [method, rest] = methodAnd(call.argument);
  const auto status = readNumbers(rest, 1);
  if (!status || (*status)[0] < 100 || (*status)[0] > 599 || std::floor((*status)[0]) != (*status)[0]) {
    throw DriverError("expected a method and an HTTP status, such as 500");
  }
  call.driver.network().failNext(method, static_cast<int>((*status)[0]));
}

void delay(Invocation& call) {
  const auto [method, rest] = methodAnd(call.argument);
  const auto time = readNumbers(rest, 1);
  if (!time || (*time)[0] < 0) throw DriverError("expected a method and a number of milliseconds");
  call.driver.network().delay(method, millis((*time)[0]));
}

// The argument is split at its first space alone, so the JSON may itself contain spaces. Without
// JSON the screen gets an empty object.
void open(Invocation& call) {
  const size_t space = call.argument.find(' ');
  const std::string screen = call.argument.substr(0, space);
  if (screen.empty()) throw DriverError("expected a screen's module name, such as scenes.sc_stamp_detail");
  const Json params =
      space == std::string::npos ? Json::object({}) : Json::decode(call.argument.substr(space));
  if (!params.isObject()) throw DriverError("expected the params of " + screen + " as a JSON object");
  call.driver.openScreen(screen, params);
}

// The words none and cancel are tested before the file, so a picture that bears such a name needs
// a path, as in ./none. The path is made absolute, so that it holds whatever the working directory
// is when it is read.
void photo(Invocation& call) {
  HeadlessPhone& phone = call.driver.phone();
  if (call.argument.empty()) throw DriverError("expected a picture file, cancel or none");
  if (call.argument == "none") return phone.device.setPhotoSources(false);
  if (call.argument == "cancel") return phone.answerPhoto(std::nullopt);
  if (!QFileInfo(QString::fromStdString(call.argument)).isFile()) {
    throw DriverError("no picture file " + call.argument);
  }
  phone.answerPhoto(QFileInfo(QString::fromStdString(call.argument)).absoluteFilePath().toStdString());
}

// The two flag words may stand anywhere: they are taken out first, and what remains must be the
// two numbers. "7 500 hostile" gives seed 7, count 500, and no member. A negative seed is refused
// because casting it to an unsigned integer is undefined.
void monkey(Invocation& call) {
  std::vector<std::string> words = split(call.argument, " ");
  const bool member = std::erase(words, "member") > 0, hostile = std::erase(words, "hostile") > 0;
  call.argument = join(words, " ");
  const auto n = call.numbers(2);
  if (n[0] < 0) throw DriverError("a seed is not negative");
  call.output =
      runMonkey(call.driver, {static_cast<uint64_t>(n[0]), static_cast<int>(n[1]), member, hostile});
}

// The function is a plain pointer, so a lambda in the table can capture nothing and must reach
// everything through its Invocation.
struct Command {
  std::string_view name;
  std::string_view usage;
  void (*run)(Invocation&);
  bool takesLineAsItIs = false;  // all that follows the one space after the name
};

// The order here is the order of the help text.
constexpr Command commands[] = {
    {"settle", "until no request, busy socket, transition or one-shot timer is pending", settle},
    {"wait", "MS", [](Invocation& call) { call.driver.wait(millis(call.numbers(1)[0])); }},
    {"tap", "TARGET: a visible text, the end of a picture's path, or X,Y", tap},
    {"drag", "X,Y X,Y MS", drag},
    {"wheel", "X,Y DX,DY", wheel},
    {"scroll", "TARGET: until it is in view", [](Invocation& call) { call.driver.scrollTo(call.argument); }},
    {"type", "TEXT: exactly what follows the space after type, leading and trailing spaces included",
     [](Invocation& call) { call.driver.type(call.argument); }, true},
    {"clear", "empties the field that has the focus", [](Invocation& call) { call.driver.clear(); }},
    {"submit", "the return key", [](Invocation& call) { call.driver.submit(); }},
    {"back", "the back key", [](Invocation& call) { call.driver.back(); }},
    {"tree", "prints the top screen and what is visible",
     [](Invocation& call) { call.output = call.driver.tree(); }},
    {"shot", "FILE", [](Invocation& call) { call.driver.shot(call.argument); }},
    {"requests",
     "prints those sent since the last time, as web URL each page that a web view loads, and as\n"
     "            socket HOST:PORT BYTES what the app wrote on a socket, its bytes as a JSON string",
     requests},
    {"hold", "METHOD: keeps its answers from the app until release",
     [](Invocation& call) { call.driver.network().hold(methodAlone(call)); }},
    {"release", "METHOD: lets them through",
     [](Invocation& call) { call.driver.network().release(methodAlone(call)); }},
    {"fail", "METHOD STATUS: answers its next call with that HTTP status", fail},
    {"delay", "METHOD MS: its answers come that much later; 0 ends that", delay},
    {"open", "SCREEN [JSON]: a screen by its module name, such as scenes.sc_stamp_detail, with those params",
     open},
    {"position", "LAT,LON", position},
    {"gps", "on|off", gps},
    {"push", "JSON", push},
    {"photo", "FILE|cancel|none: answers the next camera or library request; none: the phone has neither",
     photo, true},
    {"suspend", "sends the app to the background", [](Invocation& call) { call.driver.suspend(); }},
    {"resume", "brings it back", [](Invocation& call) { call.driver.resume(); }},
    {"appurl", "URL: opens the app with it, as the payment page's end does (rovido://pay_result?...)",
     [](Invocation& call) { call.driver.openAppUrl(call.argument); }},
    {"monkey", "SEED COUNT [member] [hostile]: random events, until an invariant breaks", monkey},
};

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
  const std::string text = trim(line);
  if (text.empty() || text.starts_with('#')) return {};
  const std::string name = text.substr(0, text.find(' '));
  const auto* command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) throw DriverError("there is no such command");
  // Only white space can stand before the name, so the first match is the command itself. The
  // position is sought in the untrimmed line because type needs its spaces: "type  hi " yields "
  // hi ".
  const size_t end = line.find(name) + name.size();
  // For a bare "type", end + 1 is 5 in a line of 4, where substr would throw; min makes it 4 and
  // the argument empty.
  Invocation call{driver, command->takesLineAsItIs ? line.substr(std::min(end + 1, line.size()))
                                                   : trim(line.substr(end))};
  command->run(call);
  return call.output;
}

std::string commandHelp() {
  std::string help;
  for (const Command& command : commands) {
    // Two spaces and a name padded to ten put the usages at column 12, which the second line of
    // requests' usage matches by hand. "tap" gets seven spaces; a name longer than ten would wrap
    // the unsigned subtraction into a huge count.
    help.append("\n  ").append(command.name).append(10 - command.name.size(), ' ').append(command.usage);
  }
  return help;
}

}  // namespace rovido::harness
