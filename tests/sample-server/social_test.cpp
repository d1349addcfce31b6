// Reviews as people meet them: their comments and likes, reports and deletes, and who follows whom.
#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives one field of each record in list order, so a single comparison checks both which records
// came and how they are sorted.
Texts ids(const Json& records, const char* key = "id") { return column(records, key); }

// at() throws when the key is missing, so a record without the flag fails the test and does not
// pass as false.
std::vector<bool> flags(const Json& records, const char* key = "is_friends") {
  std::vector<bool> values;
  for (const Json& record : records) values.push_back(record.at(key));
  return values;
}

// Tests here often need several people at once. Each Phone is a person with a sign-in of its own,
// and they all talk to the same server, so one sees what another did.
class Social : public SampleServer {
 protected:
  // Each a new account.
  Phone member() {
    Phone member(server);
    const std::string email = "member" + std::to_string(++members_) + "@example.com";
    member.become("signup", {{"email", email}, {"pass", "long enough"}});
    return member;
  }
  // A guest has signed in without an account of their own: able to read, but refused most writes
  // below.
  Phone guest() {
    Phone guest(server);
    guest.become("signupGuest");
    return guest;
  }

 private:
  int members_ = 0;
};

// Takes the viewer because the answer depends on who asks: is_friends tells whether that person
// follows the writer.
Json review(Phone& viewer, const char* id) {
  return viewer.ask("getReviewDetail", {{"review_id", id}})["review_info"];
}

// The review brings its ten latest comments with it, newest first, while count_comment gives the
// full number: 12 here, so comment-2 and comment-1 have to be fetched apart.
TEST_F(Social, AReviewCarriesItsWriterItsContentAndItsLatestTenComments) {
  const Json first = review(phone.becomeMina(), "review-1");
  EXPECT_EQ(first["user_info"], (Json{{"user_id", "sora"}, {"nickname", "소라"}, {"is_friends", true}}));
  EXPECT_EQ(first["content_info"]["id"], "gamcheon");
  EXPECT_EQ(first["content_info"]["title"], "Gamcheon Culture Village");
  EXPECT_EQ(first["activate_id"], "checkin-2");
  EXPECT_EQ(first["count_comment"], 12);
  EXPECT_EQ(first["count_interest"], 4);
  EXPECT_THAT(ids(first["comment_info"]),
              ElementsAre("comment-12", "comment-11", "comment-10", "comment-9", "comment-8", "comment-7",
                          "comment-6", "comment-5", "comment-4", "comment-3"));
  // The third of the newest-first list, so comment-10. Its tags come as a list beside the text, in
  // order, each with the user's id and name.
  const Json& tagged = first["comment_info"][2];
  EXPECT_EQ(tagged["tag"], Json::parse(R"([{"user_id": "jun", "nickname": "준이"},
                                           {"user_id": "haruka", "nickname": "はるか"}])"));
  EXPECT_EQ(tagged["nickname"], "소라");
  EXPECT_EQ(tagged["comment"], "주말엔 줄이 길어요. 카페 옥상은 저도 가 봤어요!") << "without its tags";
  EXPECT_EQ(first["comment_info"][0]["tag"], Json::array());

  EXPECT_EQ(review(phone, "review-4")["user_info"]["is_friends"], false) << "mina does not follow haruka";
  // The field holds an id when the review belongs to a check-in and the value false when it does
  // not, so a reader has to expect both types.
  EXPECT_EQ(review(phone, "review-4")["activate_id"], false);
  Phone visitor = guest();
  EXPECT_EQ(review(visitor, "review-1")["user_info"]["is_friends"], false);
  EXPECT_EQ(review(visitor, "review-7")["image_review"].size(), 6u);
  // A review with neither pictures nor comments still answers with both fields.
  const Json bare = review(visitor, "review-8");
  EXPECT_THAT(bare["image_review"], IsEmpty());
  EXPECT_THAT(bare["comment_info"], IsEmpty());
}

