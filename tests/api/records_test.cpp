/*
 * Feeds small JSON documents to the record readers and checks the fields that come out. The common
 * thread is tolerance: a value of the wrong shape becomes an empty, zero or absent field and does
 * not throw, while numbers and texts often stand in for each other. Several tests also pin a fixed
 * output order that differs from the order in the document. Where absent and empty mean different
 * things, the checks tell them apart.
 */
#include <gmock/gmock.h>

#include "api/rovido_network.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Record>
Record read(std::string_view json) {
  // Decoding and reading are one step here, so a case needs only its JSON text and the record
  // type.
  return Record::read(Json::decode(json));
}

TEST(Records, AContentOfTheWrongShapeIsEmptyButForItsId) {
  const auto content = read<ContentInfo>(R"({"id": 5, "title": {}, "title_sub": false, "keyword": "one",
      "image_thumbnail": "false", "is_sale": "true", "origin_price": "free", "mapy": 37.5, "mapx": "",
      "sale_option": 3, "sub_info": {"room_info": []}, "more_info_url": {"label": "Site", "url": ""}})");
  EXPECT_EQ(content.id.text, "5");
  // The joined text is empty only if all three fields are, so an object, a false and the text
  // "false" are covered by one check.
  EXPECT_EQ(content.title + content.title_sub + content.image_thumbnail, "");
  EXPECT_THAT(content.keyword, IsEmpty());
  EXPECT_THAT(content.sale_option, IsEmpty());
  // The text "true" does not put a content on sale, just as "free" below is not a price.
  EXPECT_FALSE(content.is_sale);
  EXPECT_EQ(content.origin_price, 0);
  // A position needs both coordinates: `mapy` is valid here, but the empty `mapx` voids the pair.
  EXPECT_FALSE(content.position);
  EXPECT_FALSE(content.room_info);
  // A label alone does not make a link; the empty url drops the whole entry.
  EXPECT_FALSE(content.more_info_url);
}

TEST(Records, NumbersMayComeAsTextsAndCodesAsNumbers) {
  const auto content =
      read<ContentInfo>(R"({"mapy": "37.5", "mapx": 127, "origin_price": "15000", "sale_type": "3",
      "category_main": "accommodation", "image_360": [{"thumbnail": "t.jpg"}],
      "sale_option": [{"price": "100", "state": true, "sub_option": [{"sub_option": [{"price": 3}]}]}]})");
  EXPECT_EQ(content.position, (Position{.lat = 37.5, .lon = 127}));
  EXPECT_EQ(content.origin_price, 15000);
  EXPECT_EQ(content.sale_type, ContentInfo::SaleType::both);
  EXPECT_EQ(content.category_main, ContentInfo::Category::accommodation);
  // Each picture object is reduced to its thumbnail path.
  EXPECT_THAT(content.image_360, ElementsAre("t.jpg"));
  EXPECT_EQ(content.sale_option.at(0).price, 100);
  // Options nest, and the price is still read at the third level.
  EXPECT_EQ(content.sale_option.at(0).sub_option.at(0).sub_option.at(0).price, 3);
}

TEST(Records, ADDayNeedsBothOfItsFields) {
  // In a content the two parts are `avail_date` and `d_day`, and this document lacks the first. A
  // course has `progress` and `d_day` side by side, and there an empty `d_day` counts as missing.
  EXPECT_FALSE(read<ContentInfo>(R"({"d_day": {"progress": "before", "d_day": 3}})").d_day);
  EXPECT_FALSE(read<CourseInfo>(R"({"progress": "before", "d_day": ""})").d_day);
  // Two empty objects are enough for a value to exist; its progress then falls back to `other`.
  EXPECT_EQ(read<ContentInfo>(R"({"avail_date": {}, "d_day": {}})").d_day.value().progress,
            DDay::Progress::other);
  // Zero is a real day count, unlike the empty text above.
  EXPECT_EQ(read<CourseInfo>(R"({"progress": "end", "d_day": 0})").d_day.value().progress,
            DDay::Progress::ended);
  EXPECT_EQ(read<CourseInfo>(R"({"progress": "before", "d_day": 0})").d_day.value().progress,
            DDay::Progress::before);
}

