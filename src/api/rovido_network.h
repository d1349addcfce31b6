// The server's methods, known everywhere as RVN. Each takes plain values and a Reply; the bodies are in
// methods/, a file for each section below. A list that one answer brings is a FirstThousand: a method that
// takes `lastIndex` gives it a page at a time.
#pragma once

#include "api/answer_list.h"
#include "api/api_client.h"
#include "api/filter_value.h"
#include "api/mypage.h"
#include "api/sale.h"
#include "api/search.h"
#include "api/support.h"
#include "api/tracking.h"
#include "api/version.h"

namespace rovido {

class MultipartBody;
struct FileRef;

// The answer of a method that no screen reads. The first screen that does replaces it with a record, and
// each of its lists with a FirstThousand.
struct UnreadAnswer {
  Json response;
};

class RovidoNetwork final : public ApiClient {
 public:
  RovidoNetwork(const Phone& phone, const BuildSettings& settings, Stores& stores,
                TranslateManager& translate, Alerts& alerts, Hooks hooks);

  const ArchitectInfo ARCHITECT_INFO;
  std::optional<std::string> PUSH_ID;  // these two from the moment the push service reports them
  std::optional<std::string> PLAYER_ID;
  bool mypage_is_reload = false;  // a write has made the my page stale

  // ---- Start-up and the user's account.

  // Stores a newer pack, if the server has one.
  void getLanguagePack(bool is_crash, Reply<> reply);
  void versionCheck(Reply<VersionInfo> reply);
  // Stores the preference and takes the offered languages from it.
  void getPreference(Reply<> reply);
  void getRegion(Reply<Regions> reply);
  // These three store the identity before onOk runs.
  void signupGuest(Reply<Identity> reply);
  void login(Reply<LoginInfo> reply);
  void facebookLogin(const FacebookData& facebook_data, Reply<Identity> reply);
  // Stores the identity after onOk has run.
  void signup(const std::string& email, const std::string& password, Reply<Identity> reply);
  // From here on, storing what an answer carries is up to the caller.
  void signin(const std::string& email, const std::string& password, Reply<Identity> reply);
  // Answers with the nickname as the server keeps it.
  void setNickName(const std::string& nickname, Reply<std::string> reply);
  void findPassword(const std::string& email, Reply<> reply);
  void changePassword(const std::string& current, const std::string& next, const std::string& repeated,
                      Reply<PasswordChange> reply);
  void logOut(Reply<> reply);
  void leave(Reply<> reply);
  // The new language rides in the common fields.
  void setLanguage(Reply<> reply);

  // ---- The home screen, the tabs' lists, search, and what lies near.

  void getMainBanner(Reply<FirstThousand<MainBanner>> reply);
  void getScreenMain(Reply<FirstThousand<PreviewElement>> reply);
  void getBestCourse(Reply<FirstThousand<CourseInfo>> reply);
  void getRecommend(int recommend_1, int recommend_2, Reply<FirstThousand<ContentInfo>> reply);
  // The first page has no last review.
  void getFeed(const Id& last_review_id, int page_size, Reply<FirstThousand<ReviewInfo>> reply);
  void getCourseList(int lastIndex, const FilterValue& filter, Reply<FirstThousand<CourseInfo>> reply);
  void getStampList(int lastIndex, const FilterValue& filter, Reply<FirstThousand<StampInfo>> reply);
  void getScreenExperience(Reply<FirstThousand<FeaturedPreview>> reply);
  void getPopularTravelGoods(Reply<FirstThousand<ContentInfo>> reply);
  void getLatestTravelGoods(Reply<FirstThousand<ContentInfo>> reply);
  void getTravelGoodsList(int lastIndex, const FilterValue& filter, Reply<FirstThousand<ContentInfo>> reply);
  void getScreenAccommodation(Reply<FirstThousand<FeaturedPreview>> reply);
  void getPopularAccommodation(Reply<FirstThousand<ContentInfo>> reply);
  void getLatestAccommodation(Reply<FirstThousand<ContentInfo>> reply);
  void getAccommodationList(int lastIndex, const FilterValue& filter,
                            Reply<FirstThousand<ContentInfo>> reply);
  void search(const std::string& text, Reply<std::vector<RadarGroup>> reply);
  void getSearchList(int lastIndex, const std::string& search_type, const std::string& search_string,
                     const FilterValue& filter, Reply<FirstThousand<SearchHit>> reply);
  void getRegionRadarOverview(const CityCodes& city_codes, Reply<std::vector<RadarGroup>> reply);
  void getRadarOverview(int maxDistance, Position target, Reply<std::vector<RadarGroup>> reply);
  void getRadarList(int lastIndex, const std::string& search_type, const FilterValue& filter,
                    Reply<FirstThousand<SearchHit>> reply);
  void getNearCheckin(Reply<FirstThousand<NearContent>> reply);
  void getNearContent(std::optional<int> lastIndex, const Id& view_content_id, std::optional<Position> target,
                      int count, Reply<FirstThousand<ContentInfo>> reply);
  void getNearbyTravel(Position target, int count, Reply<FirstThousand<ContentInfo>> reply);
  // Reports the phone's position, or the one given in its place.
  void tracking(Reply<TrackingAnswer> reply, std::optional<Position> position = {});