// getComment walks back to older comments, newest first and ten at a time. getNewComment walks
// forward, oldest first, and gives all twelve at once. An empty id starts from the respective end.
TEST_F(Social, CommentsPageByIdInBothDirections) {
  phone.becomeMina();
  // Each row holds the method, the name of its id field, the id to start from and the ids
  // expected. The comment with that id is itself left out. Ids have to be compared by number: as
  // text, comment-10 would come before comment-9.
  const std::tuple<const char*, const char*, const char*, Texts> pages[] = {
      {"getComment",
       "last_comment_id",
       "",
       {"comment-12", "comment-11", "comment-10", "comment-9", "comment-8", "comment-7", "comment-6",
        "comment-5", "comment-4", "comment-3"}},
      {"getComment", "last_comment_id", "comment-3", {"comment-2", "comment-1"}},
      {"getComment", "last_comment_id", "comment-1", {}},
      {"getNewComment", "first_comment_id", "comment-10", {"comment-11", "comment-12"}},
      {"getNewComment", "first_comment_id", "comment-12", {}},
      {"getNewComment",
       "first_comment_id",
       "",
       {"comment-1", "comment-2", "comment-3", "comment-4", "comment-5", "comment-6", "comment-7",
        "comment-8", "comment-9", "comment-10", "comment-11", "comment-12"}},
  };
  for (const auto& [method, field, id, expected] : pages) {
    EXPECT_EQ(ids(phone.ask(method, {{"review_id", "review-1"}, {field, id}})["comment_info"]), expected)
        << method << " " << id;
  }

  // A row of the screen keeps the id of a comment deleted since; it still marks the place.
  phone.ask("deleteReviewComment", {{"comment_id", "comment-3"}});
  EXPECT_THAT(ids(phone.ask("getComment",
                            {{"review_id", "review-1"}, {"last_comment_id", "comment-3"}})["comment_info"]),
              ElementsAre("comment-2", "comment-1"));
  // A deleted comment's id still marks a place, but a word that is no comment id does not, and an
  // unknown review is refused too.
  EXPECT_TRUE(phone.isRefused("getComment", {{"review_id", "review-1"}, {"last_comment_id", "latest"}}));
  EXPECT_TRUE(phone.isRefused("getNewComment", {{"review_id", "review-99"}, {"first_comment_id", ""}}));
}

