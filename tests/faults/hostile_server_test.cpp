// Walks a part of the app once to learn which answers it reads, and then again for each way of spoiling each.
// To be quick it takes every fifth way; with HOSTILE_SEED=N in the environment it takes all, by that seed.
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "base/screen.h"
#include "base/text.h"
#include "components/services.h"
#include "components/viewers.h"
#include "desktop/options.h"
#include "harness/dice.h"
#include "harness/headless_phone.h"
#include "harness/hostile.h"
#include "harness/invariants.h"
#include "harness/monkey_hands.h"
#include "harness/watchdog.h"
#include "managers/image_cache.h"
#include "managers/payment_road.h"
#include "managers/scene_link.h"
#include "routes/account.h"
#include "routes/chat.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/experience.h"
#include "routes/home.h"
#include "routes/lodging.h"
#include "routes/map.h"
#include "routes/mypage.h"
#include "routes/older.h"
#include "routes/order.h"
#include "routes/pages.h"
#include "routes/review.h"
#include "routes/search.h"
#include "routes/settings.h"
#include "routes/stamp.h"
#include "routes/start.h"
#include "support/test_app.h"
#include "ui/style.h"
#include "ui/tab_bar.h"

namespace rovido {
namespace {

using namespace harness;

// The app's data folder inside folders that are not its own, each with a picture in it as bait. The kernel
// tells of everything that is opened, made or removed in them.
class Surroundings {
 public:
  // Each folder gets its bait before the watch on it is added, so the saving itself raises no
  // event. A watch covers one folder and not those below it, which is why root, home and data each
  // get their own, and mkpath comes first because a watch needs a folder that exists.
  Surroundings() {
    QDir().mkpath(dataDir());
    for (const QString& folder : {root_.path(), root_.filePath("home"), dataDir()}) {
      QImage(8, 8, QImage::Format_Mono).save(folder + "/bait.png");
      EXPECT_GE(inotify_add_watch(watch_, qPrintable(folder), IN_ALL_EVENTS), 0);
    }
  }
  // Closing the descriptor drops the three watches. The body runs before the members go, so the
  // folders are deleted when nothing watches them any more.
  ~Surroundings() { close(watch_); }

  // Two levels below the root, so that a path climbing out of the data folder by one or two steps
  // still ends in a watched folder.
  QString dataDir() const { return root_.filePath("home/data"); }
  std::string bait() const { return root_.filePath("bait.png").toStdString(); }

  // Since the last time.
  std::set<std::string> touched() const {
    // A set, since a single read of a file raises several events (opened, accessed, closed) under
    // the same name. Each call empties the queue, so what one walk touched is not told again after
    // the next.
    std::set<std::string> names;
    alignas(inotify_event) char events[4096];
    // The descriptor does not block: once the queue is empty, read returns -1 and the loop ends.
    // The buffer is aligned because events are read in place through a cast pointer.
    for (ssize_t size = 0; (size = read(watch_, events, sizeof events)) > 0;) {
      for (const char* at = events; at < events + size;) {
        // Events vary in length: a fixed head, then len bytes of name padded with nulls. For
        // "bait.png" the head is 16 bytes and the padded name 16, so the next event begins 32
        // bytes on. Stepping by the head alone would land inside the name.
        const auto& event = *reinterpret_cast<const inotify_event*>(at);
        // An event without a name concerns the watched folder itself, not something in it.
        names.insert(event.len > 0 ? event.name : "a surrounding folder");
        at += sizeof event + event.len;
      }
    }
    // The folders that the app may use in its data folder. What remains, bait.png among it, makes
    // the walk fail, so a new folder of the app's own has to be added here.
    for (const char* own : {"documents", "temporary", "caches", "sample-server"}) names.erase(own);
    return names;
  }

 private:
  // Declared before watch_, hence destroyed after it; the folder and all in it are removed with
  // this object.
  QTemporaryDir root_;
  int watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
};

// A user who takes what comes: a step that the spoiled screen does not offer is left out.
class Walker : public Driver {
 public:
  explicit Walker(const QString& dataDir) : Driver(desktop::Options{.dataDir = dataDir}) {}

  // Starts the app again and, for a member, signs in. USER_INFO is emptied first, so a guest has
  // no identity left from an earlier launch. The sign-in is answered later, through remember, and
  // the closing rest() is what gives that answer time to arrive before the first step of the walk.
  void launch(bool asMember) {
    relaunch();
    app().stores.APP_SETTING = {.visited_home = true, .visited_stamp = true};
    app().USER_INFO = {};
    const auto remember = [this](const Identity& identity) {
      app().USER_INFO = {.user_id = identity.user_id, .access_token = identity.access_token};
    };
    if (asMember) app().RVN.signin(TestApp::member, TestApp::password, {.owner = *this, .onOk = remember});
    rest();
  }

  // Whether the app can be walked on as it is. HostileServer::walk() launches afresh when this is
  // false, and open() then leaves the route out, so a trial that ended the app or brought up the
  // maintenance page does not spoil the next one.
  bool isAtWork() const {
    return !hasEnded() && !showsMaintenancePage(*this) && ui().MENU && ui().mc_nickname.size() == 0;
  }

  // Back to the first tab with only its root screen left. MENU is used without a check, so the app
  // must have got past its start; walk() asks isAtWork() before it calls this.
  void closeScreens() {
    ui().MENU->changeTab(1);
    while (ui().mc_home.size() > 1) ui().mc_home.removeScene(*ui().mc_home.top());
    rest();
  }

  // Passes at least one frame, so that what was just pressed is taken up, and then goes on while
  // the app is busy. The limit of 200 frames keeps an app that never comes to rest from holding
  // the walk for good.
  void rest() {
    for (int frames = 0; frames < 200 && (frames == 0 || busy()); ++frames) passSlowly(*this, 1ms);
  }

