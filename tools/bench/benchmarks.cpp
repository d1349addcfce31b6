// The benchmarks. Each works the real app on the headless phone, in Korean, against the sample catalogue.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "bench/flinger.h"
#include "components/open_item.h"
#include "components/services.h"
#include "desktop/qt_canvas.h"
#include "harness/driver.h"
#include "harness/headless_phone.h"
#include "routes/content.h"
#include "ui/style.h"
#include "ui/tab_bar.h"
#include "ui/text_layout.h"

namespace rovido::bench {
namespace {

constexpr int homeTab = 1, courseTab = 2;

QImage newFrame() {
  QImage frame(640, 1136, QImage::Format_RGB32);
  frame.fill(Qt::white);
  return frame;
}

class PaintingApp : public harness::Driver {
 public:
  PaintingApp() : Driver(harness::PhoneSetup{.locale = "ko"}) {}

  void launch(int tab) {
    app().stores.APP_SETTING = {.is_phototoon_popup = false, .visited_home = true};
    start();
    settle();
    ui().MENU->changeTab(tab);
    settle();
    turn();
  }

  // One frame, as the window makes it: answers, timers and motions, then the paint.
  void turn() {
    frame();
    if (!ui().needsPaint()) return;
    desktop::QtPictures& pictures = phone().pictures;
    desktop::QtCanvas canvas(glass_, pictures.screenPixelsPerUnit, pictures,
                             desktop::QtCanvas::Photos::waitFor);
    ui().paint(canvas);
  }

  ScrollView& list() const { return *app().topScreen()->tabBarList; }

 private:
  QImage glass_ = newFrame();
};

// Times the frames of a list that flies between two positions, once it has been there and back.
void fling(benchmark::State& state, PaintingApp& app, double near, double far) {
  Flinger finger(app.list(), near, far);
  const auto fly = [&] {
    const double from = app.list().getContentPosition();
    finger.act();
    app.turn();
    return std::abs(app.list().getContentPosition() - from);
  };
  for (double way = 0; way < 2 * (near - far);) way += std::max(1.0, fly());

  double way = 0;
  for (auto _ : state) {
    const double step = fly();
    if (step < 1) {
      state.SkipWithError("the list stood still");
      break;
    }
    way += step;
  }
  state.counters["units/frame"] = {way, benchmark::Counter::kAvgIterations};
}

// The catalogue's courses over and over, with what a card shows of them.
Json courseList(size_t count) {
  std::vector<Json> sample;
  PaintingApp app;
  app.network().tamper = [&sample](const harness::LoggedRequest&, RequestEvent& event) {
    for (const Json& course : Json::decode(event.response)["response"]["course_info"].items()) {
      Json::Members members = course.members();
      std::erase_if(members, [](const auto& member) { return member.first == "child_travels"; });
      sample.push_back(Json::object(members));
    }
    return 0ms;
  };
  app.launch(courseTab);
  app.list().scrollToPosition(app.list().endPosition());
  app.wheel(screen().center(), {0, -1});
  app.settle();

  std::vector<Json> courses;
  for (size_t i = 0; i < count; ++i) courses.push_back(sample[i % sample.size()]);
  return Json::object({{"course_info", Json::array(courses)}});
}

// Words of one to four syllables, from all over the alphabet.
std::string koreanText(size_t length) {
  constexpr char16_t firstSyllable = u'가', syllableCount = u'힣' - u'가' + 1;
  QString text;
  for (size_t i = 1; i <= length; ++i) {
    text += i % 5 == 0 || i % 13 == 0 ? u' ' : static_cast<char16_t>(firstSyllable + i * 37 % syllableCount);
  }
  return text.toStdString();
}

void FrameCopy(benchmark::State& state) {
  const QImage from = newFrame();
  QImage to = newFrame();
  for (auto _ : state) {
    std::memcpy(to.bits(), from.constBits(), static_cast<size_t>(from.sizeInBytes()));
    benchmark::ClobberMemory();
  }
}

// Through the last hundred rows of a list that has as many as the argument says. The reader takes at most
// `Json::longestList` items from one answer, so a long list comes in pages, as the server would send it, and
// an empty page ends it.
void CourseListFling(benchmark::State& state) {
  const auto rows = static_cast<size_t>(state.range());
  const size_t pageRows = std::min(rows, Json::longestList);
  PaintingApp app;
  app.network().answer("getCourseList", courseList(pageRows));
  app.launch(courseTab);
  const auto nextPage = [&app] {
    app.list().scrollToPosition(app.list().endPosition());
    app.wheel(screen().center(), {0, -1});
    app.settle();
  };
  for (size_t loaded = pageRows; loaded < rows; loaded += pageRows) nextPage();
  app.network().answer("getCourseList", Json::object({{"course_info", Json::array({})}}));
  nextPage();

  const double rowHeight = SCALE::THUMB_HEIGHT_1 + SCALE::SCROLL_CONTENT_GAP;
  const double near = -rowHeight * static_cast<double>(rows - 100);
  if (app.list().endPosition() > near) {
    state.SkipWithError("the list is shorter than it should be");
    return;
  }
  fling(state, app, near, app.list().endPosition());
}

void HomeFling(benchmark::State& state) {
  PaintingApp app;
  app.launch(homeTab);
  fling(state, app, 0, app.list().endPosition());
}

// The frame that reads the answer and builds the screen, and those up to the first that shows some of it.
void OpenContentDetail(benchmark::State& state) {
  PaintingApp app;
  app.launch(homeTab);
  const auto isInView = [&app] {
    return app.topScreen() == routes::ContentDetail::path && app.app().topScreen()->x() < screen().w;
  };
  for (auto _ : state) {
    state.PauseTiming();
    app.settle();
    if (isInView()) app.back();
    app.settle();
    openContent(app.app(), {"moon-gate-house"});
    state.ResumeTiming();
    while (!isInView() && app.busy()) app.turn();
    if (!isInView()) {
      state.SkipWithError("the detail did not open");
      break;
    }
  }
}

void BreakLongText(benchmark::State& state) {
  PaintingApp app;
  app.launch(homeTab);
  const std::string text = koreanText(5000);
  for (auto _ : state) {
    myText::newText(app.ui().root(), text, {.width = 560_w}).remove();
    app.ui().frame();
  }
}

// Qt hands large fills to other threads, and their time counts too.
void inProcessTime(benchmark::internal::Benchmark* benchmark) {
  benchmark->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(FrameCopy)->Apply(inProcessTime);
BENCHMARK(CourseListFling)->Apply(inProcessTime)->Arg(100)->Arg(10'000);
BENCHMARK(HomeFling)->Apply(inProcessTime);
BENCHMARK(OpenContentDetail)->Apply(inProcessTime);
BENCHMARK(BreakLongText)->Apply(inProcessTime);

}  // namespace
}  // namespace rovido::bench
