// The three methods that carry photos. They go past the common fields and the envelope.
#include "api/multipart.h"
#include "api/review_upload.h"
#include "api/rovido_network.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/phone.h"
#include "store/stores.h"

namespace rovido {
namespace {

const RequestEvent unreadablePhoto{.isError = true};

// The server takes the uploader for the user named in the body only when this token is that user's.
HttpRequest withToken(HttpRequest request, const std::string& access_token) {
  if (!access_token.empty()) request.headers.emplace_back("Authorization", "Bearer " + access_token);
  return request;
}

void addReviewText(MultipartBody& body, int rating, const std::string& text, size_t photoCount) {
  body.addField("rating_score", std::to_string(rating));
  body.addField("content", text);
  body.addField("cnt_image", std::to_string(photoCount));
}

// Each is numbered by its place among all the photos. False when one cannot be read. The body makes room for
// all of them first; then each is read just before it goes in and let go after, so that one photo at a time
// is held beside the body.
bool addNewPhotos(MultipartBody& body, const Files& files, const std::vector<ReviewPhoto>& photos) {
  size_t count = 0, bytes = 0;
  for (const ReviewPhoto& photo : photos) {
    if (photo.is_origin) continue;
    const auto size = files.sizeOf({Folder::documents, photo.fileName});
    if (!size) return false;
    ++count;
    bytes += *size;
  }
  body.reserveForJpegs(count, bytes);
  for (size_t i = 0; i < photos.size(); ++i) {
    if (photos[i].is_origin) continue;
    const auto photo = files.read({Folder::documents, photos[i].fileName});
    if (!photo) return false;
    const std::string number = std::to_string(i + 1);
    body.addJpeg("review_upload_" + number, "image" + number + ".jpg", *photo);
  }
  return true;
}

Json uploadIndex(const std::vector<ReviewPhoto>& photos) {
  std::vector<Json> index;
  index.reserve(photos.size());
  for (const ReviewPhoto& photo : photos) {
    index.push_back(photo.is_origin ? Json(photo.fileName) : Json(true));
  }
  return Json::array(index);
}

}  // namespace

bool addNewReview(MultipartBody& body, const Files& files, const std::string& nickname, const Id& content_id,
                  const Id& activate_id, int rating, const std::string& text,
                  const std::vector<ReviewPhoto>& photos) {
  body.addField("nickname", nickname);
  body.addField("travel_id", content_id.text);
  body.addField("active_id", activate_id ? activate_id.text : "false");
  addReviewText(body, rating, text, photos.size());
  return addNewPhotos(body, files, photos);
}

MultipartBody RovidoNetwork::beginUpload() {
  // The count tells apart two uploads of the same millisecond.
  MultipartBody body(phone_.codecs, std::to_string(phone_.clock.secondsSinceEpoch()) + " " +
                                        std::to_string(phone_.clock.now().count()) + " " +
                                        std::to_string(++uploadsBegun_));
  body.addField("user_id", stores_.USER_INFO.user_id.text);
  return body;
}

void RovidoNetwork::uploadReview(const Id& content_id, const Id& activate_id, int rating,
                                 const std::string& text, const std::vector<ReviewPhoto>& photos,
                                 UploadListener listener) {
  MultipartBody body = beginUpload();
  if (!addNewReview(body, phone_.files, stores_.USER_INFO.nickname.value_or(""), content_id, activate_id,
                    rating, text, photos)) {
    return listener(unreadablePhoto);
  }
  phone_.http.request(
      withToken(std::move(body).postTo(addressOf("uploadReview")), stores_.USER_INFO.access_token),
      std::move(listener));
}

void RovidoNetwork::modifyReview(const Id& review_id, int rating, const std::string& text,
                                 const std::vector<ReviewPhoto>& photos, UploadListener listener) {
  MultipartBody body = beginUpload();
  body.addField("nickname", stores_.USER_INFO.nickname.value_or(""));
  body.addField("review_id", review_id.text);
  addReviewText(body, rating, text, photos.size());
  if (!addNewPhotos(body, phone_.files, photos)) return listener(unreadablePhoto);
  body.addField("upload_index", uploadIndex(photos).encode());
  phone_.http.request(
      withToken(std::move(body).postTo(addressOf("modifyReview")), stores_.USER_INFO.access_token),
      std::move(listener));
}

void RovidoNetwork::uploadUserProfile(const FileRef& photo, UploadListener listener) {
  const auto bytes = phone_.files.read(photo);
  if (!bytes) return listener(unreadablePhoto);
  MultipartBody body = beginUpload();
  body.addJpeg("profile_image", stores_.USER_INFO.user_id.text + ".jpg", *bytes);
  phone_.http.request(
      withToken(std::move(body).postTo(addressOf("uploadUserProfile")), stores_.USER_INFO.access_token),
      std::move(listener));
}

}  // namespace rovido