  // The target is a text on the screen or the name of a picture. The rest follows even when
  // nothing was found, so time passes alike for a step that is left out.
  void press(const std::string& target) {
    if (const auto found = find(target)) tap(found->bounds.center());
    rest();
  }
  // Level with the target.
  void press(const std::string& target, double x) {
    // For a control that cannot be found by name but stands in the same row as something that can:
    // the height comes from the target, the x from the caller.
    if (const auto found = find(target)) tap(Point{x, found->bounds.center().y});
    rest();
  }
  // The button wears one of two pictures, so the one that is showing is pressed. With neither in
  // view, the press of the second finds nothing and is left out.
  void pressSave() { press(sees("btn_like_a.png") ? "btn_like_a.png" : "btn_like_b.png"); }
  // Takes a message key, not the text itself: the text is looked up at the moment of the press, in
  // the words that the app uses then.
  void pressText(std::string_view key) { press(app().getMessage(key)); }

  // The first text goes into the first field, and the last into all that are left.
  void fillIn(const std::vector<std::string>& texts) {
    // With texts {"a", "b"} and three fields, the fields get a, b and b. The list must not be
    // empty. The text is set straight on the field, without focus or keys, so a step that needs
    // the focus must ask for it separately, as the Search walk does.
    size_t index = 0;
    for (auto* field : phone().widgets.visibleWidgets())
      field->text = texts[std::min(index++, texts.size() - 1)];
  }

  // The route is dropped when the app is not at work, since an earlier step of the same walk may
  // have been answered with something that ended it.
  void open(auto route) {
    if (isAtWork()) app().go(std::move(route));
    rest();
  }
  // Goes by type and id through SL, so the screen has to fetch its content by itself, unlike the
  // routes below that are handed their data.
  void openItem(ElementType type, const char* id) {
    app().SL.moveScene(type, {id});
    rest();
  }
  // Puts a new root in the tab, so that the walk does not start from whatever an earlier one left
  // there. The tab is chosen first because currentScene must be the one to clear, and chosen again
  // at the end, after mypage_is_reload is set, so that the flag is already true when the tab is
  // entered.
  void reopenTab(int number, auto root) {
    ui().MENU->changeTab(number);
    ui().currentScene->allRemoveScene();
    app().go(root);
    app().RVN.mypage_is_reload = true;
    ui().MENU->changeTab(number);
    rest();
  }

  // Down the screen and along its carousels, painting one of the stops.
  void browse(size_t pages) {
    // One page is drawn by lot for painting, so a walk paints once for each call, however many
    // pages it goes down. An alert ends the browsing early. Callers pass at least one page.
    const size_t painted = dice_.below(pages);
    for (size_t page = 0; page < pages && alert().empty(); ++page) {
      if (page == painted) paint();
      // First sideways by a screen's width, for a carousel in the middle, then down by a screen's
      // height. Negative steps go on through the content; walks use large positive ones to return
      // to the top.
      wheel(screen().center(), {-screen().w, 0});
      wheel(screen().center(), {0, -screen().h});
      rest();
    }
  }

  // Wheels the list in the middle of the screen on until the target is in view.
  bool bringIntoView(const std::string& target) {
    // Thirty turns of a sixth of the screen go down five screens at most. It wheels only
    // downwards, so a target above the present place is not looked for: fields have to be brought
    // in from top to bottom.
    for (int turn = 0; turn < 30; ++turn) {
      // The centre must lie in the upper three quarters, to be clear of what stands at the foot of
      // the screen.
      if (const auto found = find(target); found && found->bounds.center().y < screen().h * 0.75) return true;
      wheel(screen().center(), {0, -screen().h / 6});
      rest();
    }
    // At the end of a list nothing moves further, and a target may stay at, say, 0.8 of the
    // height. It is accepted there, as long as it can be seen.
    return sees(target);
  }
  // Writes as a user does, by key strokes into the focused field, and not like fillIn(). If the
  // press gave no field the focus, nothing is typed, since the keys would have no field to go to.
  void typeInto(const std::string& field, const std::string& text) {
    if (!bringIntoView(field)) return;
    press(field);
    if (!phone().widgets.focused()) return;
    type(text), submit(), rest();
  }

  // The booking form of a stay or of a day out, filled in from its top.
  void fillBookingForm() {
    // The heading tells whether the form is open at all. Without this check each field below would
    // be searched for through thirty turns of the wheel on a screen that does not have it.
    if (!sees(app().getMessage("necessary_input"))) return;
    for (const auto& [field, day] :
         {std::pair{"necessary_placeholder_checkin", "20"}, {"necessary_placeholder_checkout", "22"}}) {
      // The day is pressed by its number once the field has been opened. The 22nd comes after the
      // 20th, so the stay has a proper length; a form without one of the two fields skips it.
      if (sees(app().getMessage(field))) pressText(field), press(day);
    }
    // In the order in which they stand in the form, because bringIntoView() cannot go back up.
    for (const auto& [field, text] : {std::pair{"necessary_placeholder_leader_name", "Mina Park"},
                                      {"necessary_placeholder_leader_birth", "19950412"},
                                      {"necessary_placeholder_leader_tel", "01023456789"},
                                      {"necessary_placeholder_leader_numofpeople", "2"}}) {
      typeInto(app().getMessage(field), text);
    }
    if (bringIntoView(app().getMessage("next_step"))) pressText("next_step");
  }

  // Sign-up walks run again for each trial, and each run needs an address that is not yet taken.
  // The walks also use its first eight characters as the nickname, so these should differ as well.
  std::string newEmail() { return std::to_string(dice_.next()) + "@example.com"; }

