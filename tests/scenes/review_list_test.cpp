// A user's reviews, page by page, and a content item's reviews, handed over whole.
#include "routes/review.h"
#include "support/blank_screen.h"
#include "support/paged_list_steps.h"

namespace rovido {
namespace {

using testing::Contains;

constexpr auto page = "getReviewList";

// `changes` replace members or add them.
Json review(int id, const std::string& title, const Json::Members& changes = {}) {
  // The defaults make a complete record whose user id, nickname and title can be told apart by id:
  // review 4 comes from "writer-4", shown as "Writer 4".
  Json::Members members{{"id", id},
                        {"user_id", "writer-" + std::to_string(id)},
                        {"user_info", Json::object({{"nickname", "Writer " + std::to_string(id)}})},
                        {"content_info", Json::object({{"title", title}})},
                        {"rating_score", 4}};
  for (const auto& change : changes) {
    // The old member goes before the new one is added, so no name stands twice in the object. A
    // change of "user_info" replaces the default one, while "activate_id", which has no default,
    // is simply appended.
    std::erase_if(members, [&](const auto& member) { return member.first == change.first; });
    members.push_back(change);
  }
  return Json::object(members);
}

// Ids run from `first` upwards without a gap, so pageOf(4, 2) holds "Review 4" and "Review 5".
Json pageOf(int first, int count) {
  std::vector<Json> records;
  for (int id = first; id < first + count; ++id)
    records.push_back(review(id, "Review " + std::to_string(id)));
  return Json::object({{"review_info", Json::array(records)}});
}

class ReviewLists : public testing::Test, public TestApp {
 protected:
  ReviewLists() {
    standInFor<routes::ReviewDetail>(*this);
    launch();
    network().clearLog();
  }
};

TEST_F(ReviewLists, AUsersListAsksForTheRowsItHasAndNeverTwiceAtOnce) {
  network().answer(page, pageOf(1, 3));
  // Holding the answer keeps the request open until release(), which lets the test look at the
  // screen while the page is still on its way.
  network().hold(page);
  open(routes::Review{Id("mina")});
  EXPECT_EQ(network().count(page), 1);
  EXPECT_EQ(network().last(page)["lastIndex"], "0");
  EXPECT_EQ(network().last(page)["target_user_id"], "mina");
  // The first page loads without the loading overlay, unlike the later pages, which do show it
  // while they are awaited.
  EXPECT_FALSE(isLoading());
  EXPECT_TRUE(sees(message("my_reviews")));

  // The first page is on its way: reaching the end asks for nothing more.
  pullAtTheEnd(*this);
  EXPECT_EQ(network().count(page), 1);
  network().release(page);
  rest();
  EXPECT_TRUE(sees("Review 1"));

  network().answer(page, Json::object({{"review_info", Json::array({})}}));
  network().hold(page);
  pullAtTheEnd(*this);
  EXPECT_EQ(network().count(page), 2);
  // `lastIndex` is the number of rows already in the list: three after pageOf(1, 3).
  EXPECT_EQ(network().last(page)["lastIndex"], "3");
  EXPECT_TRUE(isLoading());
  pullAtTheEnd(*this);
  // The second pull came while page two was still held, so the count stays at two.
  EXPECT_EQ(network().count(page), 2);
  network().release(page);
  rest();
  EXPECT_FALSE(isLoading());

  // An empty page is no end: the next pull asks again from the same row.
  network().answer(page, pageOf(4, 2));
  pullAtTheEnd(*this);
  EXPECT_EQ(network().count(page), 3);
  EXPECT_EQ(network().last(page)["lastIndex"], "3");
  pullAtTheEnd(*this);
  // The two rows of pageOf(4, 2) joined the three before them, so the next request starts from 5.
  EXPECT_EQ(network().last(page)["lastIndex"], "5");
  EXPECT_TRUE(sees("Review 5"));
  EXPECT_FALSE(sees("menu/btn_travel_a.png"));

  network().answer("getReviewDetail", Json::object({{"review_info", review(5, "Review 5")}}));
  press("Review 5");
  EXPECT_EQ(topScreen(), "scenes.sc_review_detail");
  EXPECT_EQ(network().last("getReviewDetail")["review_id"], "5");
}

TEST_F(ReviewLists, AnotherUsersListHasTheSameTitleAndAnEmptyOneSaysNothing) {
  network().answer(page, Json::object({{"review_info", Json::array({})}}));
  open(routes::Review{Id("jun")});
  // The title is the same for every user, so the request is what tells the two lists apart.
  EXPECT_EQ(network().last(page)["target_user_id"], "jun");
  EXPECT_TRUE(sees(message("my_reviews")));
  EXPECT_FALSE(sees(message("not_result_search")));
}

// Both titles are "ignored" because the cards take theirs from `travel_info`. The second record
// replaces `user_info` with an empty object, to leave the writer without a nickname, and brings a
// photo of its own.
routes::TravelReview travelReviews() {
  const Json records[] = {
      review(1, "ignored", {{"activate_id", "visit-7"}, {"cnt_interest", 12}, {"cnt_comment", 3}}),
      review(2, "ignored",
             {{"activate_id", "false"},
              {"user_info", Json::object({})},
              {"image_review", Json::array({"http://sample.test/photos/beach.jpg"})}})};
  routes::TravelReview route;
  for (const Json& record : records) route.review_info.push_back(ReviewInfo::read(record));
  route.travel_info =
      ContentInfo::read(Json::object({{"id", "haeundae"},
                                      {"title", "Haeundae Beach"},
                                      {"image_thumbnail", "http://sample.test/photos/autumn_valley.jpg"}}));
  return route;
}

TEST_F(ReviewLists, AContentsListDrawsItsOwnCardsFromWhatItWasGiven) {
  open(travelReviews());
  // The rows travel with the route, so opening this list sends no request for a page.
  EXPECT_EQ(network().count(page), 0);
  EXPECT_TRUE(sees("menu/btn_travel_a.png"));
  EXPECT_THAT(texts(), Contains("Haeundae Beach").Times(3));  // the title bar's and both cards'
  // Only the first record counts as real. The second has an `activate_id` too, but it is the text
  // "false", which is treated like having none.
  EXPECT_THAT(texts(), Contains("REAL").Times(1));
  EXPECT_TRUE(sees("Writer 1"));
  EXPECT_TRUE(sees("NO NAME"));
  EXPECT_TRUE(sees(message("like") + " 12"));
  EXPECT_TRUE(sees(message("comment") + " 3"));
  EXPECT_THAT(texts(), Contains("4.0").Times(2));
  // The first card has no photo of its own, and shows the content's thumbnail.
  EXPECT_TRUE(sees("http://sample.test/photos/autumn_valley.jpg"));
  EXPECT_TRUE(sees("http://sample.test/photos/beach.jpg"));

  // A refused detail must leave the list on top and end the loading state, so that another card
  // can still be pressed.
  network().refuse("getReviewDetail", "Gone.");
  press("Writer 1");
  EXPECT_EQ(topScreen(), "scenes.sc_travel_review");
  EXPECT_FALSE(isLoading());
  network().restore("getReviewDetail");
  network().answer("getReviewDetail", Json::object({{"review_info", review(1, "Haeundae Beach")}}));
  press("NO NAME");
  EXPECT_EQ(topScreen(), "scenes.sc_review_detail");
  // The id comes from the pressed card, which is the second one, even though the prepared answer
  // holds review 1.
  EXPECT_EQ(network().last("getReviewDetail")["review_id"], "2");
}

TEST_F(ReviewLists, AContentsListWithoutPicturesShowsNone) {
  routes::TravelReview route = travelReviews();
  // Both pictures of the content are emptied, so the first card has nothing to fall back on. The
  // second card's own photo must still be drawn.
  route.travel_info.image_thumbnail.clear();
  route.travel_info.image_general = {};
  open(route);
  EXPECT_FALSE(sees("http://sample.test/photos/autumn_valley.jpg"));
  EXPECT_TRUE(sees("http://sample.test/photos/beach.jpg"));
}

}  // namespace
}  // namespace rovido
