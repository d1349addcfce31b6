/*
 * Builds the JSON records that the methods send, from catalogue items and the store's reviews,
 * comments, check-ins, users and runs. An item's record starts from a common head, gets the part
 * that its kind calls for, and ends with the catalogue's own extra fields, which win over computed
 * ones. Texts and addresses pass through the query, so the same item reads differently by language
 * and origin. The functions at the end decide how far a run of a stamp tour has come; both the
 * tour's record and the permission to start one rest on them. Nothing here changes the store.
 */
#include "sample-server/records.h"

namespace rovido::sample {
namespace {

constexpr std::time_t hour = 3600;
constexpr std::time_t day = 24 * hour;
constexpr std::size_t reviewsInCarousel = 5;

// Cards that print white text over their picture get its darkened form.
constexpr auto plain = ".jpg";
constexpr auto shaded = "_shade.jpg";
constexpr auto circular = "_round.png";

// The form is a whole file ending: a first photo "a" gives origin + "/photos/a_shade.jpg" for the
// shaded one. An item without photos gives an empty text, not an address.
std::string cover(const Query& query, const Item& item, const char* form) {
  return item.photos.empty() ? "" : query.origin + "/photos/" + item.photos.front() + form;
}

Json photosOf(const Query& query, const Item& item) {
  Json addresses = Json::array();
  for (const std::string& name : item.photos) addresses.push_back(query.origin + "/photos/" + name + plain);
  return addresses;
}

// The language is chosen first, so each language may hold its own address or mark. Only the first
// {lang} is replaced.
std::string expandText(const Query& query, std::string_view written) {
  std::string text = query.say(written);
  constexpr std::string_view mark = "{lang}";
  if (const auto at = text.find(mark); at != std::string::npos) {
    text.replace(at, mark.size(), keyOf(query.language));
  }
  // This test must precede the one for "@" alone, which would match as well. "@/a/b" becomes
  // origin + "/a/b", while "@a" becomes origin + "/photos/a.jpg".
  if (text.starts_with("@/")) return query.origin + text.substr(1);
  if (text.starts_with("@")) return query.origin + "/photos/" + text.substr(1) + plain;
  return text;
}

// startsIn counts days from now and is negative once the season has begun. With 5 days, -4 gives 1
// and is still "ing", -5 gives 0 and is "end". d_day stays at 0 from the first day on.
Json countdown(Season season) {
  const char* progress = season.startsIn > 0 ? "before" : season.startsIn + season.days > 0 ? "ing" : "end";
  return {{"progress", progress}, {"d_day", std::max(season.startsIn, 0)}};
}

// The catalogue's starting figure plus one for each user who has the item saved. It is counted
// afresh on each call, so there is no counter to keep in step when a user saves or drops an item.
int countLikes(const Store& store, const Item& item) {
  const auto hasSaved = [&item](const User& user) { return contains(user.saved, item.id); };
  return item.likes + static_cast<int>(std::ranges::count_if(store.users, hasSaved));
}

void addContent(Json& record, const Call& call, const Item& content) {
  const auto reviews = allBy(call.store.reviews, &Review::content, content.id);
  const Items courses = content.parentsOf(Kind::course);
  const Items tours = content.parentsOf(Kind::stamp);
  record["category_main"] = nameOf(content.kind);
  record["addr"] = call.say(content.address);
  record["overview"] = call.say(content.overview);
  record["origin"] =
      call.say("글: 로비도 편집부|Written by the Rovido editors|文：Rovido編集部|撰文：Rovido编辑部");
  record["mapy"] = content.position.lat;
  record["mapx"] = content.position.lon;
  record["image_main_thumbnail"] = cover(call, content, shaded);  // every kind of card writes over it
  record["image_thumbnail"] = cover(call, content, plain);
  record["image_circle_thumbnail"] = cover(call, content, circular);
  record["image_general"] = photosOf(call, content);
  record["count_interest"] = countLikes(call.store, content);
  // Counts all the reviews, while the ids below stop at reviewsInCarousel.
  record["count_review"] = reviews.size();
  record["reviews"] = idsOf(slice(reviews, 0, reviewsInCarousel));
  record["count_relation_course"] = courses.size();
  // Courses and tours go in as ids only. A course's record holds the full records of its children,
  // so a full course here would lead back to this content without end.
  record["relation_course_ids"] = idsOf(courses);
  record["isInStamp"] = !tours.empty();
  record["count_stamp"] = tours.size();
  record["relation_stamp_ids"] = idsOf(tours);
  record["is_sale"] = content.price > 0;
  if (content.price > 0) {
    record["origin_price"] = content.price;
    // The terms bring the sale options with them, so the price can be written into the options
    // only after this update. A kind that has priced content needs an entry in "terms", or at()
    // throws.
    record.update(expand(call, catalogue().section("terms").at(nameOf(content.kind))));
    for (Json& option : record["sale_option"]) option["price"] = content.price;
  }
  if (const auto season = content.season) {
    const std::time_t start = call.now + season->startsIn * day;
    // The first day counts as one of the days, hence the minus one: 3 days from the 10th run to
    // the 12th. The dates move along with the clock, since startsIn is relative to now.
    record["avail_date"] = dateOf(start) + " ~ " + dateOf(start + (season->days - 1) * day);
    record["operation_time"] = record["avail_date"];
    record["d_day"] = countdown(*season);
  }
}

void addCourse(Json& record, const Call& call, const Item& course) {
  record["type"] = course.type;
  record["image_main_thumbnail"] = cover(call, course, plain);
  record["image_general"] = photosOf(call, course);
  record["child_travels"] = recordsOf(call, course.children);
  // Puts progress and d_day straight into the record, whereas a content's record nests both under
  // "d_day".
  if (course.season) record.update(countdown(*course.season));
}

// Tells of the run given, the user's latest one of the tour, or of none.
void addStampTour(Json& record, const Call& call, const Item& tour, const Run* run) {
  // A stamp tour must have a season: value() throws without one.
  const Season season = tour.season.value();
  const bool isOver = run && isComplete(*run);
  record["mapy"] = tour.position.lat;
  record["mapx"] = tour.position.lon;
  record["end_date"] = dateOf(call.now + (season.startsIn + season.days - 1) * day);
  record["info_overview"] = call.say(tour.overview);
  record["info_image"] = photosOf(call, tour);
  record["is_infoWebview"] = false;
  record["gift_info"] = Json::array();
  for (const GiftTier& tier : tour.gifts) {
    record["gift_info"].push_back({{"gift_id", tier.gift}, {"check_in_count", tier.stamps}});
  }
  record["is_can_start"] = !whyNotStart(call.store, call.userId(), tour);
  record["is_complete"] = isOver;
  // Also true for a finished run that no gift tier rewards, as nothing is left to ask for. An
  // unfinished run gives true only once its gift has been asked for.
  record["is_receive_gift"] = run && (!run->gift.empty() || (isOver && !isGiftDue(*run)));
  record["count_checkin"] = run ? run->stamped.size() : 0;
  // Without a run the key is left out, not sent empty; the run's id below is likewise left out
  // when the run is no longer current.
  if (run) record["user_progress"] = isOver ? "complete" : "in_progress";
  if (run && isCurrent(*run)) record["target_stamp_history_id"] = run->id;
  record["child_travels"] = Json::array();
  for (const Item* child : tour.children) {
    Json member{{"id", child->id},
                {"title", call.say(child->title)},
                {"image_thumbnail", cover(call, *child, plain)},
                {"lat", child->position.lat},
                {"lon", child->position.lon},
                {"is_checkin", run && contains(run->stamped, child->id)}};
    if (tour.hasOwnStamp) member["image_stamp"] = call.origin + "/photos/stamp.png";
    record["child_travels"].push_back(std::move(member));
  }
}

Json headOf(const Call& call, const Item& item) {
  Json record{{"id", item.id},
              {"title", call.say(item.title)},
              {"title_sub", call.say(item.subtitle)},
              {"image_thumbnail", cover(call, item, shaded)},
              {"keyword", expand(call, item.keywords)}};
  if (item.isContent()) record["type"] = item.type;
  return record;
}

// A writer who has left is shown without a name.
Json userOf(const Call& call, const std::string& userId) {
  const User* user = call.store.user(userId);
  return user ? recordOf(call, *user) : Json{{"user_id", userId}, {"nickname", ""}, {"is_friends", false}};
}

}  // namespace

// Walks the whole tree and rewrites its strings; keys, numbers, booleans and nulls stay as they
// are.
Json expand(const Query& query, const Json& written) {
  if (written.is_string()) return expandText(query, written.get_ref<const std::string&>());
  if (written.is_primitive()) return written;
  // Starting from the same type keeps an empty array an array and an empty object an object.
  Json expanded(written.type());
  for (auto member = written.begin(); member != written.end(); ++member) {
    (written.is_object() ? expanded[member.key()] : expanded.emplace_back()) = expand(query, *member);
  }
  return expanded;
}

// The calendar day in Korea, whatever the server's time zone: nine hours are added and the result
// is read as UTC. 15:00 UTC therefore already gives the next day.
std::string dateOf(std::time_t time) {
  const std::time_t inKorea = time + 9 * hour;
  std::tm parts{};
  gmtime_r(&inKorea, &parts);
  char text[32];
  return {text, std::strftime(text, sizeof text, "%Y.%m.%d", &parts)};
}

Json recordOf(const Call& call, const Item& item) {
  Json record = headOf(call, item);
  switch (item.kind) {
    case Kind::travel:
    case Kind::experience:
    case Kind::accommodation: addContent(record, call, item); break;
    case Kind::course: addCourse(record, call, item); break;
    case Kind::stamp: addStampTour(record, call, item, call.store.runOf(call.userId(), item.id)); break;
    case Kind::featured: record["child_content"] = recordsOf(call, item.children); break;
    case Kind::weblink: record["url"] = expandText(call, "@/weblink/" + item.id + "/{lang}"); break;
  }
  // Must come last, so that a field written in the catalogue replaces the computed one of the same
  // name.
  if (item.fields) record.update(expand(call, *item.fields));
  return record;
}

// For a run chosen by the caller, which may be older than the latest one that the overload above
// looks up.
Json recordOf(const Call& call, const Item& tour, const Run& run) {
  Json record = headOf(call, tour);
  addStampTour(record, call, tour, &run);
  if (tour.fields) record.update(expand(call, *tour.fields));
  return record;
}

Json listingOf(const Query& query, const Json& guestHouse) {
  Json record = expand(query, guestHouse);
  record.erase("channel");
  // Splits the keywords as the catalogue writes them, not the expanded text, because each word is
  // a key of "keywords". A word missing there makes at() throw; doubled blanks give empty pieces,
  // which are skipped.
  if (guestHouse.contains("keyword")) {
    record["keyword"] = Json::array();
    for (const std::string_view word : split(guestHouse["keyword"].get_ref<const std::string&>(), " ")) {
      if (!word.empty())
        record["keyword"].push_back(
            query.say(catalogue().section("keywords").at(std::string(word)).get_ref<const std::string&>()));
    }
  }
  return record;
}

Json elementOf(const Call& call, const Item& item) {
  // A featured item takes only the head, so its children go in as ids, not full records, and its
  // extra catalogue fields are left out.
  Json element = item.kind == Kind::featured ? headOf(call, item) : recordOf(call, item);
  if (item.kind == Kind::featured) element["child_content"] = idsOf(item.children);
  element["element_type"] = item.elementType();
  return element;
}

Json recordOf(const Call& call, const Review& review) {
  Json record{{"id", review.id},
              {"user_id", review.user},
              {"user_info", userOf(call, review.user)},
              {"travel_id", review.content},
              {"activate_id", review.checkIn.empty() ? Json(false) : Json(review.checkIn)},
              {"rating_score", review.score},
              {"contents", review.text},
              {"reg_date", dateOf(review.time)},
              {"image_review", Json::array()},
              {"count_interest", review.likedBy.size()},
              {"count_comment", review.comments.size()},
              {"comment_info", recordsOf(call, slice(newestFirst(review), 0, commentPageSize))}};
  // The reviewed content has to be in the catalogue, as the result of find is used directly.
  record["content_info"] = recordOf(call, *catalogue().find(review.content));
  for (const std::string& path : review.photos) record["image_review"].push_back(call.origin + path);
  return record;
}

Json recordOf(const Call& call, const Comment& comment) {
  Json tags = Json::array();
  for (const std::string& id : comment.tags) {
    const Json user = userOf(call, id);
    tags.push_back({{"user_id", id}, {"nickname", user["nickname"]}});
  }
  return {{"id", comment.id},
          {"user_id", comment.user},
          {"nickname", userOf(call, comment.user)["nickname"]},
          {"comment", comment.text},
          {"write_date", dateOf(comment.time)},
          {"tag", std::move(tags)}};
}

// The number after the last dash: "a-7-12" gives 12. An id without a dash gives none.
std::optional<long> commentNumber(std::string_view id) {
  const std::size_t dash = id.rfind('-');
  return dash == std::string_view::npos ? std::nullopt : parseNumber<long>(id.substr(dash + 1));
}

// Sorted by number, since as text "-9" would come after "-10". Ids without a readable number count
// as 0, and equal ones keep their stored order. The pointers lead into the review's own comments
// and hold only while that list is unchanged.
std::vector<const Comment*> newestFirst(const Review& review) {
  std::vector<const Comment*> comments;
  for (const Comment& comment : review.comments) comments.push_back(&comment);
  std::ranges::stable_sort(comments, std::greater(),
                           [](const Comment* comment) { return commentNumber(comment->id).value_or(0); });
  return comments;
}

Json recordOf(const Call& call, const CheckIn& checkIn) {
  return {{"id", checkIn.id},
          {"tour_id", checkIn.content},
          {"content_info", recordOf(call, *catalogue().find(checkIn.content))},
          {"reg_date", dateOf(checkIn.time)},
          {"is_review_write", call.store.isReviewed(checkIn)}};
}

// is_friends goes one way: it says that the caller follows this user. It is false when the call
// has no user.
Json recordOf(const Call& call, const User& user) {
  return {{"user_id", user.id},
          {"nickname", user.nickname},
          {"is_friends", call.user && contains(call.user->following, user.id)}};
}

// Likes and views weigh the same: 3 likes and 10 views come before 12 likes and no views. Ties
// keep the order they came in.
Items byPopularity(const Store& store, Items items) {
  std::ranges::stable_sort(items, std::greater(), [&store](const Item* item) {
    const auto views = store.views.find(item->id);
    return countLikes(store, *item) + (views == store.views.end() ? 0 : views->second);
  });
  return items;
}

// Compares places, not counts. A tour without places would count as complete at once, which is why
// whyNotStart turns it away first. A run whose tour has left the catalogue is never complete.
bool isComplete(const Run& run) {
  const Item* tour = catalogue().find(run.tour);
  return tour && std::ranges::all_of(tour->children,
                                     [&run](const Item* child) { return contains(run.stamped, child->id); });
}

// The highest tier within the stamps, in whatever order the tiers are listed: with tiers at 3, 5
// and 8, 6 stamps give the one at 5. Null when none is reached.
const GiftTier* reachedTier(const Item& tour, std::size_t stamps) {
  const GiftTier* reached = nullptr;
  for (const GiftTier& tier : tour.gifts) {
    // The test for more than 0 comes before the cast, which would turn a negative number into a
    // huge one.
    if (tier.stamps > 0 && static_cast<std::size_t>(tier.stamps) <= stamps &&
        (!reached || tier.stamps > reached->stamps)) {
      reached = &tier;
    }
  }
  return reached;
}

// Can hold before the run is complete, as soon as the lowest tier is reached, and ends once a gift
// is noted in the run.
bool isGiftDue(const Run& run) {
  const Item* tour = catalogue().find(run.tour);
  return run.gift.empty() && tour && reachedTier(*tour, run.stamped.size());
}

// A finished run stays current until its gift has been asked for.
bool isCurrent(const Run& run) { return !isComplete(run) || isGiftDue(run); }

// No value means that the tour may be started; otherwise the text is the refusal to show, in four
// languages. Only the user's latest run of the tour is looked at.
std::optional<std::string_view> whyNotStart(Store& store, std::string_view user, const Item& tour) {
  if (tour.children.empty()) {
    return "아직 스탬프를 찍을 곳이 없습니다.|This tour has no places yet.|"
           "まだスタンプを押す場所がありません。|该集章之旅还没有地点。";
  }
  const Run* last = store.runOf(user, tour.id);
  if (!last) return std::nullopt;
  if (!isComplete(*last)) {
    return "이미 진행 중인 스탬프 투어입니다.|This tour is already under way.|"
           "すでに進行中のスタンプツアーです。|该集章之旅正在进行中。";
  }
  // A new run would become the latest one, and the tour's record would then no longer tell of the
  // gift still owed.
  if (isGiftDue(*last)) {
    return "먼저 지난 투어의 선물을 신청해 주세요.|Ask for the gift of your last run first.|"
           "先に前回のギフトを申し込んでください。|请先申请上次的礼品。";
  }
  if (!tour.canRepeat) {
    return "이 스탬프 투어는 한 번만 할 수 있습니다.|This tour can be done only once.|"
           "このスタンプツアーは一度だけ参加できます。|该集章之旅只能参加一次。";
  }
  return std::nullopt;
}

}  // namespace rovido::sample
