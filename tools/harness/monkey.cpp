#include "harness/monkey.h"

#include <deque>
#include <map>

#include "components/services.h"
#include "harness/headless_phone.h"
#include "harness/hostile.h"
#include "harness/invariants.h"
#include "harness/monkey_hands.h"
#include "harness/watchdog.h"
#include "routes/all.h"
#include "ui/tab_bar.h"

namespace rovido::harness {
namespace {

constexpr int restPeriod = 25;     // events between two checks of the invariants, on average
constexpr int rootsPeriod = 12;    // and checks between two walks back to the roots
constexpr size_t remembered = 30;  // lines of what led to a fault

// The screens that nothing in the app opens: no control, link, push or screen of the app leads to them, or
// only the screens among them do. The driver's `open` reaches them, and the monkey opens some so, but they
// count for nothing in its report.
constexpr std::string_view openedApart[] = {
    routes::Accommodation::path,
    routes::AccommodationDetail::path,
    routes::ArchiveStampEnd::path,
    routes::ArchiveStampIng::path,
    routes::InfoContact::path,
    routes::EtcDetail::path,
    routes::EtcOptionDetail::path,
    routes::EtcPriceDetail::path,
    routes::EtcRoomDetail::path,
    routes::FilterArea::path,
    routes::FilterCourse::path,
    routes::Livechat::path,
    routes::LivechatOld::path,
    routes::MapFeatured::path,
    routes::MapLocation::path,
    routes::MapNavi::path,
    routes::MapTravelEtc::path,
    routes::OlderFilterAccommodation::path,
    routes::OlderFilterCourse::path,
    routes::OlderFilterTravel::path,
    routes::OlderFilterTravelGoods::path,
    routes::PopSaleNecessary::path,
    routes::Present::path,
    routes::SaleFrameManager::path,
    routes::SearchCourse::path,
    routes::SearchEtc::path,
    routes::SearchTravel::path,
    routes::TravelReview::path,
    routes::Voucher::path,
    routes::WeblinkDetail::path,
};

bool isOpenedApart(std::string_view path) {
  return std::ranges::find(openedApart, path) != std::end(openedApart);
}

class Monkey {
 public:
  Monkey(Driver& driver, const MonkeyOptions& options)
      : driver_(driver),
        options_(options),
        dice_(options.seed),
        networkDice_(~options.seed),
        tamperBefore_(driver.network().tamper) {}
  Monkey(const Monkey&) = delete;
  // Answers still owed when the run ends come after it: nothing that it hooked in may call it then. The watch
  // stands behind the monkey's tampering and puts it back as it goes, so it goes first.
  ~Monkey() {
    watch_.reset();
    driver_.network().tamper = std::move(tamperBefore_);
  }

  std::string run() {
    watchdog_.watch(place());
    check();
    if (options_.member) signInAsMember(driver_);
    check();
    driver_.network().tamper = [this](const LoggedRequest& request, RequestEvent& answer) {
      tamperWith(request, answer);
      return delay();
    };
    watch_.emplace(driver_);
    while (step_ < options_.count) takeStep();
    check();
    return report();
  }

 private:
  void takeStep() {
    ++step_;
    watchdog_.watch(place());
    const MonkeyEvent& event = nextEvent(driver_, dice_, visits_);
    note(std::string(event.name) + " on " + driver_.topScreen());
    event.act(driver_, dice_, visits_);
    pause();
    ++visits_.screens[driver_.topScreen()];
    checkRoads();
    if (!driver_.app().USER_INFO.isGuest()) ++eventsAsMember_;
    if (dice_.oneIn(restPeriod)) takeRest();
    launchIfEnded();
    driver_.network().clearLog();
  }

  // Often none, so that events fall into motions and among answers.
  void pause() {
    if (dice_.oneIn(4)) return;
    const Millis end = now() + (dice_.oneIn(4) ? Millis(dice_.below(400)) : 1200ms);
    do {
      passSlowly(driver_, 1ms);
    } while (now() < end && driver_.busy());
  }

  void takeRest() {
    note("rest");
    check();
    if (dice_.oneIn(rootsPeriod) && goBackToRoots()) checkCounts();
    // The forms make a member of a guest, and a lost token a guest of a member.
    if (options_.member == driver_.app().USER_INFO.isGuest() && dice_.oneIn(4)) {
      options_.member ? signInAsMember(driver_) : logOut(driver_);
    }
  }

  void launchIfEnded() {
    if (!driver_.hasEnded()) return;
    note("launch");
    ++launches_;
    driver_.relaunch();
    passSlowly(driver_, Millis(dice_.below(4000)));
  }

  // ---- The network.

  // Most failures end the app, so they are rare enough to let the monkey get somewhere in between.
  void tamperWith(const LoggedRequest& request, RequestEvent& answer) {
    const auto become = [&](const std::string& what, RequestEvent other) {
      note(request.name + ": " + what);
      answer = std::move(other);
    };
    // What the user sends by hand is rare, and has failures of its own to show.
    const bool isAwaited = driver_.ui().LoadingLayer.state();
    switch (networkDice_.below(request.request.body.empty() ? 100 : isAwaited ? 800 : 4000)) {
      case 0:
      case 1: return become("refused", {.status = 200, .response = R"({"error":true,"message":"No."})"});
      case 2: return become("failed", {.status = 500});
      case 3: return become("no connection", {.isError = true});
      case 4:
        return networkDice_.oneIn(4)
                   ? become("maintenance", {.status = 200, .response = R"({"server_down":true})"})
                   : void();
      default: return options_.hostile && networkDice_.oneIn(16) ? spoil(request, answer) : void();
    }
  }

