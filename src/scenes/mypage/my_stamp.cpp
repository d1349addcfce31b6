/*
 * Shows the counts of ongoing and completed runs as boxes and opens a list of either kind. The hub
 * fetches the first page and passes it on in the route; RunList, one template for four routes,
 * shows it and fetches the rest. What differs between the routes is looked up at compile time
 * through runKind(), so the hub's choice of route and the list's is_complete have to agree.
 */
#include "scenes/mypage/my_stamp.h"

#include "components/cards/stamp_card.h"
#include "components/hub_box.h"

namespace rovido::scenes {
namespace {

// Where the kinds of run differ.
struct RunKind {
  bool is_complete;
  std::string_view word;     // after the title of the user's runs
  std::string_view builtIn;  // the older copies' whole title
};

// Has no body: a route without a specialisation below fails to compile in RunList.
template <class Route>
constexpr RunKind runKind();
template <>
constexpr RunKind runKind<routes::MyStampIng>() {
  return {false, "stamp_ongoing", ""};
}
template <>
constexpr RunKind runKind<routes::MyStampEnd>() {
  return {true, "stamp_completed", ""};
}
// The archive routes fetch the same runs as their pair; a builtIn that is not empty replaces the
// title made from messages.
template <>
constexpr RunKind runKind<routes::ArchiveStampIng>() {
  return {false, "stamp_ongoing", "내 스탬프투어 > 진행중"};
}
template <>
constexpr RunKind runKind<routes::ArchiveStampEnd>() {
  return {true, "stamp_completed", "내 스탬프투어 > 완료"};
}

std::string runsTitle(Services& app, std::string_view word) {
  return app.getMessage("my_stamp_tour") + " > " + app.getMessage(word);
}

}  // namespace

void MyStamp::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("my_stamp_tour")});
  const Rect body = frame.bodyArea();
  auto& scroll = frame.body.add<ScrollView>(ScrollOptions{.size = body.size()});
  scroll.setPosition(body.center());
  double top = 10_h;
  // Without ongoing runs the completed box moves up to 10_h; otherwise it starts 10_h below the
  // first box.
  if (params.history_info.ing > 0) top = addBox(scroll.content(), top, false, params.history_info.ing) + 10_h;
  if (params.history_info.end > 0) addBox(scroll.content(), top, true, params.history_info.end);
}

double MyStamp::addBox(Group& content, double top, bool is_complete, int count) {
  Group& box =
      newHubBox(content, app,
                {.kind = HubBoxKind::runs,
                 .title = app.getMessage(is_complete ? "stamp_completed" : "stamp_ongoing"),
                 .count = count,
                 .picture = is_complete ? "stamp/img_mypage_stamp_02.jpg" : "stamp/img_mypage_stamp_01.jpg",
                 .open = [this, is_complete] { openRuns(is_complete); }});
  box.setPosition({screen().w / 2, top});
  return box.bottom();
}

void MyStamp::openRuns(bool is_complete) {
  const auto open = [this, is_complete](const std::vector<StampHistoryInfo>& runs) {
    if (is_complete) return stack().go(routes::MyStampEnd{runs});
    stack().go(routes::MyStampIng{runs});
  };
  app.RVN.getStampHistoryList(0, is_complete,
                              {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = open});
}

template <class Route>
void RunList<Route>::create() {
  constexpr RunKind kind = runKind<Route>();
  // The lambdas below capture this by reference, which binds them to the Services object itself
  // and not to the local name, so they can run after create() has returned.
  Services& app = this->app;
  addFirstPageList<StampHistoryInfo>(
      *this, app,
      {.title = kind.builtIn.empty() ? runsTitle(app, kind.word) : std::string(kind.builtIn),
       .firstPage = this->params.stamp_history_info,
       .fetch =
           [&app](int lastIndex, auto reply) {
             // kind is constexpr, so it is read here without being captured.
             app.RVN.getStampHistoryList(lastIndex, kind.is_complete, std::move(reply));
           },
       .cardHeight = SCALE::THUMB_HEIGHT_1,
       .buildRow = [&app](Group& row, const StampHistoryInfo& run) { forms::stamp(row, app, run); }});
}

template class RunList<routes::MyStampIng>;
template class RunList<routes::MyStampEnd>;
template class RunList<routes::ArchiveStampIng>;
template class RunList<routes::ArchiveStampEnd>;

}  // namespace rovido::scenes