TEST(Records, RoomsOfBothFormsComeInTheOrderOfTheirCodes) {
  // The document lists attic, double, single and twin. The result follows the order of the known
  // codes, with attic last.
  const auto rooms =
      RoomInfo::readAll(Json::decode(R"({"attic": {}, "double": {"price": ["", "9"], "num_of_people": ""},
      "single": {"price": [30000], "num_of_people": {"min": 1, "max": "2"}}, "twin": {"num_of_people": {"min": 2, "max": ""}}})"));
  std::vector<std::string> lines;
  for (const RoomInfo& room : rooms) {
    // The dash marks a missing range, so it cannot be mistaken for an empty maximum. Twin has a
    // minimum of 2 but an empty maximum, and its range is absent. Double shows that just the first
    // price is read: it is empty, and the "9" after it is not used.
    lines.push_back(room.code + ":" + room.price + ":" +
                    room.num_of_people.value_or(NumOfPeople{"-", "-"}).max);
  }
  EXPECT_THAT(lines, ElementsAre("single:30000:2", "twin::-", "double::-", "attic::-"));

  // The room is copied out, since the record it comes from is a temporary that ends with this
  // statement.
  const TravelEtcRoom room = read<TravelEtcInfo>(R"({"image": {"twin": ["a.jpg"]},
      "room": {"twin": {"bed": true, "locker": false, "solo_wash": true, "etc": "Towels"}}})")
                                 .room.at(0);
  // Options that are false drop out, and the rest follow a fixed order, not the document's, where
  // bed comes first.
  EXPECT_THAT(room.option, ElementsAre("solo_wash", "bed"));
  // The pictures are matched to the room by the shared code twin.
  EXPECT_THAT(room.image_room, ElementsAre("a.jpg"));
  EXPECT_EQ(room.etc, "Towels");
}

TEST(Records, AGuestHouseListingKeepsItsOptionsInTheTablesOrderAndItsFirstPhoto) {
  const TravelEtcInfo listing = read<TravelEtcInfo>(R"({"time_checkin": "", "price_url": false,
      "options": {"sauna": {"state": true}, "wifi": {"state": "true", "notes": "fast"}, "breakfast": {"state": true}},
      "image": {"etc": [], "floor": ["f.jpg"], "twin": ["t1.jpg", "t2.jpg"]}, "mapy": 37.5, "mapx": 127})");
  std::vector<std::string> options;
  for (const TravelEtcOption& option : listing.options) {
    options.push_back(option.code + (option.state ? "+" : "-") + option.notes);
  }
  // A plus means the option is on. The text "true" leaves wifi off, but its note is kept.
  EXPECT_THAT(options, ElementsAre("breakfast+", "wifi-fast", "sauna+"));
  // The floor picture comes earlier in the document, yet the room's first picture is chosen.
  EXPECT_EQ(listing.thumbnail(), "t1.jpg");
  EXPECT_TRUE(listing.photos().empty());
  EXPECT_EQ(listing.time_checkin, "");  // there, though empty
  EXPECT_FALSE(listing.time_checkout);
  EXPECT_EQ(listing.price_url, "");
  EXPECT_EQ(listing.position.value().lon, 127);

  EXPECT_EQ(etcOptionIcon("wifi"), "etc_detail/btn_wifi_a.png");
  // An option without an icon or a text key still appears in the listing, as sauna does above.
  EXPECT_FALSE(etcOptionIcon("sauna"));
  EXPECT_FALSE(etcOptionKey("sauna"));
  EXPECT_TRUE(read<TravelEtcInfo>("{}").thumbnail().empty());
}

TEST(Records, ElementsWithoutACardAreLeftOut) {
  const auto elements = readPreviewElements(Json::decode(R"([
      {"element_type": "review"}, {"element_type": "bundle", "bundle_type": "featured"}, 7,
      {"element_type": "featured", "image_thumbnail": false, "child_content": [1, "b"]},
      {"element_type": "bundle", "bundle_type": "content_goods"}, {"element_type": "stamp"}])"));
  // Six entries go in and three stay. The review, the bundle of type featured and the bare number
  // 7 are dropped without disturbing the order of the rest. The check must stop the test on
  // failure because the lines below index into the result.
  ASSERT_EQ(elements.size(), 3U);
  EXPECT_THAT(std::get<FeaturedPreview>(elements[0]).child_content, ElementsAre(Id{"1"}, Id{"b"}));
  EXPECT_EQ(std::get<BundleInfo>(elements[1]).bundle_type, BundleInfo::Type::content_goods);
  EXPECT_TRUE(std::holds_alternative<StampInfo>(elements[2]));
}