  // ---- One item in full, and what is counted or reported of it.

  void getContentDetail(const Id& content_id, Reply<ContentInfo> reply);
  void getCourseDetail(const Id& course_id, Reply<CourseInfo> reply);
  void getFeaturedDetail(const Id& featured_id, Reply<FeaturedInfo> reply);
  // `history_id` names one of the user's runs, or is empty.
  void getStampDetail(const Id& stamp_id, const Id& history_id, Reply<StampInfo> reply);
  // A review may have been deleted, so a failure shows no alert.
  void getReviewDetail(const Id& review_id, Reply<ReviewInfo> reply);
  void getUserDetail(const Id& user_id, Reply<UserProfileInfo> reply);
  void getWebLinkDetail(const Id& weblink_id, Reply<WeblinkInfo> reply);
  void getBundleDetail(const Id& bundle_id, Reply<UnreadAnswer> reply);
  void getCodeInfo(const std::string& code_type, const std::string& code_value, Reply<CodeInfo> reply);
  void isContentInStamp(const Id& content_id, Reply<bool> reply);
  void getTravelCheckInList(const Id& travel_id, Reply<FirstThousand<CheckinInfo>> reply);
  void getContentReviewList(int lastIndex, const Id& content_id, Reply<FirstThousand<ReviewInfo>> reply);
  void getRefundPolicy(const Id& content_id, Reply<std::string> reply);
  // The address of a guest-house listing's live-chat channel.
  void getLiveChannel(const Id& etc_id, Reply<std::string> reply);
  // Counts a view.
  void hit(ElementType target_type, const Id& target_id);
  void userReport(const Id& content_id, ReportType report_type, const std::string& content);

  // ---- Saved items and likes. A true answer means that the item is saved now.

  void archiveContent(const Id& content_id, bool state, Reply<bool> reply);
  void archiveCourse(const Id& course_id, bool state, Reply<bool> reply);
  void archiveFeatured(const Id& featured_id, bool state, Reply<bool> reply);
  void archiveStamp(const Id& stamp_id, bool state, Reply<bool> reply);
  void setReviewInterest(const Id& review_id, bool state, Reply<ReviewInterest> reply);
  void setEtcInterest(const Id& etc_id, bool state, Reply<bool> reply);
  void isContentArchive(const Id& content_id, Reply<bool> reply);
  void isInterestCourse(const Id& course_id, Reply<bool> reply);
  void isInterestFeatured(const Id& featured_id, Reply<bool> reply);
  void isInterestStamp(const Id& stamp_id, Reply<bool> reply);
  void isInterestReview(const Id& review_id, Reply<bool> reply);
  void isInterestEtc(const Id& etc_id, Reply<bool> reply);
  void getArchiveInfo(Reply<ArchiveSummary> reply);
  void getArchiveCourse(int lastIndex, Reply<FirstThousand<CourseInfo>> reply);
  void getArchiveContent(int lastIndex, const std::string& content_type,
                         Reply<FirstThousand<ContentInfo>> reply);
  void getArchiveStamp(int lastIndex, Reply<FirstThousand<StampInfo>> reply);

