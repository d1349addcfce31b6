// Reviews: reading them, liking, reporting and deleting them, and the two uploads that write them.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

// countPhotos refuses more than this before any list is sized by the number that the call gives.
constexpr std::size_t mostPhotos = 6;

// Needs call.user. Another user's check-in gets the same refusal as an unknown id, so the answer
// does not tell the two apart.
const CheckIn& ownCheckIn(Call& call, const char* field) {
  const CheckIn* checkIn = findBy(call.store.checkIns, &CheckIn::id, call[field]);
  if (checkIn && checkIn->user == call.user->id) return *checkIn;
  throw Refusal{
      "찾을 수 없는 체크인입니다.|This check-in could not be "
      "found.|チェックインが見つかりません。|找不到该签到。"};
}

// Relies on the store keeping the newest review first, as uploadReview inserts it. An id that
// matches no review leaves the feed empty, while an empty one or "0" starts at the top.
Json getFeed(Call& call) {
  const std::string& last = call["last_review_id"];
  bool isPastLast = last.empty() || last == "0";
  std::vector<const Review*> older;
  for (const Review& review : call.store.reviews) {
    if (isPastLast) older.push_back(&review);
    // Set after the push, so the named review is not sent twice: with reviews 9, 8, 7 and a last
    // id of 8, only 7 is taken.
    isPastLast |= review.id == last;
  }
  return {{"feed_info", recordsOf(call, slice(older, 0, call.count("page_size", pageSize)))}};
}

Json getReviewDetail(Call& call) { return {{"review_info", recordOf(call, namedReview(call))}}; }

Json getContentReviewList(Call& call) {
  return {{"review_info", pageOf(call, allBy(call.store.reviews, &Review::content, call["content_id"]))}};
}

Json getReviewList(Call& call) {
  const User& writer = call.otherUser("target_user_id");
  return {{"review_info", pageOf(call, allBy(call.store.reviews, &Review::user, writer.id))}};
}

Json isInterestReview(Call& call) {
  // Without a user the answer is false before the review is even looked up.
  return {{"is_interest", call.user && contains(namedReview(call).likedBy, call.user->id)}};
}

Json setReviewInterest(Call& call) {
  Review& review = namedReview(call);
  const bool wanted = call["state"] == "Y";
  // Must run before the list changes. Sending "Y" again for a review that is already liked
  // notifies nobody.
  if (wanted && !contains(review.likedBy, call.user->id)) {
    notify(call, review.user, AlramKind::like, "review", review.id);
  }
  // Erasing first keeps each user in the list once. A repeated like moves the user to the front,
  // and any state other than "Y" ends as not liked.
  std::erase(review.likedBy, call.user->id);
  if (wanted) review.likedBy.insert(review.likedBy.begin(), call.user->id);
  call.store.save();
  return {{"interest_info", {{"state", wanted}, {"count", review.likedBy.size()}}}};
}

// The latest likers first; those after `last_interest_id` when it names one of them.
Json getReviewInterestList(Call& call) {
  const Review& review = namedReview(call);
  // An empty or unknown id is not found, and the list then starts from the latest liker.
  const auto last = std::ranges::find(review.likedBy, call["last_interest_id"]);
  auto next = last == review.likedBy.end() ? review.likedBy.begin() : last + 1;
  std::vector<const User*> likers;
  for (; next != review.likedBy.end(); ++next) {
    // Ids for which the store has no user are left out.
    if (const User* liker = call.store.user(*next)) likers.push_back(liker);
  }
  return {{"interest_info", recordsOf(call, likers)}};
}

// Kept for whoever reads the reports; each user reports a review once.
Json reviewReport(Call& call) {
  Review& review = namedReview(call);
  if (!contains(review.reportedBy, call.user->id)) review.reportedBy.push_back(call.user->id);
  call.store.save();
  return Json::object();
}

// Its comments, likes, photos and the notifications that lead to it go with it.
Json deleteReview(Call& call) {
  // A copy, not a reference: erasing shifts the reviews in the store, and the id is still needed
  // for the notifications.
  const std::string id = ownRecord(call, namedReview(call)).id;
  std::erase_if(call.store.reviews, [&id](const Review& review) { return review.id == id; });
  // Notifications point at a review by id alone, so the element type is compared as well; a sale's
  // notification also keeps an id in `target`.
  std::erase_if(call.store.alrams,
                [&id](const Alram& alram) { return alram.elementType == "review" && alram.target == id; });
  call.store.save();
  return Json::object();
}

Json isReviewWrite(Call& call) {
  return {{"is_review_write", call.store.isReviewed(ownCheckIn(call, "activate_id"))}};
}

// The parts are numbered from 1: index 0 is "review_upload_1".
std::string photoPart(std::size_t index) { return "review_upload_" + std::to_string(index + 1); }

