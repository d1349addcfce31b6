// The home screen, the tabs' lists, search, and what lies near.
#include "api/methods/readers.h"

namespace rovido {

void RovidoNetwork::getMainBanner(Reply<FirstThousand<MainBanner>> reply) {
  call({"getMainBanner"}, std::move(reply), listAt<MainBanner>("main_banner_info"));
}

void RovidoNetwork::getScreenMain(Reply<FirstThousand<PreviewElement>> reply) {
  call({"getScreenMain"}, std::move(reply),
       [](const Json& response) { return readPreviewElements(response["main_info"]); });
}

void RovidoNetwork::getBestCourse(Reply<FirstThousand<CourseInfo>> reply) {
  call({"getBestCourse"}, std::move(reply), listAt<CourseInfo>("course_info"));
}

void RovidoNetwork::getRecommend(int recommend_1, int recommend_2, Reply<FirstThousand<ContentInfo>> reply) {
  call({"getRecommend", {{"recommend_1", recommend_1}, {"recommend_2", recommend_2}}}, std::move(reply),
       listAt<ContentInfo>("content_info"));
}

void RovidoNetwork::getFeed(const Id& last_review_id, int page_size, Reply<FirstThousand<ReviewInfo>> reply) {
  call({"getFeed", {{"last_review_id", last_review_id}, {"page_size", page_size}}}, std::move(reply),
       listAt<ReviewInfo>("feed_info"));
}

void RovidoNetwork::getCourseList(int lastIndex, const FilterValue& filter,
                                  Reply<FirstThousand<CourseInfo>> reply) {
  call({"getCourseList", {{"lastIndex", lastIndex}, {"filter_option", filter.toJson()}}}, std::move(reply),
       listAt<CourseInfo>("course_info"));
}

void RovidoNetwork::getStampList(int lastIndex, const FilterValue& filter,
                                 Reply<FirstThousand<StampInfo>> reply) {
  call({"getStampList", {{"lastIndex", lastIndex}, {"filter_option", filter.toJson()}}}, std::move(reply),
       listAt<StampInfo>("stamp_info"));
}

void RovidoNetwork::getScreenExperience(Reply<FirstThousand<FeaturedPreview>> reply) {
  call({"getScreenExperience"}, std::move(reply), listAt<FeaturedPreview>("experience_info"));
}

void RovidoNetwork::getPopularTravelGoods(Reply<FirstThousand<ContentInfo>> reply) {
  call({"getPopularTravelGoods"}, std::move(reply), listAt<ContentInfo>("popular_info"));
}

void RovidoNetwork::getLatestTravelGoods(Reply<FirstThousand<ContentInfo>> reply) {
  call({"getLatestTravelGoods"}, std::move(reply), listAt<ContentInfo>("latest_info"));
}

void RovidoNetwork::getTravelGoodsList(int lastIndex, const FilterValue& filter,
                                       Reply<FirstThousand<ContentInfo>> reply) {
  call({"getTravelGoodsList", {{"lastIndex", lastIndex}, {"filter_option", filter.toJson()}}},
       std::move(reply), listAt<ContentInfo>("experience_info"));
}

void RovidoNetwork::getScreenAccommodation(Reply<FirstThousand<FeaturedPreview>> reply) {
  call({"getScreenAccommodation"}, std::move(reply), listAt<FeaturedPreview>("accommodation_info"));
}

void RovidoNetwork::getPopularAccommodation(Reply<FirstThousand<ContentInfo>> reply) {
  call({"getPopularAccommodation"}, std::move(reply), listAt<ContentInfo>("popular_info"));
}

void RovidoNetwork::getLatestAccommodation(Reply<FirstThousand<ContentInfo>> reply) {
  call({"getLatestAccommodation"}, std::move(reply), listAt<ContentInfo>("latest_info"));
}

void RovidoNetwork::getAccommodationList(int lastIndex, const FilterValue& filter,
                                         Reply<FirstThousand<ContentInfo>> reply) {
  call({"getAccommodationList", {{"lastIndex", lastIndex}, {"filter_option", filter.toJson()}}},
       std::move(reply), listAt<ContentInfo>("accommodation_info"));
}

void RovidoNetwork::search(const std::string& text, Reply<std::vector<RadarGroup>> reply) {
  call({"search", {{"str", text}}}, std::move(reply), readRadarGroups);
}

void RovidoNetwork::getSearchList(int lastIndex, const std::string& search_type,
                                  const std::string& search_string, const FilterValue& filter,
                                  Reply<FirstThousand<SearchHit>> reply) {
  const auto read = [kind = listKindOf(search_type)](const Json& response) {
    return response["search_info"].list([kind](const Json& hit) { return readSearchHit(hit, kind); });
  };
  call({"getSearchList",
        {{"lastIndex", lastIndex},
         {"search_type", search_type},
         {"search_string", search_string},
         {"filter_option", filter.toJson()}}},
       std::move(reply), read);
}

void RovidoNetwork::getRegionRadarOverview(const CityCodes& city_codes,
                                           Reply<std::vector<RadarGroup>> reply) {
  call({"getRegionRadarOverview", {{"code_citys", Json::arrayOf(city_codes)}}}, std::move(reply),
       readRadarGroups);
}

void RovidoNetwork::getRadarOverview(int maxDistance, Position target, Reply<std::vector<RadarGroup>> reply) {
  call({"getRadarOverview",
        {{"maxDistance", maxDistance}, {"target_lat", target.lat}, {"target_lon", target.lon}}},
       std::move(reply), readRadarGroups);
}

void RovidoNetwork::getRadarList(int lastIndex, const std::string& search_type, const FilterValue& filter,
                                 Reply<FirstThousand<SearchHit>> reply) {
  const auto read = [kind = listKindOf(search_type)](const Json& response) {
    return response["search_info"].list([kind](const Json& hit) { return readSearchHit(hit, kind); });
  };
  call({"getRadarList",
        {{"lastIndex", lastIndex}, {"search_type", search_type}, {"filter_option", filter.toJson()}}},
       std::move(reply), read);
}

void RovidoNetwork::getNearCheckin(Reply<FirstThousand<NearContent>> reply) {
  call({"getNearCheckin"}, std::move(reply), listAt<NearContent>("near_content"));
}

void RovidoNetwork::getNearContent(std::optional<int> lastIndex, const Id& view_content_id,
                                   std::optional<Position> target, int count,
                                   Reply<FirstThousand<ContentInfo>> reply) {
  Fields fields{{"view_content_id", view_content_id}, {"count", count}};
  if (target) {
    fields.insert(fields.begin(), {Field("target_lat", target->lat), Field("target_lon", target->lon)});
  }
  if (lastIndex) fields.emplace_back("lastIndex", *lastIndex);
  call({"getNearContent", std::move(fields)}, std::move(reply), listAt<ContentInfo>("near_content"));
}

void RovidoNetwork::getNearbyTravel(Position target, int count, Reply<FirstThousand<ContentInfo>> reply) {
  call({"getNearbyTravel", {{"t_lat", target.lat}, {"t_lon", target.lon}, {"count", count}}},
       std::move(reply), listAt<ContentInfo>("nearby_info"));
}

void RovidoNetwork::tracking(Reply<TrackingAnswer> reply, std::optional<Position> position) {
  call({.method = "tracking", .position = position}, std::move(reply), TrackingAnswer::read);
}

}  // namespace rovido
