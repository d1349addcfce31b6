// The benchmarks. Each works the real app on the headless phone, in Korean, against the sample catalogue.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

#include "api/review_upload.h"
#include "bench/flinger.h"
#include "bench/heap_count.h"
#include "components/open_item.h"
#include "components/services.h"
#include "desktop/qt_canvas.h"
#include "harness/driver.h"
#include "harness/headless_phone.h"
#include "platform/files.h"
#include "routes/chat.h"
#include "routes/content.h"
#include "routes/order.h"
#include "routes/review.h"
#include "routes/settings.h"
#include "routes/stamp.h"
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

  // As the sample server's first member, before the app starts.
  void signIn() {
    const auto remember = [this](const Identity& identity) {
      app().USER_INFO = {.user_id = identity.user_id,
                         .access_token = identity.access_token,
                         .user_type = identity.user_type};
    };
    app().RVN.signin("mina@example.com", "seoul-to-jeju", {.owner = *this, .onOk = remember});
    settle();
  }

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

  // The first list on the top screen, depth first.
  ScrollView* screenList() const { return firstList(*app().topScreen()); }

  // Until the top screen is the one on `path` and some of it is on the glass; false when the app came to
  // rest before that.
  bool turnUntilInView(std::string_view path) {
    while (!isInView(path) && busy()) turn();
    return isInView(path);
  }

  bool isInView(std::string_view path) const {
    const auto* top = app().topScreen();
    return topScreen() == path && top->x() < screen().w && top->y() < screen().h;
  }

 private:
  static ScrollView* firstList(DisplayObject& object) {
    if (auto* list = dynamic_cast<ScrollView*>(&object)) return list;
    if (auto* group = dynamic_cast<Group*>(&object)) {
      for (const auto& child : group->children()) {
        if (ScrollView* list = firstList(*child)) return list;
      }
    }
    return nullptr;
  }

  QImage glass_ = newFrame();
};