// Takes score, text and photos from the upload. `kept` has an entry for each photo: the path of one that the
// review already has, or nothing for one that the upload brings.
void write(Call& call, Review& review, Ids kept) {
  // Everything that can refuse comes before the review is changed, because modifyReview passes the
  // stored record itself.
  const std::size_t score = call.count("rating_score");
  if (score < 1 || score > 5) {
    throw Refusal{"별점을 선택해 주세요.|Please give one to five stars.|評価を選んでください。|请选择评分。"};
  }
  // Checks every new photo before the first is stored, so that a bad third photo does not leave
  // the first two behind as uploads without a review. The result of jpegPart is not needed here.
  for (std::size_t index = 0; index < kept.size(); ++index) {
    if (kept[index].empty()) jpegPart(call, photoPart(index));
  }

  for (std::size_t index = 0; index < kept.size(); ++index) {
    if (kept[index].empty()) kept[index] = call.store.addUpload(call[photoPart(index)]);
  }
  // Replaces the whole list, so a photo missing from `kept` is no longer part of the review.
  review.photos = std::move(kept);
  review.score = static_cast<int>(score);
  review.text = call["content"];
}

// Also fixes how many entries `kept` has, and with it which numbered parts are looked for.
std::size_t countPhotos(const Call& call) {
  if (call.count("cnt_image") <= mostPhotos) return call.count("cnt_image");
  throw Refusal{
      "사진은 6장까지 올릴 수 있습니다.|A review takes up to 6 "
      "photos.|写真は6枚までです。|最多可上传6张照片。"};
}

// An address is matched by its path alone: the server's port changes from one run to the next.
Ids keptPhotos(const Call& call, const Review& review) {
  // Text that is not JSON gives a discarded value instead of an exception. It is no array, so
  // every entry stays empty and each photo is expected in the upload.
  const Json entries = Json::parse(call["upload_index"], nullptr, false);
  Ids kept(countPhotos(call));
  // The two lengths may differ: with three photos and two entries, the third stays empty.
  for (std::size_t index = 0; entries.is_array() && index < std::min(kept.size(), entries.size()); ++index) {
    if (!entries[index].is_string()) continue;
    for (const std::string& path : review.photos) {
      // The path is copied from the review, not from the call, so an entry can only keep a photo
      // that this review already has.
      if (entries[index].get<std::string>().ends_with(path)) kept[index] = path;
    }
  }
  return kept;
}

Json uploadReview(Call& call) {
  Review review{.user = call.user->id, .content = call.item("content", "travel_id").id, .time = call.now};
  // A review may come without a check-in, which the call says with an empty field or the text
  // "false".
  if (!call["active_id"].empty() && call["active_id"] != "false") {
    const CheckIn& visit = ownCheckIn(call, "active_id");
    // A check-in carries one review at most, and only of the content where it was made.
    if (visit.content != review.content || call.store.isReviewed(visit)) {
      throw Refusal{
          "이 체크인으로는 리뷰를 쓸 수 없습니다.|This check-in cannot take this review.|"
          "このチェックインではレビューを書けません。|无法使用该签到发表点评。"};
    }
    review.checkIn = visit.id;
  }
  // All entries are empty, since a new review has no photos to keep.
  write(call, review, Ids(countPhotos(call)));
  review.id = call.store.newId("review");
  // At the front, because getFeed depends on that order.
  call.store.reviews.insert(call.store.reviews.begin(), review);
  call.store.save();
  return {{"upload_info", {{"id", review.id}}}};
}

Json modifyReview(Call& call) {
  Review& review = namedReview(call);
  // Comes before write, which changes the stored review in place.
  if (review.user != call.user->id) {
    throw Refusal{
        "내 리뷰만 수정할 수 있습니다.|Only its writer can change a review.|"
        "自分のレビューのみ編集できます。|只能修改自己的点评。"};
  }
  // keptPhotos returns copies of the paths, so write can replace the list they came from. Likes,
  // time and check-in stay as they were.
  write(call, review, keptPhotos(call, review));
  call.store.save();
  return {{"upload_info", {{"id", review.id}}}};
}

}  // namespace

// Returns the stored review itself: changes to it last once the store is saved, and the reference
// must not be used after reviews are added or removed.
Review& namedReview(Call& call) {
  if (Review* review = call.store.review(call["review_id"])) return *review;
  throw Refusal{
      "찾을 수 없는 리뷰입니다.|This review could not be found.|レビューが見つかりません。|找不到该点评。"};
}

// A visitor may have no user. setReviewInterest, reviewReport, isReviewWrite and the two uploads
// use call.user without testing it, so they need an access that guarantees one.
Methods reviewMethods() {
  return {{"getFeed", Access::visitor, getFeed},
          {"getReviewDetail", Access::visitor, getReviewDetail},
          {"getContentReviewList", Access::visitor, getContentReviewList},
          {"getReviewList", Access::visitor, getReviewList},
          {"isInterestReview", Access::visitor, isInterestReview},
          {"setReviewInterest", Access::member, setReviewInterest},
          {"getReviewInterestList", Access::visitor, getReviewInterestList},
          {"reviewReport", Access::user, reviewReport},
          {"deleteReview", Access::member, deleteReview},
          {"isReviewWrite", Access::user, isReviewWrite},
          {"uploadReview", Access::upload, uploadReview},
          {"modifyReview", Access::upload, modifyReview}};
}

}  // namespace rovido::sample
