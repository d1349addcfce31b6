// The map pages as a browser shows them: headless Chromium loads each from the sample server on a socket and
// runs its scripts on its own virtual clock; the test reads the document that they leave.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "sample-server/listener.h"
#include "sample-server/text.h"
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
  std::string kind;  // pin, cluster, label, phone, toward or province
  double x = 0;      // its middle, in pixels of the map
  double y = 0;
  std::string text;
  bool hidden = false;
};

// Leaflet places each marker by a transform; a label lies off its marker by its own left and top.
std::vector<Mark> marksOf(const std::string& page) {
  static const std::regex marker(
      R"re(translate3d\((-?[0-9.]+)px, (-?[0-9.]+)px, 0px\)[^>]*>((?:<span[^>]*>[^<]*</span>)+))re");
  static const std::regex mark(R"re(<span class="(\w+)"(?: style="([^"]*)")?>([^<]*)<)re");
  static const std::regex offset(R"re(left: (-?[0-9.e]+)px; top: (-?[0-9.e]+)px)re");
  std::vector<Mark> marks;
  for (auto at = std::sregex_iterator(page.begin(), page.end(), marker); at != std::sregex_iterator(); ++at) {
    const std::string spans = (*at)[3];
    for (auto match = std::sregex_iterator(spans.begin(), spans.end(), mark); match != std::sregex_iterator();
         ++match) {
      const std::string style = (*match)[2];
      Mark found{(*match)[1], std::stod((*at)[1]), std::stod((*at)[2]), (*match)[3],
                 style.find("visibility: hidden") != std::string::npos};
      if (std::smatch by; std::regex_search(style, by, offset)) {
        found.x += std::stod(by[1]);
        found.y += std::stod(by[2]);
      }
      marks.push_back(std::move(found));
    }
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

std::vector<Mark> shown(const std::vector<Mark>& marks, const std::string& kind) {
  std::vector<Mark> some = only(marks, kind);
  std::erase_if(some, [](const Mark& mark) { return mark.hidden || !isInView(mark); });
  return some;
}

// About as wide as the page writes it, at 11 units a letter's height: a CJK letter takes three bytes.
bool overlap(const Mark& a, const Mark& b) {
  constexpr double unit = width / 320.0;
  const auto halfWidth = [](const Mark& mark) {
    const double letters = static_cast<double>(countLetters(mark.text));
    return (6.2 * letters + 2.4 * (static_cast<double>(mark.text.size()) - letters)) * unit / 2;
  };
  return std::abs(a.x - b.x) < halfWidth(a) + halfWidth(b) && std::abs(a.y - b.y) < 13 * unit;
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

TEST_F(SampleMapPage, DrawsThePinsInViewAndTheirLabelsWhole) {
  const std::vector<Mark> marks = show("/map_course.html?id=royal-seoul&lang=US&lat=37.5665&lon=126.978");
  const auto pins = shown(marks, "pin");
  const auto labels = only(marks, "label");
  ASSERT_THAT(only(marks, "phone"), SizeIs(1));
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.back().text, "You") << "above the places'";
  // Six places, some of them in clusters that count them.
  double places = static_cast<double>(pins.size());
  for (const Mark& cluster : shown(marks, "cluster")) places += std::stod(cluster.text);
  EXPECT_EQ(places, 6);
  for (const Mark& pin : pins) EXPECT_TRUE(isInView(pin)) << pin.text;
  // What a label shows lies whole in view: a label that finds no free side hides.
  for (const Mark& label : only(marks, "label")) {
    if (!label.hidden) {
      EXPECT_TRUE(isInView(label)) << label.text;
    }
  }
  EXPECT_THAT(shown(marks, "label"), SizeIs(testing::Ge(3)));
}

TEST_F(SampleMapPage, GathersClosePinsAndKeepsEveryLabelClearOfTheOthers) {
  for (const char* path : {"/map_featured.html?id=markets&lang=KR&lat=37.5665&lon=126.978",
                           "/map_featured.html?id=markets&lang=US&lat=37.5665&lon=126.978",
                           "/map_course.html?id=royal-seoul&lang=KR&lat=37.5665&lon=126.978",
                           "/map_local.html?lat=37.5665&lon=126.978"}) {
    SCOPED_TRACE(path);
    const std::vector<Mark> marks = show(path);
    const auto labels = shown(marks, "label");
    ASSERT_FALSE(labels.empty());
    for (std::size_t a = 0; a < labels.size(); ++a) {
      for (std::size_t b = a + 1; b < labels.size(); ++b) {
        EXPECT_FALSE(overlap(labels[a], labels[b])) << labels[a].text << " and " << labels[b].text;
      }
    }
  }
  // Busan's two markets lie 700 m apart: a cluster of two, in the whole country's view.
  const auto markets = show("/map_featured.html?id=markets&lang=US&lat=37.5665&lon=126.978");
  ASSERT_THAT(shown(markets, "cluster"), SizeIs(1));
  EXPECT_EQ(shown(markets, "cluster")[0].text, "2");
  EXPECT_THAT(shown(markets, "pin"), SizeIs(3));
}

TEST_F(SampleMapPage, DrawsKoreaPointsAtAFarPhoneAndNamesTheProvincesThatHaveRoom) {
  const auto busan = show("/map_stamp.html?id=busan-stamps&lang=US&lat=37.5665&lon=126.978");
  ASSERT_THAT(only(busan, "phone"), SizeIs(1));
  EXPECT_FALSE(isInView(only(busan, "phone")[0])) << "only where it is";
  ASSERT_THAT(shown(busan, "toward"), SizeIs(1));
  const Mark arrow = shown(busan, "toward")[0];
  EXPECT_LT(arrow.y, mapHeight / 4) << "Seoul lies north of Busan";
  EXPECT_EQ(only(busan, "label").back().text, "You · 332 km");

  const auto seoul = show("/map_course.html?id=royal-seoul&lang=US&lat=37.5665&lon=126.978");
  EXPECT_TRUE(isInView(only(seoul, "phone")[0]));
  EXPECT_THAT(shown(seoul, "toward"), SizeIs(0));

  const auto country = show("/map_featured.html?id=markets&lang=KR&lat=37.5665&lon=126.978");
  // Land, coast, provinces and borders, each a path of many points.
  static const std::regex path(R"(<path [^>]* d="M[^"]{100,}")");
  EXPECT_EQ(std::distance(std::sregex_iterator(page.begin(), page.end(), path), std::sregex_iterator()), 4);
  Texts names;
  for (const Mark& name : only(country, "province")) {
    if (!name.hidden) names.push_back(name.text);
  }
  EXPECT_THAT(names, testing::IsSupersetOf({"강원도", "경상북도", "전라남도"}));
  EXPECT_THAT(names, testing::Not(testing::Contains("광주광역시"))) << "too small at this zoom";
}

}  // namespace
}  // namespace rovido::sample