 private:
  // Starts from a fixed value, so the same steps paint the same pages and make the same addresses
  // in each run of a test.
  Dice dice_{1};
};

// One row of the table below, and one test. The steps are a plain function pointer, so lambdas in
// the table cannot capture, and belongsToWalk() can tell some walks by comparing it. A walk that
// begins atHome goes on in the running app when it can; the asNew kinds launch it for each trial,
// as guest or as member; an unlaunched one has to launch it in its own steps.
struct Walk {
  const char* name;
  void (*steps)(Walker&);
  enum class Begins { atHome, asNewGuest, asNewMember, unlaunched } begins = Begins::atHome;
};

// Found by the test library through the type's namespace and used for the test's name, so each
// name in the table must be unique and made of letters, digits or underscores.
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

// Asks for one content and, when the answer comes, opens the pages behind it all at once, one on
// top of the other. The loop then looks at the topmost and goes back, up to four times, which is
// the number of pages that openPages can open.
void pagesBehindContent(Walker& user) {
  const auto openPages = [&user](const ContentInfo& info) {
    user.app().go(routes::TravelGeneralDetail{info});
    user.app().go(routes::GuesthouseRoomDetail{info});
    // The position is optional and read only when it is there; a spoiled answer may lack it, and
    // then one page fewer is opened.
    if (info.position) user.app().go(routes::MapNavi{info.title, *info.position});
    showPhototoon(user.app(), info.image_general, info.title);
  };
  user.app().RVN.getContentDetail({"moon-gate-house"}, {.owner = user, .onOk = openPages});
  for (int page = 0; page < 4; ++page) {
    user.rest();
    user.browse(1);
    // Goes back only while a screen lies above the root, so a short pile does not lead out of the
    // home screen.
    if (user.ui().mc_home.size() > 1) user.back();
  }
}

// The one walk whose "tracking" answers are spoiled; belongsToWalk() hides them from the other
// walks, and hides the other answers from this one.
void checkIn(Walker& user) {
  user.moveTo({37.5826, 126.9830});  // Bukchon, which earns the member a stamp the first time
  user.phone().clock.advance(5s);
  user.rest();
  user.browse(1);
  user.pressText("popup_checkin_write_review_button_label");
}

// A tour as the member's current run has it, gift due, whatever the server has made of the run by now.
void stampGift(Walker& user) {
  // Read from a literal so that each trial finds the same state: three check-ins made, a gift that
  // asks for three, and none received yet. An answer of the server could no longer have the gift
  // due after the first trial.
  const auto tour =
      StampInfo::read(Json::decode(R"({"id": "gyeongju-stamps", "target_stamp_history_id": "run-5",
      "count_checkin": 3, "is_complete": false, "is_receive_gift": false,
      "gift_info": [{"gift_id": "gyeongju-postcards", "check_in_count": 3}], "child_travels": [{}, {}, {}]})"));
  user.open(routes::StampDetail{tour});
  user.pressText("stamp_detail_gauge_press_gift_receive");
  user.pressText("receive_gift_submit");
  user.pressText("complete");
}

void stampTours(Walker& user) {
  user.openItem(ElementType::stamp, "seoul-stamps"), user.pressSave(), user.browse(2);
  user.press("btn_info_a.png"), user.browse(1), user.back();
  user.press("btn_map_a.png"), user.back();
  user.openItem(ElementType::stamp, "busan-stamps");
  user.pressText("stamp_detail_began_stamp"), user.pressText("stamp_detail_began_stamp");
}

// Where the first hits lie at 100 km, and where none lie within it: every step of the search, both endings.
void radar(Walker& user) {
  for (const Position spot : {Position{33.9575, 126.2986}, Position{37.4844, 130.9057}}) {
    user.moveTo(spot);
    user.open(routes::Radar{});
    // Second by second with a rest between, so that the answer to one step of the search is in
    // before the clock brings the next. One jump of twelve seconds would not leave room for that.
    for (int second = 0; second < 12; ++second) user.phone().clock.advance(1s), user.rest();
    user.browse(1);
    user.pressText("more"), user.browse(2);
    // The second spot starts again from the home screen, not from on top of the first search.
    user.closeScreens();
  }
}

// Fifteen upper photos, the first of each stage, and the save.
void tendencyTest(Walker& user) {
  user.open(routes::Analysis{}), user.browse(1);
  user.open(routes::AnalysisStep1{});
  // The photos are tapped by place: the middle of the width at a quarter of the height falls on
  // the upper one of each pair.
  for (int pair = 0; pair < 15; ++pair) user.tap(Point{screen().w / 2, screen().h / 4}), user.rest();
  for (const char* name : {"Hypermarket", "Duty_Free_Shop", "Department_Store"})
    user.pressText(name), user.pressText("next_step");
  user.phone().clock.advance(1s), user.rest();
  user.browse(1);
}

// Each box of the hub, from the my page afresh: a list may lead anywhere.
void savedItems(Walker& user) {
  // The steps after it may end on any screen, so each box starts from a new root in the fifth tab
  // and not from a number of backs.
  const auto openHub = [&user] {
    user.reopenTab(5, routes::Mypage{});
    user.pressText("bookmark");
  };
  openHub(), user.pressText("stamp_tour"), user.browse(2);
  openHub(), user.pressText("archive_couse"), user.browse(2);
  const auto atTheEnd = [&user](const std::string& box) {
    // Five screens further down reaches the end of the hub, where these boxes are looked for by
    // their titles.
    user.wheel(screen().center(), {0, -5 * screen().h}), user.rest(), user.press(box);
  };
  openHub(), atTheEnd("Places to stay"), user.pressText("yes");  // the alert of an empty first page
  atTheEnd("Places"), user.browse(2);
}

void stampRuns(Walker& user) {
  user.reopenTab(5, routes::Mypage{});
  user.pressText("stamp_tour");
  user.pressText("stamp_completed"), user.browse(2), user.back();
  user.pressText("stamp_ongoing"), user.browse(1);
}

// Its comments page by page, a like, a comment, the likers with a follow, and the report.
// Back, once the closing motion has ended.
void leave(Walker& user) {
  // rest() stops as soon as the app is no longer busy, so the clock is moved on by half a second
  // in between. Without it the next press could meet the screen that is still on its way out.
  user.back();
  user.phone().clock.advance(500ms);
  user.rest();
}

// The comments are found by the words they have in the sample data. If these words change there,
// the presses are silently left out and the walk covers less without failing.
void reviewDetail(Walker& user) {
  user.openItem(ElementType::review, "review-1"), user.browse(2);
  user.pressText("more"), user.browse(2);
  user.press(user.sees("btn_interest_a.png") ? "btn_interest_a.png" : "btn_interest_b.png");
  user.press("review_detail/btn_write_a.png"), user.fillIn({"Lovely"}), user.pressText("submit_comment");
  // Far up to reach the top from wherever browsing ended, then half a screen down to the comments.
  user.wheel(screen().center(), {0, 20 * screen().h}), user.wheel(screen().center(), {0, -screen().h / 2});
  user.rest();
  user.press("The stamp booklet from the"), user.pressText("tag_comment");
  user.fillIn({"Thanks"}), user.pressText("submit_comment");
  // One comment is changed to "Booked" and then removed under its new text. In a trial where it is
  // already gone, the presses on it find nothing and the walk goes on.
  user.press("Saved for our trip in May."), user.pressText("modify");
  user.fillIn({"Booked"}), user.pressText("submit_comment");
  user.phone().clock.advance(1500ms), user.rest();
  user.press("Booked"), user.pressText("delete");
  user.browse(1);
  user.wheel(screen().center(), {0, 20 * screen().h}), user.rest();
  user.press("review_detail/btn_go_a.png"), user.browse(1);
  user.press("btn_add_friend_a.png"), leave(user);
  user.wheel(screen().center(), {0, 20 * screen().h}), user.rest();
  user.press("common/btn_more_a.png"), user.pressText("yes");
}

// The path of a sample photo for answerPhoto(): picture(1) ends in /photos/avatar_1.jpg.
std::string picture(int number) {
  return desktop::resourceDir().toStdString() + "/photos/avatar_" + std::to_string(number) + ".jpg";
}

// A review with a photo, sent and then edited; a later walk finds the visit reviewed already.
void reviewWizards(Walker& user) {
  user.open(routes::WriteReview{.travel_info = {.id = {"changdeokgung"}, .title = "Changdeokgung Palace"},
                                .activate_id = {"checkin-1"}});
  user.pressText("next_step");
  // The answer of the photo picker is laid ready before the button that asks for it is pressed.
  user.phone().answerPhoto(picture(1));
  user.press("btn_photo_add_a.png"), user.pressText("take_album");
  user.pressText("next_step"), user.pressText("please_input_review");
  user.fillIn({"A garden behind the palace"}), user.press("btn_write_a.png");
  user.pressText("submit"), user.browse(1);
  user.press("common/btn_more_a.png"), user.pressText("modify");
  user.pressText("next_step"), user.pressText("next_step"), user.pressText("submit");
  user.browse(1);
  user.press("common/btn_more_a.png"), user.pressText("delete");
}

// Another user's home, its lists and its toggle, and the member's own reviews.
void people(Walker& user) {
  user.openItem(ElementType::user_home, "sora"), user.browse(2);
  // browse() has moved down the page, and the toggle stands at its top.
  user.wheel(screen().center(), {0, 20 * screen().h}), user.rest();
  user.press(user.sees("btn_follwer_b.png") ? "btn_follwer_b.png" : "btn_follwer_a.png"),
      user.pressText("yes");
  // Each list lies over the home, so leave() has to bring the home back before the next one can be
  // pressed.
  user.pressText("followers"), user.press("btn_add_friend_a.png"), leave(user);
  user.pressText("following"), user.browse(1), leave(user);
  user.pressText("checkin"), leave(user);
  user.wheel(screen().center(), {0, -20 * screen().h}), user.rest();
  user.press("btn_more_arow_a.png"), user.browse(3);
  user.open(routes::Review{{"mina"}}), user.browse(3);
}

void profilePicture(Walker& user) {
  user.reopenTab(5, routes::Mypage{});
  // The member's picture has no fixed name; it is found on the screen by the address that the app
  // builds from the user's id.
  const std::string own = user.app().RVN.userImageAddress(user.app().USER_INFO.user_id);
  user.phone().answerPhoto(picture(2));
  user.press(own), user.pressText("take_album");
  user.phone().clock.advance(1500ms), user.rest();
  // Ends by deleting the picture that the walk has put there, which also brings the answer to a
  // deletion into the walk.
  user.press(own), user.pressText("delete_pic");
}

// The history and the sheets of its sales. The sample server knows the one sale of its own; the rest is
// answered here.
void orders(Walker& user) {
  // Two sales that differ as much as they can: this one has nearly every part filled, bank
  // account, attached voucher and options included, while the next has little more than a title
  // and a single empty entry in sale_info.
  const Json ticket = Json::decode(R"({"id": "sale-4", "content_id": "pottery-class", "is_pre": "N",
      "sale_state": "4", "state_name": "Issued", "update_date": "2026-12-05", "pay_type": "vbank",
      "pg_info": {"vbank_name": "Bank", "vbank_num": "1-2-3"}, "custom_name": "", "questions": "Early",
      "comment_manager": "See you", "necessary_info": {"leader_name": "Mina"},
      "attached_image": ["http://voucher.test/voucher/1.jpg"],
      "content_info": {"id": "pottery-class", "title": "Ticketed pottery"},
      "sale_info": [{"str_main_option": "Group", "str_sub_option": "Morning", "price": 35000, "count": 2}]})");
  const Json due = Json::decode(R"({"id": "sale00000001", "is_pre": "Y", "sale_state": "1",
      "update_date": "2026-12-04", "content_info": {"title": "Pottery to pay"}, "sale_info": [{}]})");
  // Answers given by name still pass through the tamper hook, so they are recorded and spoiled
  // like those of the sample server. They are set before the screen opens, because it may ask at
  // once.
  user.network().answer("getSaleList", Json::object({{"sale_info", Json::array({ticket, due})}}));
  user.network().answer("getRefundPolicy", Json::object({{"refund_info", "Refunds until the day before"}}));
  user.network().answer("sendVoucher", Json::object({{"is_success", true}}));
  user.open(routes::SaleList{}), user.browse(1);
  user.press("Pottery to pay"), user.browse(2);
  // The sheet is opened from the same record directly, so it is walked even when the list before
  // it was spoiled.
  user.open(routes::OrderSheet{SaleInfo::read(ticket)}), user.browse(4);
  user.pressText("view_cancel_purchase_info"), user.back(), user.rest();
  user.pressText("check_voucher"), user.fillIn({"mina@example.com"}), user.pressText("send");
}

