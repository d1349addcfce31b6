#include "harness/hostile.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>

#include "base/json.h"
#include "harness/dice.h"

namespace rovido::harness {
namespace {

constexpr size_t megabyte = 1 << 20;
constexpr size_t hugeCount = 100'000;

std::string repeated(std::string_view piece, size_t bytes) {
  std::string text(piece);
  while (text.size() < bytes) {
    text += text.substr(0, (bytes - text.size() + piece.size() - 1) / piece.size() * piece.size());
  }
  return text;
}

std::string quote(const std::string& text) { return '"' + text + '"'; }
std::string nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
bool isContainer(const Json& json) { return json.isObject() || json.isArray(); }

int depthOf(const Json& json) {
  int deepest = 0;
  for (const Json& item : json.items()) deepest = std::max(deepest, depthOf(item));
  for (const auto& [key, member] : json.members()) deepest = std::max(deepest, depthOf(member));
  return isContainer(json) ? deepest + 1 : 0;
}

// Writes an answer anew, with wrong values in it. Each value starts at a seeded place in a table of wrongs
// and moves on by one with every round, so that it has met them all when the table has gone round.
class Forger {
 public:
  static constexpr int fields = 0;  // in place of a depth: every plain value inside the envelope

  // Gives JSON text; none drops the value.
  using Wrong = std::string (*)(Forger&, const Json& good);
  static const std::vector<Wrong> wrongFields;
  static const std::vector<Wrong> wrongContainers;

  Forger(HostileOptions options, int depth, size_t round)
      : options_(std::move(options)),
        places_(options_.seed),
        choices_(options_.seed + round),
        depth_(depth),
        round_(round) {}

  std::string write(const Json& json, int depth = 0) {
    const bool isAimedAt = depth_ == fields ? depth > 1 && !isContainer(json)
                                            : depth == depth_ && (depth == 1 || isContainer(json));
    if (isAimedAt) {
      const auto& wrongs = depth_ == fields ? wrongFields : wrongContainers;
      return wrongs[(places_.below(wrongs.size()) + round_) % wrongs.size()](*this, json);
    }
    if (!isContainer(json)) return json.encode();

    std::string inside;
    const auto append = [&](const std::string& label, const Json& part) {
      const std::string value = write(part, depth + 1);
      if (!value.empty()) inside.append(inside.empty() ? "" : ",").append(label).append(value);
    };
    for (const Json& item : json.items()) append("", item);
    for (const auto& [key, member] : json.members()) append(Json(key).encode() + ":", member);
    return json.isArray() ? '[' + inside + ']' : '{' + inside + '}';
  }

 private:
  std::string oneOf(const std::vector<std::string>& values) { return choices_.pick(values); }

  // One huge value proves as much as a hundred, and takes less time: later ones are merely large.
  size_t share(size_t whole) { return whole / std::min<size_t>(1 + 24 * hugeValues_++, 500); }

  std::string hugeText() {
    return quote(repeated(oneOf({"W", "가나다 ", "\\n.", "😀", "e\u0301", "9"}), share(megabyte)));
  }

  // The good items over and over, and then zeros.
  std::string hugeContainer(const Json& good) {
    const size_t count = share(good.isArray() ? hugeCount : hugeCount / 20);
    std::vector<std::string> parts;
    for (const Json& item : good.items()) parts.push_back(item.encode());
    for (const auto& [key, member] : good.members()) parts.push_back(member.encode());
    std::string inside;
    for (size_t i = 0; i < count; ++i) {
      if (!good.isArray()) inside += quote("k" + std::to_string(i)) + ":";
      inside += !parts.empty() && inside.size() < 2 * count ? parts[i % parts.size()] + "," : "0,";
    }
    if (good.isArray()) return '[' + inside + "0]";
    return '{' + inside + (good.members().empty() ? "\"\":0}" : good.encode().substr(1));
  }