  // ---- Reviews, comments, followers and the my page.

  void getReviewList(int lastIndex, const Id& target_user_id, Reply<FirstThousand<ReviewInfo>> reply);
  void getComent(const Id& review_id, const Id& last_comment_id, Reply<FirstThousand<CommentInfo>> reply);
  void getNewComment(const Id& review_id, const Id& first_comment_id,
                     Reply<FirstThousand<CommentInfo>> reply);
  void getReviewInterestList(const Id& review_id, const Id& last_interest_id,
                             Reply<FirstThousand<FollowUserInfo>> reply);
  // The three comment writes take plain text, and say whether the server kept the comment.
  void writeReviewComment(const Id& review_id, const Id& tour_id, const std::string& text,
                          Reply<CommentSave> reply);
  void writeReviewTagComment(const Id& review_id, const Id& tour_id, const std::string& text,
                             const Id& tag_user_id, const std::string& tag_user_nickname,
                             Reply<CommentSave> reply);
  void writeReviewModifyComment(const Id& review_id, const Id& tour_id, const std::string& text,
                                const Id& comment_id, Reply<CommentSave> reply);
  void deleteReviewComment(const Id& comment_id, Reply<> reply);
  void deleteReview(const Id& review_id, Reply<> reply);
  void reviewReport(const Id& review_id, Reply<> reply);
  // False only while a review tied to that visit is still to write.
  void isReviewWrite(const Id& activate_id, Reply<bool> reply);
  void follow(const Id& target_user_id, Reply<> reply);
  void cancelFollow(const Id& target_user_id, Reply<> reply);
  void getFollowerList(const Id& target_user_id, Reply<FirstThousand<FollowUserInfo>> reply);
  void getFollowingList(const Id& target_user_id, Reply<FirstThousand<FollowUserInfo>> reply);
  void getCheckInList(const Id& target_user_id, Reply<FirstThousand<CheckinInfo>> reply);
  void getUserMypageInfo(const Id& target_user_id, Reply<MypageInfo> reply);
  void removeProfile(Reply<> reply);
  // `analysis_result` is the JSON text of the six counts; the scores saved come back.
  void writeAnalysis(const std::string& analysis_result, Reply<FirstThousand<double>> reply);
  std::string userImageAddress(const Id& user_id) const;

  // ---- The user's runs of stamp tours, and their gifts.

  void getStampHistory(Reply<StampHistoryCounts> reply);
  void getStampHistoryList(int lastIndex, bool is_complete, Reply<FirstThousand<StampHistoryInfo>> reply);
  void beganStamp(const Id& stamp_id, Reply<> reply);
  void getGiftInfo(const Id& gift_id, Reply<GiftInfo> reply);
  void receiveGift(const Id& stamp_history_id, const std::string& name, const std::string& phone,
                   Reply<> reply);

  // ---- Bookings and payment.

  // A booking record is needed where the content asks for one; without, an empty one goes. Both it and the
  // rows go as JSON text.
  void order(const Id& content_id, const std::vector<SaleItem>& sale_data, bool is_pre,
             const std::optional<NecessaryInfo>& necessary_info, Reply<SaleInfo> reply);
  // The older panel's order: rows by name, and what the seller asked for as one text.
  void order(const Id& content_id, const std::vector<NamedSaleItem>& sale_data, bool is_pre,
             const std::string& necessary_info, Reply<SaleInfo> reply);
  void bill(const Id& sale_id, const BillInfo& bill_info, Reply<SaleInfo> reply);
  // Without an `imp_uid` the field is left out.
  void billValidAndUpdate(const Id& sale_id, const std::optional<std::string>& imp_uid,
                          Reply<SaleInfo> reply);
  void getSaleList(int lastIndex, Reply<FirstThousand<SaleInfo>> reply);
  void getSaleDetail(const Id& sale_id, Reply<SaleInfo> reply);
  // True when the mail went out. The address goes as typed.
  void sendVoucher(const Id& sale_id, const std::string& email, Reply<bool> reply);