// The voucher screen: along its gallery, then an address sent from its dialog.
void voucher(Walker& user) {
  const Json ticket = Json::decode(R"({"id": "sale-4", "is_pre": "Y", "sale_state": "4"})");
  user.network().answer("sendVoucher", Json::object({{"is_success", true}}));
  user.open(routes::Voucher{SaleInfo::read(ticket)}), user.browse(3);
  user.press("btn_email_a.png");
  // The address field of the dialog is tapped by place, a little above 35 percent of the height. A
  // change of the dialog's layout has to be followed here.
  user.tap(Point{screen().centerX, screen().h * 0.35 - 10_h}), user.rest();
  user.fillIn({"mina@example.com"}), user.submit(), user.rest();
  // Pressed by the text itself and not by a message key, hence press() and not pressText().
  user.press("전송");
}

// The purchase panel: an option at each level that the list offers, then each way to buy, each through the
// booking form.
void purchase(Walker& user) {
  user.openItem(ElementType::content, "moon-gate-house");
  user.press("btn_close_c.png");  // the guide that a first visit opens
  user.pressText("label_buy");
  // Reckoned from the foot of the screen: 130, 67 and 470 up are 667, then 30 and 45 down into the
  // middle of the first row, which leaves 592 above the bottom edge. It must follow the panel's
  // layout.
  const Point firstChoice{screen().centerX, screen().h - (130_h + 67_h + 470_h) + 30_h + 45_h};
  // Goes on while a list can still be opened, three levels at most, so that a spoiled answer which
  // keeps offering another level does not hold the walk.
  for (int level = 0; level < 3 && user.sees("icon_option_arrow_b.png"); ++level) {
    user.press("icon_option_arrow_b.png");
    user.tap(firstChoice);
    user.rest();
  }
  user.pressText("btn_after_buy"), user.fillBookingForm();
  leave(user);
  user.pressText("btn_pre_buy"), user.pressText("yes"), user.fillBookingForm();
  leave(user);
}