// Follows two comments through writing, editing and deleting, with attempts by others in between
// that must change nothing.
TEST_F(Social, EachCommentWriteSaysSaveCompleteAndOnlyTheWriterChangesOne) {
  phone.becomeMina();
  // The fields are taken by value, so the two added here do not reach the caller's copy. It uses
  // post() because the message is in the envelope, outside the response that ask() gives.
  const auto write = [this](const char* method, Fields fields) {
    fields.insert({{"review_id", "review-8"}, {"tour_id", "moon-gate-house"}});
    const Json envelope = phone.post(method, fields);
    EXPECT_EQ(envelope["message"], "save_complete") << method;
    return envelope["response"];
  };
  // The line break, the & and the % all mean something in an encoded form, so this text comes back
  // whole only if it is encoded and decoded properly.
  write("writeReviewComment", {{"write_comment", "Low doors,\r\nhigh ceilings & 100% charm"}});
  // A tag alone is enough, without any text. The nickname sent is false, and the answer has to
  // show the one from the account.
  write("writeReviewTagComment",
        {{"write_comment", ""}, {"tag_user_id", "alex"}, {"tag_user_nickname", "Someone else"}});
  // An empty first_comment_id gives the comments oldest first, so the plain one is at 0 and the
  // tagged one at 1.
  const Json written = phone.ask("getNewComment", {{"review_id", "review-8"}, {"first_comment_id", ""}});
  ASSERT_EQ(written["comment_info"].size(), 2u);
  const Json& plain = written["comment_info"][0];
  const Json& tagged = written["comment_info"][1];
  EXPECT_EQ(plain["comment"], "Low doors,\r\nhigh ceilings & 100% charm");
  EXPECT_EQ(plain["nickname"], "Mina");
  EXPECT_EQ(tagged["tag"], Json::parse(R"([{"user_id": "alex", "nickname": "Alex"}])"))
      << "the user's own name";
  EXPECT_EQ(review(phone, "review-8")["count_comment"], 2);

  // An edit replaces the text and keeps the rest: the id, the tag and the date of writing.
  const Json edited =
      write("writeReviewModifyComment", {{"comment_id", tagged["id"]}, {"write_comment", "Ask Alex"}});
  EXPECT_EQ(edited["comment_info"]["id"], tagged["id"]);
  EXPECT_EQ(edited["comment_info"]["comment"], "Ask Alex");
  EXPECT_EQ(edited["comment_info"]["tag"], tagged["tag"]);
  EXPECT_EQ(edited["comment_info"]["write_date"], tagged["write_date"]);

  const Fields own{{"comment_id", plain["id"]}};
  const Fields change{{"review_id", "review-8"}, {"comment_id", plain["id"]}, {"write_comment", "mine now"}};
  // Another member and a guest both know the right ids, so what refuses them is that they did not
  // write the comment.
  for (Phone stranger : {member(), guest()}) {
    EXPECT_TRUE(stranger.isRefused("writeReviewModifyComment", change));
    EXPECT_TRUE(stranger.isRefused("deleteReviewComment", own));
  }
  // A guest may not comment, and neither may the next phone, which has not signed in at all.
  EXPECT_TRUE(guest().isRefused("writeReviewComment", {{"review_id", "review-8"}, {"write_comment", "hi"}}));
  EXPECT_TRUE(
      Phone(server).isRefused("writeReviewComment", {{"review_id", "review-8"}, {"write_comment", "hi"}}));
  EXPECT_TRUE(
      phone.isRefused("writeReviewTagComment", {{"review_id", "review-8"}, {"tag_user_id", "nobody"}}));
  // The comment is the caller's own, but the review named with it is another one, so the pair is
  // refused.
  EXPECT_TRUE(
      phone.isRefused("writeReviewModifyComment",
                      {{"review_id", "review-1"}, {"comment_id", plain["id"]}, {"write_comment", "x"}}))
      << "a comment of another review";
  // The review lists newest first, so the plain comment, written first, is now at 1 and no longer
  // at 0.
  EXPECT_EQ(review(phone, "review-8")["comment_info"][1]["comment"], plain["comment"]) << "unchanged";

  phone.ask("deleteReviewComment", own);
  EXPECT_THAT(ids(review(phone, "review-8")["comment_info"]), ElementsAre(tagged["id"]));
  // The second delete finds nothing and is refused, unlike a repeated like or follow, which is
  // accepted.
  EXPECT_TRUE(phone.isRefused("deleteReviewComment", own)) << "once";
}

// A like is a state that is set and not a counter that is raised, so sending the same state again
// is harmless.
TEST_F(Social, ALikeCountsOnceAndAGuestMayOnlyReport) {
  phone.becomeMina();
  const Fields quiet{{"review_id", "review-10"}};
  EXPECT_EQ(phone.ask("isInterestReview", {{"review_id", "review-1"}})["is_interest"], true);
  EXPECT_EQ(phone.ask("isInterestReview", quiet)["is_interest"], false);
  EXPECT_THAT(phone.ask("getReviewInterestList",
                        {{"review_id", "review-10"}, {"last_interest_id", ""}})["interest_info"],
              IsEmpty());

  // The steps run in this order on one review: Y gives 1, Y again still 1, N takes it back to 0,
  // and Y makes it 1 once more.
  const std::pair<const char*, Json> likes[] = {{"Y", {{"state", true}, {"count", 1}}},
                                                {"Y", {{"state", true}, {"count", 1}}},
                                                {"N", {{"state", false}, {"count", 0}}},
                                                {"Y", {{"state", true}, {"count", 1}}}};
  for (const auto& [state, expected] : likes) {
    EXPECT_EQ(phone.ask("setReviewInterest", {{"review_id", "review-10"}, {"state", state}})["interest_info"],
              expected)
        << state;
  }
  EXPECT_EQ(phone.ask("isInterestReview", quiet)["is_interest"], true);

  // The likers of review-1 as a newcomer sees them, after following one.
  Phone other = member();
  // Following just one of the four likers shows that the flag is worked out for the viewer: true
  // for alex alone.
  other.ask("follow", {{"target_user_id", "alex"}});
  const Json likers = other.ask("getReviewInterestList",
                                {{"review_id", "review-1"}, {"last_interest_id", ""}})["interest_info"];
  EXPECT_THAT(ids(likers, "user_id"), ElementsAre("mina", "jun", "alex", "haruka"));
  EXPECT_THAT(ids(likers, "nickname"), ElementsAre("Mina", "준이", "Alex", "はるか"));
  EXPECT_THAT(flags(likers), ElementsAre(false, false, true, false));

  // The guest may ask about a like and hears false, though the review has one by then, since the
  // answer is about the caller.
  Phone visitor = guest();
  EXPECT_TRUE(visitor.isRefused("setReviewInterest", {{"review_id", "review-10"}, {"state", "Y"}}));
  EXPECT_EQ(visitor.ask("isInterestReview", quiet)["is_interest"], false);
  visitor.ask("reviewReport", quiet);
  EXPECT_TRUE(visitor.isRefused("reviewReport", {{"review_id", "review-99"}}));
}