TEST(Records, ResultGroupsWithHitsComeInAFixedOrder) {
  std::vector<std::string> codes;
  for (const RadarGroup& group : readRadarGroups(Json::decode(R"({"result_stamp": {"stamp": {"count": "4"}},
      "result_content": {"accommodation": {"count": 1}, "cafe": {"count": 1}, "experience": {"count": 0}, "travel": {"count": 9}},
      "result_course": {"course": {"count": 2}}})"))) {
    codes.push_back(group.code);
  }
  // Experience has a count of 0 and is left out, while the stamp count "4" is accepted as a text.
  // Stamp comes last although the document starts with it.
  EXPECT_THAT(codes, ElementsAre("course", "travel", "accommodation", "cafe", "stamp"));
}

TEST(Records, TheServersWordsForNothingAreNothing) {
  // Each of these four values has to read as absent in every field tried below.
  for (const Json& nothing : {Json(), Json(false), Json("false"), Json("")}) {
    SCOPED_TRACE(nothing.encode());
    EXPECT_FALSE(ReviewInfo::read(Json::object({{"activate_id", nothing}})).activate_id);
    EXPECT_FALSE(Identity::read(Json::object({{"nickname", nothing}})).hasNickname());
    EXPECT_FALSE(TrackingAnswer::read(Json::object({{"new_stamp_activate", nothing}})).new_stamp_activate);
    EXPECT_FALSE(MypageInfo::read(Json::object({{"count_follower", nothing}})).count_follower);
    const auto place =
        NearContent::read(Json::object({{"image_circle_thumbnail", nothing}, {"is_pre_active", nothing}}));
    // A true flag would add "checked" to the text, so one comparison covers both fields.
    EXPECT_EQ(place.image_circle_thumbnail + (place.is_pre_active ? "checked" : ""), "");
  }
  // A count of 0 is a value and must not be confused with a missing one.
  EXPECT_EQ(read<MypageInfo>(R"({"count_follower": 0})").count_follower, 0);
  EXPECT_TRUE(read<NearContent>(R"({"is_pre_active": true})").is_pre_active);
  EXPECT_FALSE(read<NearContent>(R"({"is_pre_active": "true"})").is_pre_active);
}

TEST(Records, AReviewOrAGiftIsDueOnlyWhereTheServerSaysSo) {
  // These two flags default to true: a missing field means due, and an explicit false turns it
  // off.
  EXPECT_TRUE(read<CheckinInfo>("{}").is_review_write);
  EXPECT_FALSE(read<CheckinInfo>(R"({"is_review_write": false})").is_review_write);
  EXPECT_TRUE(read<StampInfo>("{}").is_receive_gift);
  EXPECT_FALSE(read<StampInfo>(R"({"is_receive_gift": false})").is_receive_gift);
}

TEST(Records, AReviewIsRealOnlyWithAVisitAndItsStarsAreOneToFive) {
  for (const char* json :
       {R"({})", R"({"activate_id":false})", R"({"activate_id":"false"})", R"({"activate_id":""})"}) {
    EXPECT_FALSE(ReviewInfo::read(Json::decode(json)).isReal()) << json;
  }
  // The id 0 counts as a visit; only the spellings of nothing above do not.
  EXPECT_TRUE(ReviewInfo::read(Json::decode(R"({"activate_id":0})")).isReal());
  EXPECT_TRUE(ReviewInfo::read(Json::decode(R"({"activate_id":"checkin-3"})")).isReal());

  // Scores are limited to 1 to 5, so 9 gives 5 and -2 gives 1. A fraction is cut, not rounded: 2.6
  // gives 2. Whatever is no number gives 5.
  const std::pair<const char*, int> scores[] = {{R"("4")", 4},    {"3", 3},    {"9", 5},  {"-2", 1},
                                                {R"("../x")", 5}, {"null", 5}, {"2.6", 2}};
  for (const auto& [score, expected] : scores) {
    EXPECT_EQ(readRatingScore(Json::decode(score)), expected) << score;
  }
}

