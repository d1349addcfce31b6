// The map pages as a browser shows them: headless Chromium loads each from the sample server on a socket and
// runs its scripts on its own virtual clock; the test reads the document that they leave.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "sample-server/listener.h"
#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::SizeIs;

// The window's size; the map takes the whole width and 72 % of the height.
constexpr int width = 540, height = 900;
constexpr double mapHeight = 0.72 * height;

// As the setting CHROMIUM names it, or as PATH finds it.
std::optional<std::string> chromium() {
  if (const char* set = std::getenv("CHROMIUM")) return set;
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (const std::string_view folder : split(path, ":")) {
    const std::filesystem::path program = std::filesystem::path(folder) / "chromium";
    if (access(program.c_str(), X_OK) == 0) return program.string();
  }
  return std::nullopt;
}

std::string renderedPage(const std::string& browser, const std::string& address) {
  const TemporaryFolder profile;
  std::string command = "'" + browser +
                        "' --headless --disable-gpu --no-first-run --disable-background-networking "
                        "--disable-component-update --disable-sync --user-data-dir=" +
                        profile.path + " --window-size=" + std::to_string(width) + "," +
                        std::to_string(height) + " --virtual-time-budget=10000 --dump-dom '" + address +
                        "' 2>/dev/null";
  if (geteuid() == 0) command += " --no-sandbox";  // Chromium's sandbox refuses root
  FILE* output = popen(command.c_str(), "r");
  if (!output) return "";
  std::string page;
  char buffer[65536];
  for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, output)) > 0;) page.append(buffer, read);
  pclose(output);
  return page;
}

struct Mark {
  std::string kind;  // pin, label, phone or province
  double x = 0;      // its middle, in pixels of the map
  double y = 0;
  std::string text;
  bool hidden = false;
};

// Leaflet places each marker by a transform; a label lies off its marker by its own left and top.
std::vector<Mark> marksOf(const std::string& page) {
  static const std::regex mark(
      R"re(translate3d\((-?[0-9.]+)px, (-?[0-9.]+)px, 0px\)[^>]*><span class="(\w+)"(?: style="([^"]*)")?>([^<]*)<)re");
  static const std::regex offset(R"re(left: (-?[0-9.e]+)px; top: (-?[0-9.e]+)px)re");
  std::vector<Mark> marks;
  for (auto match = std::sregex_iterator(page.begin(), page.end(), mark); match != std::sregex_iterator();
       ++match) {
    const std::string style = (*match)[4];
    Mark found{(*match)[3], std::stod((*match)[1]), std::stod((*match)[2]), (*match)[5],
               style.find("visibility: hidden") != std::string::npos};
    if (std::smatch by; std::regex_search(style, by, offset)) {
      found.x += std::stod(by[1]);
      found.y += std::stod(by[2]);
    }
    marks.push_back(std::move(found));
  }
  return marks;
}

std::vector<Mark> only(const std::vector<Mark>& marks, const std::string& kind) {
  std::vector<Mark> some;
  std::ranges::copy_if(marks, std::back_inserter(some), [&](const Mark& mark) { return mark.kind == kind; });
  return some;
}

bool isInView(const Mark& mark) {
  return mark.x >= 0 && mark.x <= width && mark.y >= 0 && mark.y <= mapHeight;
}

class SampleMapPage : public SampleServer {
 protected:
  void SetUp() override {
    browser = chromium();
    if (!browser) GTEST_SKIP() << "Chromium is needed to show the pages";
  }

  std::vector<Mark> show(const std::string& path) {
    page = renderedPage(*browser, "http://127.0.0.1:" + std::to_string(listener.port()) + path);
    return marksOf(page);
  }

  std::optional<std::string> browser;
  const Listener listener{server, 0};
  std::string page;
};

TEST_F(SampleMapPage, DrawsTheCountryThePinsAndEachLabelBesideItsOwnPin) {
  const std::vector<Mark> marks = show("/map_course.html?id=royal-seoul&lang=US&lat=37.5665&lon=126.978");
  const auto pins = only(marks, "pin");
  const auto labels = only(marks, "label");
  ASSERT_THAT(pins, SizeIs(6));
  ASSERT_THAT(labels, SizeIs(7)) << "the places' and the phone's";
  ASSERT_THAT(only(marks, "phone"), SizeIs(1));
  EXPECT_EQ(labels[0].text, "You");
  for (std::size_t index = 0; index < pins.size(); ++index) {
    EXPECT_EQ(pins[index].text, std::to_string(index + 1));
    EXPECT_TRUE(isInView(pins[index])) << pins[index].text;
  }
  // Labels follow the phone's; pins that nearly touch may share theirs.
  const auto distance = [](const Mark& a, const Mark& b) { return std::hypot(a.x - b.x, a.y - b.y); };
  for (std::size_t own = 0; own < pins.size(); ++own) {
    const Mark& label = labels[own + 1];
    EXPECT_TRUE(isInView(label)) << label.text;
    for (const Mark& other : pins) {
      if (distance(pins[own], other) < 30 * width / 320.0) continue;
      EXPECT_LE(distance(label, pins[own]), distance(label, other) + 2) << label.text;
    }
  }
}

TEST_F(SampleMapPage, DrawsKoreaKeepsAFarPhoneAtTheEdgeAndNamesTheProvincesThatHaveRoom) {
  const auto busan = show("/map_stamp.html?id=busan-stamps&lang=US&lat=37.5665&lon=126.978");
  ASSERT_THAT(only(busan, "phone"), SizeIs(1));
  EXPECT_TRUE(isInView(only(busan, "phone")[0]));
  EXPECT_EQ(only(busan, "label")[0].text, "You · 332 km");

  const auto country = show("/map_featured.html?id=markets&lang=KR&lat=37.5665&lon=126.978");
  // Land, coast, provinces and borders, each a path of many points.
  static const std::regex path(R"(<path [^>]* d="M[^"]{100,}")");
  EXPECT_EQ(std::distance(std::sregex_iterator(page.begin(), page.end(), path), std::sregex_iterator()), 4);
  Texts shown;
  for (const Mark& name : only(country, "province")) {
    if (!name.hidden) shown.push_back(name.text);
  }
  EXPECT_THAT(shown, testing::IsSupersetOf({"강원도", "경상북도", "전라남도"}));
  EXPECT_THAT(shown, testing::Not(testing::Contains("광주광역시"))) << "too small at this zoom";
}

}  // namespace
}  // namespace rovido::sample