// The refusals come first, while the review still exists; after the delete the same call would be
// refused for another reason.
TEST_F(Social, OnlyTheWriterDeletesAReviewAndItsCommentsGoWithIt) {
  phone.becomeMina();
  const Fields mine{{"review_id", "review-2"}};
  EXPECT_TRUE(member().isRefused("deleteReview", mine));
  EXPECT_TRUE(guest().isRefused("deleteReview", mine));
  EXPECT_TRUE(phone.isRefused("deleteReview", {{"review_id", "review-1"}})) << "sora's";

  phone.ask("deleteReview", mine);
  EXPECT_TRUE(phone.isRefused("getReviewDetail", mine));
  EXPECT_TRUE(phone.isRefused("getComment", {{"review_id", "review-2"}, {"last_comment_id", ""}}));
  // The comment is refused even by its own id, so it does not live on once its review is gone.
  EXPECT_TRUE(phone.isRefused("deleteReviewComment", {{"comment_id", "comment-14"}}));
  const Json page = phone.ask("getUserMypageInfo", {{"target_user_id", "mina"}})["mypage_info"];
  // The next test counts twelve reviews for this user on a full set of samples; one is deleted
  // here, which leaves eleven.
  EXPECT_EQ(page["count_review"], 11);
}

// lastIndex is the number of reviews to skip. Two full pages and an empty third one mean that
// there are exactly twelve.
TEST_F(Social, AUsersReviewsComeInPagesOfSix) {
  Texts all;
  for (const char* lastIndex : {"0", "6", "12"}) {
    const Json page =
        phone.ask("getReviewList", {{"target_user_id", "mina"}, {"lastIndex", lastIndex}})["review_info"];
    // Inside these loops review is the record and hides the helper function of that name.
    for (const Json& review : page) EXPECT_EQ(review["user_id"], "mina");
    EXPECT_EQ(page.size(), lastIndex == std::string("12") ? 0u : 6u) << lastIndex;
    for (const Json& review : page) all.push_back(review["id"]);
  }
  EXPECT_EQ(all.front(), "review-2");
  EXPECT_EQ(all.back(), "review-26");
  // A user who has written nothing gets an empty list, while a user who does not exist is refused.
  EXPECT_THAT(phone.ask("getReviewList", {{"target_user_id", "newcomer"}, {"lastIndex", "0"}})["review_info"],
              IsEmpty());
  EXPECT_TRUE(phone.isRefused("getReviewList", {{"target_user_id", "nobody"}, {"lastIndex", "0"}}));
}