TEST(Records, TheContentsOwnReviewListNamesItsCountersAnotherWay) {
  const auto review = ReviewInfo::read(Json::decode(R"({"cnt_interest":"3","cnt_comment":2})"));
  // The short names `cnt_interest` and `cnt_comment` fill the same fields, as a text or as a
  // number.
  EXPECT_EQ(review.count_interest, 3);
  EXPECT_EQ(review.count_comment, 2);
}

TEST(Records, OnlyTrueIsUpToDate) {
  using enum VersionInfo::State;
  EXPECT_EQ(read<VersionInfo>(R"({"state": true})").state, upToDate);
  // The text "true" is not the JSON value true, so it still asks for an update.
  EXPECT_EQ(read<VersionInfo>(R"({"state": "true"})").state, optionalUpdate);
  EXPECT_EQ(read<VersionInfo>(R"({"state": "importance_update"})").state, forcedUpdate);
}

TEST(Records, APushMessageNamesItsItem) {
  const auto push = read<PushData>(
      R"({"alram_type": "admin", "element_type": "order_sheet", "element_id": 4, "stacked_notifications": []})");
  EXPECT_EQ(push.alram_type, PushData::AlramType::admin);
  EXPECT_EQ(push.element_type, ElementType::order_sheet);
  // An empty list of stacked notifications reads as none at all.
  EXPECT_FALSE(push.stacked_notifications);
  // An element type the reader does not know becomes `other`.
  EXPECT_EQ(read<PushData>(R"({"element_type": "coupon"})").element_type, ElementType::other);
}

TEST(Records, ASaleReadsWhatTheScreensNeedAndNeverThrows) {
  const auto sale = read<SaleInfo>(R"({"id": "ab12", "is_pre": "Y", "sale_state": 1.5,
      "total_price": "free", "pay_type": "vbank", "pg_info": {"vbank_name": "Bank"}, "custom_name": "",
      "sale_info": [{"str_main_option": "A", "price": "1,000", "count": "2"}, {"price": "2500"}],
      "necessary_info": {"leader_name": "Kim", "check_in_date": {"year": 2027, "month": 1, "day": "x"}},
      "attached_image": "none", "content_info": {"id": 5, "title": "Place"}})");
  EXPECT_TRUE(sale.is_pre);
  // The state is kept as text even when it arrives as a number, because it is a code such as
  // "1.5".
  EXPECT_EQ(sale.sale_state, "1.5");
  EXPECT_EQ(sale.total_price, 0);
  EXPECT_EQ(sale.pay_type, PayType::vbank);
  ASSERT_TRUE(sale.pg_info);
  EXPECT_EQ(sale.pg_info->vbank_name, "Bank");
  EXPECT_FALSE(sale.pg_info->vbank_num);
  // An empty name is present, whereas the telephone number, which the document leaves out, is
  // absent.
  EXPECT_EQ(sale.custom_name, "");
  EXPECT_FALSE(sale.custom_tel);
  ASSERT_EQ(sale.sale_info.size(), 2U);
  // The comma makes "1,000" unreadable as a number, so the price is 0 and not 1; the plain "2500"
  // below is read.
  EXPECT_EQ(sale.sale_info[0].price, 0);
  EXPECT_EQ(sale.sale_info[0].count, 2);
  EXPECT_EQ(sale.sale_info[1].price, 2500);
  ASSERT_TRUE(sale.necessary_info);
  // One unreadable part voids the whole date: the year and month are fine, the day "x" is not.
  EXPECT_FALSE(sale.necessary_info->check_in_date);
  // The leader's name alone is not enough to count as a leader.
  EXPECT_FALSE(sale.necessary_info->hasLeader());
  EXPECT_THAT(sale.attached_image, IsEmpty());
  EXPECT_EQ(sale.content_info.title, "Place");
  EXPECT_FALSE(read<SaleInfo>(R"({"is_pre": "yes", "necessary_info": "-"})").necessary_info);
}

}  // namespace
}  // namespace rovido
