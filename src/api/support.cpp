#include "api/support.h"

namespace rovido {

PushInfo PushInfo::read(const Json& json) {
  return {.id = json["id"].id(), .title = json["title"].text(), .is_state = json["is_state"].isTrue()};
}

NoticeInfo NoticeInfo::read(const Json& json) {
  NoticeInfo notice{.id = json["id"].id(),
                    .title = json["title"].text(),
                    .update_date = json["update_date"].text(),
                    .is_read = json["is_read"].isTrue(),
                    .image = json["image"].texts(),
                    .content = json["content"].text()};
  if (Id link = json["link"].id()) notice.link = {readElementType(json["link_type"]), std::move(link)};
  return notice;
}

FaqInfo FaqInfo::read(const Json& json) { return {json["title"].text(), json["content"].text()}; }

AlramInfo AlramInfo::read(const Json& json) {
  AlramInfo alram{
      .id = json["id"].id(),
      .is_read = json["is_read"].isTrue(),
      .from_user_id = json["from_user_id"].id(),
      .from_user_nickname = json["from_user_nickname"].text(),
      .message = json["message"].text(),
      .message_key = json["message_key"].isText() ? json["message_key"].optionalText() : std::nullopt,
      .send_date = json["send_date"].text()};
  if (const Json data = json["data"]; data.isObject()) {
    alram.data = {readElementType(data["element_type"]), data["id"].id()};
  }
  return alram;
}

}  // namespace rovido