  void spoil(const LoggedRequest& request, RequestEvent& answer) {
    const std::vector<Spoiling> spoilings = spoilingsOf(answer, {.seed = networkDice_.next()});
    if (spoilings.empty()) return;
    // Those that leave nothing to read end the app like any failure; they get one chance in ten.
    const Spoiling& spoiling = networkDice_.pick(spoilings);
    if (spoiling.endsReading && !networkDice_.oneIn(10)) return;
    note(request.name + ": " + spoiling.name);
    spoiling.apply(answer);
  }

  // Uneven, so that answers overtake each other.
  Millis delay() {
    return Millis(networkDice_.below(networkDice_.oneIn(25) ? 2500 : networkDice_.oneIn(3) ? 250 : 1));
  }

  // ---- The invariants.

  void check() {
    driver_.resume();
    if (const std::string broken = brokenAtRest(driver_); !broken.empty()) fail(broken);
    // A hostile server names what it likes.
    if (!options_.hostile && !driver_.missing().empty()) fail("there is no " + *driver_.missing().begin());
    checkRoads();
  }

  void checkRoads() {
    if (const std::string broken = watch_ ? watch_->broken() : ""; !broken.empty()) fail(broken);
  }

  bool isAtWork() const {
    const Ui& ui = driver_.ui();
    return !driver_.hasEnded() && !showsMaintenancePage(driver_) && ui.currentScene != &ui.mc_nickname;
  }

  // By the back key's own step, tab after tab, which must get there.
  bool goBackToRoots() {
    constexpr int mostSteps = 500;
    note("back to the roots");
    Ui& ui = driver_.ui();
    for (int tab = 5; tab >= 1 && isAtWork(); --tab) {
      for (int steps = 0;
           isAtWork() && ui.currentScene->size() + ui.currentScene->top()->backActionCount() > 1; ++steps) {
        if (steps == mostSteps) fail("going back does not lead to the root");
        watchdog_.watch(place());
        ui.currentScene->back();
        check();
      }
      if (isAtWork()) ui.MENU->changeTab(tab);
      check();
    }
    return isAtWork() && ui.mc_home.size() == 1 && openOverlays(driver_) == 0 &&
           ui.ToastLayer.childBounds().empty();
  }

  // The roots load more as they are scrolled, and differ from user to user; the rest is always the same.
  void checkCounts() {
    constexpr size_t noticeGroups = 2;  // the popup's and the banner's, made when first needed
    constexpr size_t cardTimers = 30;   // a card has one until the first position comes
    const LiveCounts counts = driver_.liveCounts();
    const size_t outside = objectsOutsideScreens(driver_);
    if (!atRoots_) atRoots_ = {counts, outside};
    const auto hold = [this](const char* what, size_t count, size_t first, size_t slack) {
      if (count > first + slack) {
        fail(what + (" creep, from " + std::to_string(first) + " to " + std::to_string(count)));
      }
    };
    const auto& [first, firstOutside] = *atRoots_;
    hold("the objects outside the screens", outside, firstOutside, noticeGroups);
    if (options_.hostile) return;
    hold("the timers", counts.timers, first.timers, cardTimers);
    hold("the listeners", counts.listeners, first.listeners, first.listeners);
    hold("the objects", counts.objects, first.objects, first.objects);
  }

  // ---- What it tells.

  Millis now() const { return driver_.phone().clock.now(); }
  std::string place() const {
    return "seed " + std::to_string(options_.seed) + ", step " + std::to_string(step_);
  }

  void note(const std::string& line) {
    if (recent_.size() == remembered) recent_.pop_front();
    recent_.push_back(std::to_string(step_) + " " + line);
  }

  [[noreturn]] void fail(const std::string& broken) const {
    std::string text = place() + ": " + broken + "\n";
    for (const std::string& line : recent_) text += "  " + line + "\n";
    throw DriverError(text + driver_.tree());
  }

  // Every screen with its events, then those of the screens that the app can open that it never reached.
  std::string report() const {
    const auto& screens = driver_.ui().routes.loaders();
    std::string lines, missed;
    size_t reached = 0, openable = 0;
    for (const auto& [path, loader] : screens) {
      const auto events = visits_.screens.find(std::string(path));
      const int count = events != visits_.screens.end() ? events->second : 0;
      lines.append("  ").append(path).append(" " + std::to_string(count) + "\n");
      if (isOpenedApart(path)) continue;
      ++openable;
      reached += count > 0 ? 1 : 0;
      if (count == 0) missed.append(" ").append(path);
    }
    std::string apart;
    for (const std::string_view path : openedApart) apart.append(" ").append(path);
    return std::to_string(step_) + " events, " + std::to_string(eventsAsMember_) +
           " as a member; launched again " + std::to_string(launches_) + " times; reached " +
           std::to_string(reached) + " of the " + std::to_string(openable) + " screens that the app opens\n" +
           lines + "never reached:" + (missed.empty() ? " none" : missed) +
           "\nopened by nothing in the app:" + apart + "\n";
  }

  Driver& driver_;
  const MonkeyOptions options_;
  Dice dice_;
  Dice networkDice_;
  Watchdog watchdog_;
  int step_ = 0;
  int launches_ = 0;
  int eventsAsMember_ = 0;
  Visits visits_;
  std::function<Millis(const LoggedRequest&, RequestEvent&)> tamperBefore_;  // put back at the end
  std::optional<RoadWatch> watch_;                                           // from the first event
  std::deque<std::string> recent_;
  std::optional<std::pair<LiveCounts, size_t>> atRoots_;  // at the first visit
};

}  // namespace

std::string runMonkey(Driver& driver, const MonkeyOptions& options) { return Monkey(driver, options).run(); }

}  // namespace rovido::harness