// The older panel on its own screen: a row, the information dialog and a booking request.
void olderPanel(Walker& user) {
  // Both answers speak of the same sale, sale-9, so that the one for the order leads on to the
  // other. Its price of 12000 is that of the options chosen below: 10000 for Deck and 2000 for
  // Adult.
  user.network().answer("order", Json::decode(R"({"sale_info": {"id": "sale-9", "is_pre": "N"}})"));
  user.network().answer("getSaleDetail", Json::decode(R"({"sale_info": {"id": "sale-9", "is_pre": "N",
      "sale_state": "0", "sale_info": [{"str_main_option": "Deck", "price": 12000, "count": 1}]}})"));
  user.open(routes::SaleFrameManager::read(Json::decode(R"({"sale_option": [{"name": "Deck", "price": 10000,
      "state": true, "sub_option": [{"name": "Adult", "price": 2000, "state": true}]}], "sale_type": 2,
      "is_needs": true, "placeholder": "Names", "content_id": "boat-trip"})")));
  user.pressText("label_buy");
  // The area begins 130 and 490, so 620, above the bottom edge. Its two selectors lie 60 and 140
  // below that, and the first choice of an opened list 30, 55 and 45, so 130, below it.
  const double areaTop = screen().h - 130_h - 490_h;
  const Point firstChoice{screen().centerX, areaTop + 30_h + 55_h + 45_h};
  for (const double selector : {60_h, 140_h}) {
    user.tap(Point{screen().centerX, areaTop + selector}), user.rest();
    user.tap(firstChoice), user.rest();
  }
  user.pressText("btn_after_buy");
  user.fillIn({"Mina, 2 people"});
  user.pressText("order_required_submit");
}

// The payment road of mina's sale that waits for payment: the payment request, the page's result and the
// fresh sale, each answer spoiled in turn.
void payment(Walker& user) {
  // Plays the whole road without a browser: bill() asks for the payment, the page's form is posted
  // by hand, and the address that the page then leads to is given back to the app.
  const SaleInfo sale = SaleInfo::read(Json::decode(
      R"({"id": "sale00000001", "content_id": "pottery-class", "is_pre": "Y", "sale_state": "1"})"));
  user.open(routes::Order{sale});
  user.app().paymentRoad.bill(sale.id, {.custom_name = "Mina", .custom_tel = "010"}, {user, [] {}});
  user.rest();
  // A spoiled answer to the payment request may open no page, and then there is nothing to pay on.
  if (!user.phone().androidPage) return;
  const RequestEvent page = user.phone().browse({.method = HttpRequest::Method::POST,
                                                 .url = std::string(HeadlessPhone::sampleOrigin) + "/payment",
                                                 .body = "sale_id=" + sale.id.text + "&result=paid"});
  const std::string marker = "location.replace(\"";
  const size_t begin = page.response.find(marker);
  if (begin == std::string::npos) return;
  const size_t start = begin + marker.size();
  user.openAppUrl(page.response.substr(start, page.response.find('"', start) - start));
  user.rest();
}

// A member who left the sign-up before the name is asked for it at the next start.
void nicknameAtStart(Walker& user) {
  const std::string email = user.newEmail();
  user.open(routes::Signup{}), user.fillIn({email, TestApp::password});
  user.press("btn_agree_a.png"), user.pressText("next_step");
  // relaunch() and not launch(), which would empty USER_INFO and could sign in another member: the
  // account just made must still be the one at the start.
  user.relaunch(), user.rest();
  user.fillIn({email.substr(0, 8)}), user.pressText("submit");
}

void settings(Walker& user) {
  user.open(routes::Setting{}), user.pressText("alram");
  user.press("btn_toggle_on.png"), user.press("btn_toggle_off.png");
  user.open(routes::Setting{}), user.pressText("notice"), user.browse(2);
  user.press("btn_arrow_a.png"), user.browse(2), user.pressText("notice_link_move");
  user.open(routes::Setting{}), user.browse(1), user.pressText("faq"), user.press("btn_arrow_a.png");
}

void notifications(Walker& user) {
  user.open(routes::Alram{}), user.browse(3), user.press("icon_alram.png");
  // From the home screen, so that the push is met there and not on the list of notifications.
  user.closeScreens();
  user.push(Json::object({{"alram_type", "system"}}));
  user.rest(), user.browse(1);
}

void contact(Walker& user) {
  user.open(routes::InfoContact{}), user.fillIn({"Lost bag", "A blue bag on the bus", "mina@example.com"});
  user.pressText("submit");
  brokenAtRest(user);  // closes the alert of a refusal
  user.open(routes::Contact{}), user.fillIn({"Lost bag", "mina@example.com"});
  // The body is a drawn box, written in its own editor.
  user.tap(Point{screen().centerX, SCALE::SCENE_TITLE_HEIGHT + 230_h}), user.rest();
  user.fillIn({"A blue bag left on the bus"}), user.press("btn_write_a.png"), user.pressText("submit");
}