// Times the frames of a list that flies between two positions, once it has been there and back.
void fling(benchmark::State& state, PaintingApp& app, ScrollView& list, double near, double far) {
  Flinger finger(list, near, far);
  const auto fly = [&] {
    const double from = list.getContentPosition();
    finger.act();
    app.turn();
    return std::abs(list.getContentPosition() - from);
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
  fling(state, app, app.list(), near, app.list().endPosition());
}

void HomeFling(benchmark::State& state) {
  PaintingApp app;
  app.launch(homeTab);
  fling(state, app, app.list(), 0, app.list().endPosition());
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

// The answer that the sample server gives the member for `method`, its list at `key` repeated to `count`
// items.
Json memberList(const std::string& method, const std::string& key, size_t count,
                const std::function<void(PaintingApp&)>& ask) {
  std::vector<Json> sample;
  PaintingApp app;
  app.signIn();
  app.launch(homeTab);
  app.network().tamper = [&](const harness::LoggedRequest& request, RequestEvent& event) {
    if (request.name == method && sample.empty())
      sample = Json::decode(event.response)["response"][key].items();
    return 0ms;
  };
  ask(app);
  app.settle();
  std::vector<Json> items;
  for (size_t i = 0; !sample.empty() && i < count; ++i) items.push_back(sample[i % sample.size()]);
  return Json::object({{key, Json::array(items)}});
}

// A screen of the member's that reads a long list in pages, as its answers come: the first page as the screen
// asks for it, then one for each time the list is pulled past its end, and an empty one after the last.
// Times the frames through the last hundred rows.
void pagedFling(benchmark::State& state, const std::string& method, const std::string& key,
                const std::function<void(Services&)>& open, double shortestRow) {
  const auto rows = static_cast<size_t>(state.range());
  const size_t pageRows = std::min(rows, Json::longestList);
  const Json page = memberList(method, key, pageRows, [&open](PaintingApp& app) { open(app.app()); });
  PaintingApp app;
  app.signIn();
  app.launch(homeTab);
  app.network().answer(method, page);
  open(app.app());
  app.settle();
  ScrollView* list = app.screenList();
  if (!list) {
    state.SkipWithError("the screen has no list");
    return;
  }
  const auto nextPage = [&app, list] {
    list->scrollToPosition(list->endPosition());
    app.drag(screen().center(), screen().center() - Point{0, 300}, 300ms);
    app.settle();
  };
  for (size_t loaded = pageRows; loaded < rows; loaded += pageRows) nextPage();
  app.network().answer(method, Json::object({{key, Json::array({})}}));
  nextPage();

  const double end = list->endPosition();
  if (-end < shortestRow * static_cast<double>(rows - 10)) {
    state.SkipWithError("the list is shorter than it should be");
    return;
  }
  fling(state, app, *list, end * (1 - 100.0 / static_cast<double>(rows)), end);
}

void OrderHistoryFling(benchmark::State& state) {
  pagedFling(
      state, "getSaleList", "sale_info", [](Services& app) { app.go(routes::SaleList{}); }, 140_h);
}

void NotificationsFling(benchmark::State& state) {
  pagedFling(
      state, "getAlramList", "alram_info", [](Services& app) { app.go(routes::Alram{}); }, 114_h);
}

// Times each opening, from the request to the first frame that shows some of the screen; `open` asks for it.
void opening(benchmark::State& state, PaintingApp& app, std::string_view path, const Action& open) {
  for (auto _ : state) {
    state.PauseTiming();
    app.settle();
    if (app.isInView(path)) app.back();
    app.settle();
    open();
    state.ResumeTiming();
    if (!app.turnUntilInView(path)) {
      state.SkipWithError("the screen did not open");
      break;
    }
  }
}

// The sample review with the most comments and likes.
void OpenReviewDetail(benchmark::State& state) {
  PaintingApp app;
  app.launch(homeTab);
  opening(state, app, routes::ReviewDetail::path, [&app] { openReview(app.app(), {"review-1"}); });
}

// The sample tour with the most photos, keywords and the longest text, and five places.
void OpenStampDetail(benchmark::State& state) {
  PaintingApp app;
  app.launch(homeTab);
  opening(state, app, routes::StampDetail::path, [&app] { openStamp(app.app(), {"gyeongju-stamps"}); });
}

// As the order history opens it: the sale's fresh record, then the sheet.
void OpenOrderSheet(benchmark::State& state) {
  PaintingApp app;
  app.signIn();
  app.launch(homeTab);
  opening(state, app, routes::OrderSheet::path, [&app] {
    app.app().RVN.getSaleDetail({"sale00000002"}, {.owner = app, .onOk = [&app](const SaleInfo& sale) {
                                                     app.app().go(routes::OrderSheet{sale},
                                                                  {.tran = Transition::upOveray});
                                                   }});
  });
}

ChatMessage chatLine(size_t index, const std::string& me) {
  const size_t day = index / 100;
  const size_t month = 1 + day / 28 % 12, dayOfMonth = 1 + day % 28;
  char date[48];
  std::snprintf(date, sizeof date, "%04zu-%02zu-%02zu", 2000 + day / 336, month, dayOfMonth);
  return {.sent_user_id = index % 5 == 0 ? me : "guest-" + std::to_string(index % 7),
          .message = koreanText(8 + index * 7 % 90),
          .reg_date = date,
          .reg_month = std::to_string(month),
          .reg_day = std::to_string(dayOfMonth),
          .reg_time = std::to_string(index / 60 % 24) + ":" + std::to_string(index % 60)};
}

// As the relay writes a record.
std::string relayed(const ChatMessage& message) {
  return harness::RecordingRelay::relayed(message, "moon-gate");
}

// A room that opens with as many earlier messages as an answer holds and hears the rest from the relay, a
// few hundred a frame; then its last hundred messages fly to and fro.
void ChatRoom(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range());
  PaintingApp app;
  app.signIn();
  app.launch(homeTab);
  harness::RecordingRelay relay;
  app.phone().sockets.listen(app.app().settings.chatRelayHost, app.app().settings.chatRelayPort, relay);
  const std::string me = app.app().USER_INFO.user_id.text;
  const size_t earlier = std::min(count, Json::longestList);
  std::vector<ChatMessage> previous;
  for (size_t i = earlier; i-- > 0;) previous.push_back(chatLine(i, me));  // the newest first
  app.app().go(routes::Livechat{
      .content_id = {"501", true},
      .live_chat_info = {.channel_info = {{"moon-gate", false}}, .previous_chat = std::move(previous)}});
  app.settle();
  for (size_t i = earlier; i < count;) {
    std::string frame;
    for (const size_t last = std::min(count, i + 500); i < last; ++i) frame += relayed(chatLine(i, me));
    relay.send(frame);
    app.turn();
  }
  app.settle();
  ScrollView* list = app.screenList();
  if (!list || list->endPosition() > -100_h * static_cast<double>(count)) {
    state.SkipWithError("the room holds fewer messages than were sent");
    return;
  }
  const double end = list->endPosition();
  fling(state, app, *list, end * (1 - 100.0 / static_cast<double>(count)), end);
}

// A 12-megapixel photo as a phone's camera saves it: light that changes across the picture, and the sensor's
// grain, which keeps the file as large as a real one.
std::string cameraPhoto(quint32 seed) {
  QImage image(4000, 3000, QImage::Format_RGB32);
  QRandomGenerator grain(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int noise = static_cast<int>(grain.bounded(24U)) - 12;
      const auto channel = [noise](int value) { return std::clamp(value + noise, 0, 255); };
      line[x] = qRgb(channel(x * 255 / 4000), channel(y * 255 / 3000),
                     channel((x + y + static_cast<int>(seed) * 500) % 256));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 92);
  return bytes.toStdString();
}

const std::vector<std::string>& cameraPhotos() {
  static const std::vector<std::string> photos = [] {
    std::vector<std::string> made;
    for (quint32 i = 1; i <= 6; ++i) made.push_back(cameraPhoto(i));
    return made;
  }();
  return photos;
}

// The allocator's own threshold at start, put back after (it no longer moves by itself then).
constexpr int defaultMapThreshold = 128 * 1024;

// The body of a new review with as many photos as the argument says, from the documents folder.
void ReviewUpload(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range());
  PaintingApp app;
  std::vector<ReviewPhoto> photos;
  size_t jpegBytes = 0;
  for (size_t i = 0; i < count; ++i) {
    const std::string& bytes = cameraPhotos()[i];
    photos.push_back({.fileName = "review_photo_" + std::to_string(i) + ".jpg"});
    app.phone().files.write({Folder::documents, photos.back().fileName}, bytes);
    jpegBytes += bytes.size();
  }
  const std::string text = koreanText(300);
  size_t peak = 0;
  // The app builds one body in memory that is new to it. Left alone, the allocator would keep the pages of
  // a body smaller than 32 MiB for the next round, and only a larger one would meet new pages each time.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  for (auto _ : state) {
    const HeapPeak heap;
    MultipartBody body(app.phone().codecs, "a review");
    body.addField("user_id", "mina");
    if (!addNewReview(body, app.phone().files, "Mina", {"moon-gate-house"}, {}, 5, text, photos)) {
      state.SkipWithError("a photo could not be read");
      break;
    }
    const HttpRequest request = std::move(body).postTo("http://sample.test/uploadReview");
    benchmark::DoNotOptimize(request.body.data());
    peak = std::max(peak, heap.bytes());
  }
  mallopt(M_MMAP_THRESHOLD, defaultMapThreshold);
  state.SetComplexityN(static_cast<int64_t>(jpegBytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * jpegBytes));
  state.counters["jpeg_MB"] = static_cast<double>(jpegBytes) / 1e6;
  state.counters["heap/jpeg"] = static_cast<double>(peak) / static_cast<double>(jpegBytes);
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
BENCHMARK(OpenReviewDetail)->Apply(inProcessTime);
BENCHMARK(OpenStampDetail)->Apply(inProcessTime);
BENCHMARK(OpenOrderSheet)->Apply(inProcessTime);
BENCHMARK(OrderHistoryFling)->Apply(inProcessTime)->Arg(100)->Arg(10'000);
BENCHMARK(NotificationsFling)->Apply(inProcessTime)->Arg(100)->Arg(10'000);
BENCHMARK(ChatRoom)->Apply(inProcessTime)->Arg(10'000);
BENCHMARK(ReviewUpload)->Apply(inProcessTime)->DenseRange(1, 6)->Complexity(benchmark::oN);

}  // namespace
}  // namespace rovido::bench