  // ---- Notifications, notices, settings and support.

  // A plain GET, of which every failure is silent.
  void getUnconfirmed(Callback<const Unconfirmed&> onOk);
  // A page of the notifications, from the `lastIndex`th on.
  void getAlramList(int lastIndex, Reply<FirstThousand<AlramInfo>> reply);
  void readAlram(const Id& alram_id);
  void viewAlram();
  void getNoticeList(Reply<FirstThousand<NoticeInfo>> reply);
  void noticeRead(const Id& notice_id);
  void viewNotice();
  void getPushList(Reply<FirstThousand<PushInfo>> reply);
  // The kind's state once the server has taken the change.
  void setPushNegative(const Id& push_id, bool state, Reply<bool> reply);
  void getFaqList(Reply<FirstThousand<FaqInfo>> reply);
  // Plain texts, as typed.
  void submitContact(const std::string& title, const std::string& content, const std::string& email,
                     Reply<> reply);

  // ---- Methods that the server still offers and no screen calls.

  void getTravelDetail(const Id& travel_id, Reply<UnreadAnswer> reply);
  void isContentSelect(const Id& content_id, const std::string& content_type, Reply<UnreadAnswer> reply);
  void getTravelSubInfo(const Id& travel_id, Reply<UnreadAnswer> reply);
  void getEtcDetail(const Id& etc_id, Reply<UnreadAnswer> reply);
  void getMypageInfo(Reply<UnreadAnswer> reply);
  void getMypageLatest(const Id& last_review_id, const Id& last_archive_course_id, Reply<UnreadAnswer> reply);
  void getArchiveList(const std::string& archive_type, Reply<UnreadAnswer> reply);
  void getReviewTravel(const Id& travel_id, Reply<UnreadAnswer> reply);
  void getNearby(Reply<UnreadAnswer> reply);
  void activateTravel(const Id& travel_id, Reply<UnreadAnswer> reply);
  void getFilterCourse(const std::vector<std::string>& types, const std::vector<Id>& area_codes,
                       Reply<UnreadAnswer> reply);
  void getFilterEtc(const std::vector<Id>& area_codes, Reply<UnreadAnswer> reply);
  void getProfileImage(const Id& target_user_id, Reply<UnreadAnswer> reply);
  void getWebLink(const Id& link_id, Reply<UnreadAnswer> reply);
  void getRelationCourse(const Id& travel_id, Reply<UnreadAnswer> reply);
  void getElementInfo(ElementType element_type, const Id& element_id, Reply<UnreadAnswer> reply);
  void getCode(const std::string& code_value, Reply<UnreadAnswer> reply);
  void enterLiveChat(Reply<UnreadAnswer> reply);

  // ---- Uploads. The listener hears every event of the request; of a photo that cannot be read it hears at
  // once, as an error.

  using UploadListener = Callback<const RequestEvent&>;
  void uploadReview(const Id& content_id, const Id& activate_id, int rating, const std::string& text,
                    const std::vector<ReviewPhoto>& photos, UploadListener listener);
  void modifyReview(const Id& review_id, int rating, const std::string& text,
                    const std::vector<ReviewPhoto>& photos, UploadListener listener);
  void uploadUserProfile(const FileRef& photo, UploadListener listener);

 private:
  // For a method whose answer nobody waits for.
  void send(Call what);
  // The device record, followed by a call's own fields.
  Fields deviceFields(Fields own = {}) const;
  Fields pushFields() const;
  Step identityWriteBack(std::optional<std::string> absentNickname = {});
  Step reloadMypage();
  Step refreshUnconfirmed();
  MultipartBody beginUpload();

  int uploadsBegun_ = 0;
};

}  // namespace rovido