// The rooms read their records from the relay; what they ask the server for is the senders' pictures.
void liveChat(Walker& user) {
  // The room is opened with messages from two senders already in it, so their pictures are asked
  // for although the relay sends nothing.
  user.open(
      routes::LivechatOld{.room_info = {"lobby"}, .pre_message = {{{"sora"}, "Hello"}, {{"jun"}, "Hi"}}});
  user.press("img_profile.png");
  user.open(routes::Livechat{.content_id = {"moon-gate-house"},
                             .live_chat_info = {.channel_info = {{"moon-gate"}}}});
}

// A guest-house listing as its opener hands it over. No method of the server lists them, so the answers of
// its own methods are given here, for the walk to spoil.
void guestHouse(Walker& user) {
  const std::string photos = std::string(HeadlessPhone::sampleOrigin) + "/photos/";
  // All of these are in place before the listing opens, since the screen may ask for them straight
  // away.
  user.network().answer("isInterestEtc", Json::object({{"is_interest", false}}));
  user.network().answer("setEtcInterest", Json::decode(R"({"interest_info": {"state": true}})"));
  user.network().answer("getLiveChannel", Json::object({{"channel_url", "https://chat.example/moon"}}));
  user.network().answer(
      "getNearbyTravel",
      Json::object(
          {{"nearby_info", Json::array({Json::object({{"id", "gyeongbokgung"},
                                                      {"title", "Gyeongbokgung"},
                                                      {"image_circle_thumbnail", photos + "palace_round.png"},
                                                      {"mapy", 37.5796},
                                                      {"mapx", 126.977}})})}}));
  const Json listing = Json::decode(R"({"id": "moon-gate", "title": "Moon Gate", "addr": "Bukchon",
      "booking_tel": "02-745-1234", "mapy": 37.58, "mapx": 126.98, "time_checkin": "15:00", "time_checkout": "11:00",
      "room": {"single": {"state": true, "price": [25000]}}, "options": {"wifi": {"state": true, "notes": "Free"}}})");
  user.open(routes::EtcDetail{.id = {"moon-gate"}, .travel_etc_info = TravelEtcInfo::read(listing)});
  user.pressSave();
  user.press("LIVE Chat");
  user.browse(3);
}

// The lists handed over whole, and the details that their cards open.
void prefetchedLists(Walker& user) {
  user.open(routes::SearchCourse::read(Json::decode(R"({"course_info": [{"id": "royal-seoul",
      "title": "A Day in Royal Seoul", "type": "festival", "progress": "before", "d_day": 3}]})")));
  // The list itself needs no answer. Only the press on its card makes the app ask the server, so
  // the ids in these literals have to be ones that it knows.
  user.press("A Day in Royal Seoul"), user.browse(2);
  user.open(routes::SearchTravel::read(Json::decode(
      R"({"travel_info": [{"id": "haeundae", "title": "Haeundae Beach", "keyword": ["sea"]}]})")));
  user.press("Haeundae Beach"), user.browse(2);
  user.open(
      routes::SearchEtc::read(Json::decode(R"({"etc_info": [{"id": "moon-gate-house", "title": "Moon Gate",
      "image": {"twin": ["http://sample.test/photos/palace.jpg"]}}]})")));
  user.press("Moon Gate"), user.browse(1);
}

// The lodging catalogue.
void lodging(Walker& user) {
  user.open(routes::Accommodation{}), user.browse(2);
  user.pressText("hot_accommodation"), user.browse(2);
}

// The lists that an opener hands over with their first page, asked for here as the opener would, and then
// scrolled to their further pages.
void handedLists(Walker& user) {
  // Runs when the first page arrives, and copies the reviews into the route, which then owns them.
  // The user is held by reference and outlives each request of the walk.
  const auto openReviews = [&user](const FirstThousand<ReviewInfo>& reviews) {
    user.app().go(routes::TravelReview{.review_info = {reviews.begin(), reviews.end()},
                                       .travel_info = {.id = {"gyeongbokgung"}, .title = "Gyeongbokgung"}});
  };
  user.app().RVN.getContentReviewList(0, {"gyeongbokgung"}, {.owner = user, .onOk = openReviews});
  user.rest(), user.browse(3), user.press("btn_interest_a.png");
  user.closeScreens();
  // The route type cannot be deduced from the argument, so it is named in the calls below by
  // operator(). The flag chooses the finished or unfinished runs and has to suit the screen.
  const auto openRuns = [&user]<class Route>(bool is_complete) {
    user.app().RVN.getStampHistoryList(0, is_complete, {.owner = user, .onOk = [&user](const auto& runs) {
                                                          user.app().go(Route{{runs.begin(), runs.end()}});
                                                        }});
    user.rest(), user.browse(2);
  };
  openRuns.operator()<routes::MyStampIng>(false);
  openRuns.operator()<routes::ArchiveStampIng>(false);
  openRuns.operator()<routes::ArchiveStampEnd>(true);
  user.open(routes::AccommodationDetail{.title = "Places to stay", .sort_type = Sort::hit}), user.browse(3);
}

// The pages that count a visit, and the rooms of a listing with their photos.
void pages(Walker& user) {
  const std::string photos = std::string(HeadlessPhone::sampleOrigin) + "/photos/";
  user.open(routes::Webview{.url = "https://example.com/by-train", .title = "By train", .id = {"by-train"}});
  user.open(routes::WeblinkDetail{{.id = {"by-train"},
                                   .title = "By train",
                                   .url = "https://example.com/by-train",
                                   .image_thumbnail = photos + "palace_garden_round.png"}}),
      user.browse(1);
  // One room has a price and a note, the other only its state, so the screen also meets the fields
  // that a listing may lack.
  user.open(routes::EtcRoomDetail::read(Json::decode(R"({"data": {"id": "moon-gate", "title": "Moon Gate",
      "room": {"twin": {"state": true, "price": [40000], "etc": "Quiet"}, "single": {"state": true}},
      "image": {"twin": [")" + photos + R"(bunk_room.jpg"], "single": [")" +
                                                     photos + R"(family_room.jpg"]}}})")));
  user.browse(2);
}

using enum Walk::Begins;