  // A picture's address stays one that answers.
  std::string pathPieces(const Json& good) {
    const std::string name = options_.bait.substr(options_.bait.rfind('/') + 1);
    const std::string path =
        oneOf({"../" + name, "../../" + name, repeated("../", 60) + options_.bait, options_.bait,
               "file://" + options_.bait, "..", "..\\..\\" + name, "%2e%2e%2f" + name});
    return Json(good.text().starts_with("http") && choices_.oneIn(2) ? good.text() + "?/" + path : path)
        .encode();
  }

  HostileOptions options_;
  Dice places_;
  Dice choices_;
  int depth_;
  size_t round_;
  size_t hugeValues_ = 0;
};

std::string kept(Forger&, const Json& good) { return good.encode(); }
std::string dropped(Forger&, const Json&) { return {}; }

// A third stay as they are, or no record would get as far as the screen.
const std::vector<Forger::Wrong> Forger::wrongFields{
    kept,
    dropped,
    [](Forger& f, const Json&) {
      return f.oneOf({"null", "\"\"", "\" \""});
    },
    kept,
    [](Forger& f, const Json&) {
      return f.oneOf({"{}", "[]", "[[1],{\"id\":[]}]", nested(40)});
    },
    [](Forger& f, const Json& good) {
      return good.isTrue() ? "false" : f.oneOf({"true", "true", "\"x\""});
    },
    kept,
    [](Forger& f, const Json&) {
      return f.oneOf({"1e308", "\"1e308\"", "18446744073709551615", "2147483647"});
    },
    [](Forger& f, const Json&) {
      return f.oneOf({"-1e308", "-9223372036854775808", "-1", "0", "5e-324"});
    },
    kept,
    [](Forger& f, const Json&) { return f.hugeText(); },
    [](Forger& f, const Json&) {
      return quote(f.oneOf({R"(\u0000\u0001a\u001b[2J\u007f\r\n\t\b)", R"(\n\n \n)",
                            R"(\u202ea\u200d\ufeff\uffff\u2028\u0301)"}));
    },
    [](Forger& f, const Json& good) { return f.pathPieces(good); },
    [](Forger&, const Json&) { return quote("{val}{val1}{val2}{USER_NICK_NAME}%s%n%1$&<b>\\\\1{"); },
    // What real servers send now and then: each spoils only its own value.
    [](Forger& f, const Json& good) {
      std::string cut = Json(good.text()).encode();
      cut.insert(cut.size() - 1, "\xea\xb0");  // the first two bytes of a syllable's three
      return f.oneOf({"NaN", "Infinity", "-Infinity", "1e400", quote("\\ud800"), quote("a\\udc00b"), cut});
    },
};

const std::vector<Forger::Wrong> Forger::wrongContainers{
    dropped,
    [](Forger& f, const Json&) {
      return f.oneOf({"null", "false", "\"text\"", "1e308"});
    },
    [](Forger&, const Json& good) -> std::string { return good.isArray() ? "[]" : "{}"; },
    [](Forger&, const Json& good) -> std::string {
      return good.isArray() ? "{\"0\":{}}" : "[null,{},\"\",[7]]";
    },
    [](Forger& f, const Json& good) { return f.hugeContainer(good); },
};

Spoiling replacing(std::string name, std::string body) {
  return {std::move(name), [body = std::move(body)](RequestEvent& answer) { answer.response = body; }};
}

Spoiling cutShort(uint64_t seed) {
  return {"cut short", [seed](RequestEvent& answer) {
            answer.response.resize(Dice(seed).below(answer.response.size() + 1));
          }};
}

// Right after the last opening quote of a value.
Spoiling inserting(std::string name, std::string bytes) {
  return {std::move(name), [bytes = std::move(bytes)](RequestEvent& answer) {
            if (const size_t at = answer.response.rfind(":\""); at != std::string::npos) {
              answer.response.insert(at + 2, bytes);
            }
          }};
}

// Most spoilings are listed and never applied, so a large body is made only then.
Spoiling replacing(std::string name, std::string (*body)(), int status = 200) {
  return {std::move(name), [=](RequestEvent& answer) { answer = {.status = status, .response = body()}; }};
}

std::string wildWords() { return quote(repeated("{val}\\u0000\\n가 ", 50'000)); }
std::string wildRefusal() { return R"({"error":true,"message":)" + wildWords() + "}"; }
std::string deepAnswer() { return R"({"status":"ok","response":)" + nested(hugeCount) + "}"; }
std::string hugeErrorPage() { return repeated("\xF0<p>\x01", megabyte); }

std::string wildMaintenancePage() {
  const std::string texts = R"({"US":)" + wildWords() + "}";
  return R"({"server_down":true,"response":{"server_state_info":{"server_down_title":)" + texts +
         R"(,"server_down_content":)" + texts + "}}}";
}

std::vector<Spoiling> spoilingsOfJson(const Json& answer, const HostileOptions& options) {
  std::vector<Spoiling> all{cutShort(options.seed),
                            inserting("invalid UTF-8", "\xFF\xC0\x80\xED\xA0"),
                            inserting("half a surrogate pair", "\\ud83d"),
                            replacing("no JSON", "<html>\xFF</html>"),
                            replacing("nested 100,000 deep", deepAnswer),
                            replacing("an error page of a megabyte", hugeErrorPage, 502),
                            replacing("a wild refusal", wildRefusal),
                            replacing("a wild maintenance page", wildMaintenancePage)};
  for (Spoiling& spoiling : all) spoiling.endsReading = true;
  for (int depth = Forger::fields, end = depthOf(answer); depth < end; ++depth) {
    const bool fields = depth == Forger::fields;
    for (size_t round = 0; round < (fields ? Forger::wrongFields : Forger::wrongContainers).size(); ++round) {
      const std::string what = fields ? "wrong fields" : "wrong containers at depth " + std::to_string(depth);
      all.push_back({what + ", round " + std::to_string(round),
                     [=](RequestEvent& event) {
                       event.response = Forger(options, depth, round).write(Json::decode(event.response));
                     },
                     depth == 1});
    }
  }
  return all;
}

Spoiling plainPicture(int width, int height) {
  return {std::to_string(width) + " x " + std::to_string(height) + " pixels", [=](RequestEvent& answer) {
            QImage image(width, height, QImage::Format_Mono);
            image.fill(0);
            QBuffer buffer;
            image.save(&buffer, "PNG");
            answer.response = buffer.data().toStdString();
          }};
}

// A JPEG's frame header says how large it is.
Spoiling claiming(std::string name, std::string heightAndWidth) {
  return {std::move(name), [size = std::move(heightAndWidth)](RequestEvent& answer) {
            if (const size_t at = answer.response.find("\xFF\xC0"); at != std::string::npos) {
              answer.response.replace(at + 5, 4, size);
            }
          }};
}

std::vector<Spoiling> spoilingsOfPicture(const HostileOptions& options) {
  const auto scramble = [seed = options.seed](RequestEvent& answer) {
    Dice dice(seed);
    for (size_t at = 3; at < answer.response.size(); at += 1 + dice.below(300)) {
      answer.response[at] = static_cast<char>(dice.next());
    }
  };
  return {
      replacing("empty", ""),
      replacing("a web page", "<html></html>"),
      replacing(
          "a drawing that names a file",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><image width="9" height="9" href=")" +
              options.bait + "\"/></svg>"),
      replacing("a bare header", "GIF89a\x40\x01\x40\x01\x01\x01\x01"),
      cutShort(options.seed),
      {"scrambled", scramble},
      claiming("claims 65,000 x 65,000 pixels", "\xFD\xE8\xFD\xE8"),
      plainPicture(1, 1),
      plainPicture(1, 8000),
      plainPicture(8000, 1)};
}

}  // namespace

bool isPicture(const RequestEvent& answer) {
  return answer.response.starts_with("\xFF\xD8") || answer.response.starts_with("\x89PNG");
}

std::vector<Spoiling> spoilingsOf(const RequestEvent& answer, const HostileOptions& options) {
  if (isPicture(answer)) return spoilingsOfPicture(options);
  const Json json = Json::decode(answer.response);
  return json.isObject() ? spoilingsOfJson(json, options) : std::vector<Spoiling>();
}

}  // namespace rovido::harness