// The same lists are asked for by two people: the users in them must agree, and just the flags
// differ.
TEST_F(Social, EachViewerSeesWhomThemselvesFollow) {
  phone.becomeMina();
  Phone other = member();
  other.ask("follow", {{"target_user_id", "haruka"}});
  const Fields minas{{"target_user_id", "mina"}};
  // Each row holds the viewer, the method, the key of its list, the field with the other person's
  // id, the users and the viewer's flags. The phones are held by pointer, so the rows use the two
  // signed-in ones and not copies.
  const std::tuple<Phone*, const char*, const char*, const char*, Texts, std::vector<bool>> lists[] = {
      {&phone,
       "getFollowerList",
       "follower_info",
       "user_id",
       {"jun", "sora", "alex", "haruka"},
       {true, true, true, false}},
      {&other,
       "getFollowerList",
       "follower_info",
       "user_id",
       {"jun", "sora", "alex", "haruka"},
       {false, false, false, true}},
      {&phone,
       "getFollowingList",
       "following_info",
       "friend_user_id",
       {"jun", "sora", "alex"},
       {true, true, true}},
      {&other,
       "getFollowingList",
       "following_info",
       "friend_user_id",
       {"jun", "sora", "alex"},
       {false, false, false}},
  };
  for (const auto& [viewer, method, key, idKey, users, following] : lists) {
    const Json list = viewer->ask(method, minas)[key];
    EXPECT_EQ(ids(list, idKey), users) << method;
    EXPECT_EQ(flags(list), following) << method;
  }
  // In a following list user_id is the owner of the list, the same in each record, and
  // friend_user_id the person followed. Reading user_id for the latter would show the owner three
  // times.
  EXPECT_THAT(ids(phone.ask("getFollowingList", minas)["following_info"], "user_id"),
              ElementsAre("mina", "mina", "mina"))
      << "the follower, in the following list";

  // The key "user_idd" is spelled as the server reads it.
  const auto detail = [](Phone& viewer, const char* id) {
    return viewer.ask("getUserDetail", {{"user_idd", id}})["user_info"]["is_friends"];
  };
  EXPECT_EQ(detail(phone, "sora"), true);
  EXPECT_EQ(detail(phone, "haruka"), false);
  EXPECT_EQ(detail(other, "haruka"), true);
  Phone visitor = guest();
  EXPECT_EQ(detail(visitor, "sora"), false);
}

// A follow links two people, so one call changes two numbers: the follower's count of people
// followed and the other's count of followers.
TEST_F(Social, AFollowIsKeptOnceAndCountedOnBothPages) {
  phone.becomeMina();
  // Gives followers first and people followed second. The values are turned into int so that the
  // pair can be compared with a plain pair of numbers.
  const auto counts = [this](const char* id) {
    const Json page = phone.ask("getUserMypageInfo", {{"target_user_id", id}})["mypage_info"];
    return std::pair{page["count_follower"].get<int>(), page["count_following"].get<int>()};
  };
  const Fields haruka{{"target_user_id", "haruka"}};
  EXPECT_EQ(counts("mina"), std::pair(4, 3));
  EXPECT_EQ(counts("haruka"), std::pair(1, 2)) << "sora follows her";
  phone.ask("follow", haruka);
  // The second call is accepted and changes nothing: haruka goes from 1 follower to 2, not 3.
  phone.ask("follow", haruka);
  EXPECT_EQ(counts("mina"), std::pair(4, 4));
  EXPECT_EQ(counts("haruka"), std::pair(2, 2));
  EXPECT_EQ(
      phone.ask("getFollowingList", {{"target_user_id", "mina"}})["following_info"][0]["friend_user_id"],
      "haruka")
      << "the latest first";

  // Cancelling twice is just as harmless: the count returns to 1 and does not drop below the
  // follower who was there before.
  phone.ask("cancelFollow", haruka);
  phone.ask("cancelFollow", haruka);
  EXPECT_EQ(counts("haruka"), std::pair(1, 2));
  EXPECT_TRUE(phone.isRefused("follow", {{"target_user_id", "mina"}})) << "oneself";
  EXPECT_TRUE(phone.isRefused("follow", {{"target_user_id", "nobody"}}));
  Phone visitor = guest();
  // A guest has no list of people to follow, so both calls are refused for a user who does exist.
  EXPECT_TRUE(visitor.isRefused("follow", haruka));
  EXPECT_TRUE(visitor.isRefused("cancelFollow", haruka));
}

}  // namespace
}  // namespace rovido::sample