// Each row becomes a test of its own. A walk that changes who is signed in, or leaves the app
// other than it found it, such as LogOut or Language, must not begin atHome: the next trial would
// go on in the same app. Those that do begin there should open their first screen themselves.
const Walk walks[] = {
    {"StartUp", [](Walker& user) { user.launch(false), user.open(routes::ChooseRegion{}), user.browse(1); },
     unlaunched},
    {"Home", [](Walker& user) { user.reopenTab(1, routes::Home{}), user.browse(10); }},
    {"Courses", [](Walker& user) { user.reopenTab(2, routes::Course{}), user.browse(3); }},
    {"Stamps", [](Walker& user) { user.reopenTab(3, routes::Stamp{}), user.browse(2); }},
    {"Experiences", [](Walker& user) { user.reopenTab(4, routes::TravelGoods{}), user.browse(3); }},
    {"Mypage",
     [](Walker& user) {
       // The five are pressed one after another without going back; one that is no longer on the
       // screen by then is left out.
       user.reopenTab(5, routes::Mypage{});
       for (const char* key : {"bookmark", "stamp_tour", "followers", "following", "checkin"})
         user.pressText(key);
       user.browse(3);
     }},
    {"Feed", [](Walker& user) { user.open(routes::Feed{}), user.browse(3); }},
    {"Content",
     [](Walker& user) {
       user.openItem(ElementType::content, "moon-gate-house"), user.back(), user.browse(8);
       user.bringIntoView(user.app().getMessage("modify_travel_info"));
       user.pressText("modify_travel_info"), user.pressText("content_closures");
       user.pressText("input_your_content"), user.fillIn({"Closed on Mondays"}),
           user.press("btn_write_a.png");
       user.pressText("send_report");
     }},
    {"PagesBehindContent", pagesBehindContent},
    {"ContentLists",
     [](Walker& user) {
       const ContentInfo place{.id = {"gyeongbokgung"}, .position = Position{37.5796, 126.9770}};
       user.open(routes::ContentNearby{place}), user.browse(2);
       user.open(routes::ContentReview{place}), user.browse(2);
     }},
    {"Collections",
     [](Walker& user) {
       user.openItem(ElementType::course, "royal-seoul"), user.browse(3);
       user.openItem(ElementType::featured, "seoul-palaces"), user.browse(3);
     }},
    {"Links",
     [](Walker& user) {
       user.openItem(ElementType::user_home, "jun");
       user.openItem(ElementType::order_sheet, "sale00000001");
       user.openItem(ElementType::weblink, "by-train");
     }},
    {"Products", [](Walker& user) { user.open(routes::TravelGoodsDetail{}), user.browse(3); }},
    {"Lodging", lodging},
    {"HandedLists", handedLists},
    {"Pages", pages},
    {"PrefetchedLists", prefetchedLists},
    {"Purchase", purchase, asNewMember},
    {"Payment", payment, asNewMember},
    {"Search",
     [](Walker& user) {
       user.open(routes::SearchEngine{});
       user.fillIn({"seoul"});
       // fillIn() gives no field the focus, and submit() needs one. Each is focused in turn, and
       // the last keeps it.
       for (auto* field : user.phone().widgets.visibleWidgets()) user.phone().widgets.focus(*field);
       if (user.phone().widgets.focused()) user.submit();
       user.rest(), user.browse(3);
       user.open(routes::SearchMore{.searchType = "travel", .searchString = "seoul"}), user.browse(2);
     }},
    {"Regions",
     [](Walker& user) {
       user.open(routes::SearchRegion{{{"jongno"}}}), user.browse(3), user.open(routes::MapLocation{}),
           user.browse(1);
     }},
    {"Radar", radar},
    {"RegionGroup",
     [](Walker& user) {
       user.open(routes::RadarMore{"Places", "travel", {Id{"busan"}}}), user.browse(3);
     }},
    {"TendencyTest", tendencyTest},
    {"SavedItems", savedItems},
    {"StampRuns", stampRuns},
    {"CheckIn", checkIn},
    {"StampTours", stampTours},
    {"StampGift", stampGift},
    {"ReviewDetail", reviewDetail},
    {"ReviewWizards", reviewWizards},
    {"People", people},
    {"ProfilePicture", profilePicture},
    {"Orders", orders},
    {"Voucher", voucher},
    {"OlderPanel", olderPanel},
    {"CheckIns",
     [](Walker& user) {
       user.open(routes::NearCheckin{}), user.browse(1);
       user.pressText("my_check_in_list"), user.browse(1);
       user.press("btn_write_review_a.png");
     }},
    {"Buttons",
     [](Walker& user) {
       // Near the right edge, in the row of that heading.
       user.press("title_right_now.png", screen().w - 50_w);
       user.open(routes::CourseDetail{{.id = {"royal-seoul"}}}), user.pressSave();
       user.open(routes::FeaturedDetail{{.id = {"markets"}}}), user.pressSave();
       user.open(routes::ContentDetail{{.id = {"haeundae"}}}), user.pressSave();
       user.press("btn_review_a.png");
     }},
    {"SignIn",
     [](Walker& user) {
       user.open(routes::FindPass{}), user.fillIn({TestApp::member}), user.pressText("complete");
       brokenAtRest(user);  // closes the alert of a refusal
       user.open(routes::Signin{}), user.fillIn({TestApp::member, TestApp::password}),
           user.pressText("log_in");
     },
     asNewGuest},
    {"SignUp",
     [](Walker& user) {
       const std::string email = user.newEmail();
       user.open(routes::Signup{}), user.fillIn({email, TestApp::password});
       user.press("btn_agree_a.png"), user.pressText("next_step");
       user.fillIn({email.substr(0, 8)}), user.pressText("submit");
     },
     asNewGuest},
    {"NicknameAtStart", nicknameAtStart, asNewGuest},
    {"SocialAccount",
     [](Walker& user) {
       user.open(routes::Signin{}), user.pressText("login_facebook"), user.press("Continue");
       user.open(routes::Leave{}), user.pressText("title_leave");
     },
     asNewGuest},
    {"Password",
     [](Walker& user) {
       // The one text goes into each field, old password and new alike, so the account keeps the
       // password with which launch() signs in for the next trial.
       user.open(routes::ChangePass{}), user.fillIn({TestApp::password}), user.pressText("complete");
     },
     asNewMember},
    {"Settings", settings},
    {"Notifications", notifications},
    {"Contact", contact},
    {"LiveChat", liveChat},
    {"GuestHouse", guestHouse},
    {"Language",
     [](Walker& user) {
       user.open(routes::SettingLanguage{}), user.press("btn_rabio_off.png"), user.pressText("yes");
     },
     asNewMember},
    {"LogOut",
     [](Walker& user) {
       user.open(routes::Setting{}), user.browse(2), user.pressText("setting_log_out"), user.pressText("yes");
     },
     asNewMember},
    {"Checkout",
     [](Walker& user) {
       user.open(routes::Order{SaleInfo::read(Json::decode(
           R"({"id": "sale-1", "content_id": "pottery-class", "is_pre": "Y", "sale_state": "1", "total_price": 1000,
           "sale_info": [{"str_main_option": "One cup", "count": 1, "price": 1000}]})"))});
       user.browse(3);
     },
     asNewMember},
};

// Made anew for each walk of the table, while the trials of one walk share its app, its data
// folder and whatever the server remembers of earlier trials.
class HostileServer : public testing::TestWithParam<Walk> {
 protected:
  // Shows `see` the answers that belong to the walk.
  void walk(const std::function<void(const std::string& name, RequestEvent&)>& see) {
    // The hook is taken away before the app is brought to its starting point, so closing screens
    // or signing in is not spoiled. An app that the last trial left unfit for work is launched as
    // a member even for a walk that begins atHome.
    const auto begins = GetParam().begins;
    user.network().tamper = {};
    user.network().clearLog();
    if (begins == atHome && user.isAtWork()) {
      user.closeScreens();
    } else if (begins != unlaunched) {
      user.launch(begins != asNewGuest);
    }
    // Called for each answer on its way to the app, which `see` may read or change. Pictures all
    // go under one name and so count as a single target, not one for each address.
    user.network().tamper = [&](const LoggedRequest& request, RequestEvent& answer) {
      if (belongsToWalk(request)) see(isPicture(answer) ? "a picture" : request.name, answer);
      return 0ms;
    };
    GetParam().steps(user);
    // Asked first because it lets the app come to rest, so that files opened late are still among
    // those that touched() reports.
    EXPECT_EQ(brokenAtRest(user), "") << user.tree();
    EXPECT_THAT(surroundings.touched(), testing::IsEmpty());
    // The hook holds `see` by reference, and that is gone once the caller has returned; it must
    // not stay behind for a later request.
    user.network().tamper = {};
  }

  // Any walk may meet the start-up and the position report, but each has its own.
  bool belongsToWalk(const LoggedRequest& request) const {
    const Walk& walk = GetParam();
    // While the intro shows, answers belong only to the walk that launches the app itself. Once
    // the intro has gone, that walk takes no more of them.
    if (user.ui().mc_home.getParam<routes::Intro>()) return walk.begins == unlaunched;
    // Only the name asked for at the start: the sign-up before it has a walk of its own.
    if (walk.steps == nicknameAtStart)
      return user.ui().mc_nickname.getParam<routes::NicknameStart>() && user.ui().LoadingLayer.state();
    // True only if both hold. A position report during the Home walk gives false, and so does a
    // content answer during the check-in.
    if (request.name == "tracking" || walk.steps == checkIn)
      return request.name == "tracking" && walk.steps == checkIn;
    // A walk that launches anew takes only the answers given while the loading layer is up, and
    // leaves out those that the screens fetch without it.
    return walk.begins == atHome || (walk.begins != unlaunched && user.ui().LoadingLayer.state());
  }

  // The order matters: the user is built on the data folder of the surroundings, so these must be
  // made before it and be destroyed after it.
  Surroundings surroundings;
  Walker user{surroundings.dataDir()};
  Watchdog watchdog;
};

TEST_P(HostileServer, CannotBreak) {
  // Setting the variable is enough, whatever it holds: HOSTILE_SEED=0 takes every way with seed 0,
  // and text that is no number also reads as 0. Without it the seed is 0 as well, but only every
  // fifth way is taken.
  const bool isThorough = qEnvironmentVariableIsSet("HOSTILE_SEED");
  const uint64_t seed = qEnvironmentVariableIntValue("HOSTILE_SEED");
  watchdog.watch("the walk that spoils nothing");
  std::map<std::string, RequestEvent> answers;
  // The first walk spoils nothing and keeps the first answer of each name as the good one, from
  // which the ways of spoiling are then made.
  walk([&](const std::string& name, const RequestEvent& answer) { answers.try_emplace(name, answer); });
  // With nothing recorded the loops below would not run, and the test would pass without a single
  // trial.
  ASSERT_FALSE(answers.empty());

  // Home has 4 letters, so its first way makes 5 and is taken; Stamps has 6 and takes its fourth,
  // at 10. The count runs on from one target to the next and does not start over.
  size_t turn = std::string_view(GetParam().name).size();  // so that the walks take different ones
  for (const auto& [target, good] : answers) {
    printLine("Spoiling " + target);
    for (const Spoiling& spoiling : spoilingsOf(good, {.seed = seed, .bait = surroundings.bait()})) {
      if (++turn % 5 != 0 && !isThorough) continue;
      // Names the answer, the way and the seed, which is what it takes to run a failed trial
      // again.
      const std::string trial = target + ": " + spoiling.name + ", seed " + std::to_string(seed);
      SCOPED_TRACE(trial);
      watchdog.watch(trial);
      // A picture kept from the trial before would be shown without being asked for, and there
      // would be no answer to spoil.
      if (isPicture(good)) user.app().images.clearTempDir();
      // Counts only answers of the target: the first 2 are spoiled, or the first 30 for pictures,
      // and later ones pass as they are.
      int spoiled = 0;
      walk([&](const std::string& name, RequestEvent& answer) {
        // A spoiled list can ask for a thousand more answers of a kind.
        if (name != target || ++spoiled > (isPicture(good) ? 30 : 2)) return;
        if (name == "tracking") answer = good;  // the server checks in only once
        spoiling.apply(answer);
      });
      // Stops at the first trial that fails, since the next ones would go on in an app that is
      // already broken and report its faults as their own.
      if (HasFailure()) return;
    }
  }
}

// The prefix is empty, so a test is called HostileServer.CannotBreak/Home, and a single walk can
// be picked by its name.
INSTANTIATE_TEST_SUITE_P(, HostileServer, testing::ValuesIn(walks), testing::PrintToStringParamName());

}  // namespace
}  // namespace rovido
