/*
 * Answers web addresses with pages: webPage matches the path, looks items up in the catalogue and
 * hands them to a builder, which joins fragments from html.h and wraps them with page, or fills a
 * Map for mapPage. Builders that are handed an item accept null and answer with notFound, so a
 * lookup can be passed straight on. The language travels inside the query; where the path names
 * one, webPage sets it before the builder runs, since titles and texts are translated while the
 * page is built.
 */
#include "sample-server/web/pages.h"

#include "sample-server/methods/methods.h"
#include "sample-server/web/html.h"
#include "sample-server/web/map.h"

namespace rovido::sample {
namespace {

using Path = std::vector<std::string>;

constexpr auto footer = "<footer>Rovido</footer>";

// A line that starts with "# " is a heading, any other a paragraph.
std::string prose(const Query& query, std::string_view text) {
  std::string html;
  // Translation has to come before the split into lines, because the bar between two languages can
  // stand in the middle of a line: in termsPage the last Korean line runs straight into the first
  // English heading.
  const std::string translated = query.say(text);
  for (const std::string_view line : split(translated, "\n")) {
    if (!line.empty()) {
      // The marker includes its space, so substr(2) leaves the bare heading, and "#Where" would
      // remain a paragraph.
      html += line.starts_with("# ") ? tag(query, "h2", line.substr(2)) : tag(query, "p", line);
    }
  }
  return html;
}

// Opens the main element and leaves it open, so that callers can add to it; they must close it
// themselves.
std::string introduction(const Query& query, const Item& item, std::string_view kicker) {
  // An item without photos borrows the cover of its first child. One of the two must have a photo,
  // since at(0) throws otherwise.
  const Item& pictured = item.photos.empty() ? *item.children.at(0) : item;
  return image(pictured.photos.at(0) + ".jpg", "cover") + "<main>" + tag(query, "p", kicker, "class=kicker") +
         tag(query, "h1", item.title) + tag(query, "p", item.subtitle, "class=quiet");
}

// What a share link shows of any item; also a web link's article and a content's guide.
Response itemPage(const Query& query, const Item* item, std::string_view kicker = "") {
  if (!item) return notFound(query);
  // An empty kicker stands for the heading of the item's kind. This reads the item, so it has to
  // follow the null check.
  std::string body = introduction(query, *item, kicker.empty() ? headingOf(item->kind) : kicker);
  body += prose(query, item->overview);
  if (item->isContent()) body += tag(query, "h2", "위치|Where|場所|位置") + tag(query, "p", item->address);
  // Photo 0 is already the cover, so the rest start at 1. An item without photos skips the loop,
  // as 1 < 0 is false.
  for (std::size_t index = 1; index < item->photos.size(); ++index) {
    body += image(item->photos[index] + ".jpg", "cover");
  }
  body += "</main>";
  std::size_t number = 0;
  // The rows come after the main element is closed, because they bring their own side padding and
  // would be indented twice inside it.
  for (const Item* child : item->children) body += placeRow(query, ++number, *child, "");
  return page(query, item->title, body + footer);
}

// Stands in for handing the link to a messenger.
Response sharePage(const Query& query) {
  const Item* item = catalogue().find(query["viewer_type"], query["id"]);
  if (!item) return notFound(query);
  // Has the three parts that webPage reads as element type, id and language key, so opening the
  // link leads to itemPage in the sharer's language.
  const std::string link =
      query.origin + "/" + item->elementType() + "/" + item->id + "/" + keyOf(query.language);
  // The link is written twice: tag escapes the visible text by itself but takes attributes as they
  // stand, hence the call of escaped for href.
  return page(query, item->title,
              introduction(query, *item, "공유하기|Share|シェア|分享") +
                  tag(query, "h2",
                      "친구에게 이 주소를 보내세요|Send a friend this "
                      "address|このアドレスを友だちに送りましょう|把这个地址发给朋友") +
                  "<p class=address>" + tag(query, "a", link, "href='" + escaped(link) + "'") +
                  "</p></main>" + footer);
}

// The photo beside its mirror image has no seam, so the view can turn without end.
Response panoramaPage(const Query& query) {
  // One circle is the photo plus its mirror image. If the photo is 900 pixels wide, the circle is
  // 1800, and offset 1800 looks the same as 0, so the remainder hides the jump. Adding the circle
  // first turns a drag to -5 into 1795 instead of a negative position. The second pair of images
  // fills the view to the right of the wrap. While the width is still 0 the step is skipped,
  // because a remainder by 0 gives NaN.
  constexpr auto turning = R"(<script>
const view = document.querySelector('.panorama');
let offset = 0, held = false;
view.onpointerdown = event => { held = true; view.setPointerCapture(event.pointerId); };
view.onpointerup = view.onpointercancel = () => { held = false; };
view.onpointermove = event => { if (held) offset -= event.movementX; };
(function turn() {
  const circle = 2 * view.firstChild.width;
  if (circle) view.scrollLeft = offset = (offset + (held ? 0 : 0.4) + circle) % circle;
  requestAnimationFrame(turn);
})();
</script>)";
  const Item* content = catalogue().find("content", query["content_id"]);
  const std::size_t index = query.count("index", 1);
  // The address counts photos from 1. Index 0 must be refused before the subtraction below, where
  // it would wrap around to a huge number; a content without photos has no valid index.
  if (!content || index < 1 || index > content->photos.size()) return notFound(query);
  // The copies must stay direct neighbours at the start of their box: the style sheet mirrors them
  // by even position, and the script measures the first child.
  const std::string photo = image(content->photos[index - 1] + ".jpg", "");
  return page(
      query, content->title,
      "<div class=panorama>" + photo + photo + photo + photo + "</div><div class=caption>" +
          tag(query, "b", content->title) + "<br>" +
          tag(query, "span", "끌어서 둘러보세요|Drag to look around|ドラッグして見回す|拖动查看四周") +
          "</div>" + turning);
}

Response termsPage(const Query& query) {
  constexpr auto title = "이용약관|Terms of use|利用規約|使用条款";
  // Two forms, Korean and English; Japanese and Chinese readers get the English one. Line breaks
  // divide the headings and paragraphs for prose.
  constexpr auto terms =
      "# 샘플 서버입니다\n이 서버는 내 컴퓨터에서만 동작합니다. 숙소, 체험, 가격, 회원과 축제 날짜는 모두 "
      "예시입니다.\n"
      "# 보관하는 정보\n이메일 주소, 닉네임, 저장한 항목, 체크인과 리뷰를 보관합니다. 비밀번호는 해시로만 "
      "보관합니다.\n"
      "# 위치\n위치는 가까운 장소를 찾고 체크인하는 데에만 씁니다.\n"
      "# 탈퇴\n탈퇴하면 계정과 함께 모든 기록이 지워집니다.|"
      "# This is a sample server\nIt runs on your own computer. Its lodgings, experiences, prices, members "
      "and "
      "festival dates are made up.\n"
      "# What it keeps\nYour e-mail address, nickname, saved items, check-ins and reviews. Your password is "
      "kept "
      "only as a hash.\n"
      "# Your position\nIt is used to find places near you and to check you in, and for nothing else.\n"
      "# Leaving\nRemoving your account removes everything that belongs to it.";
  return page(query, title, "<main>" + tag(query, "h1", title) + prose(query, terms) + "</main>" + footer);
}

// What a buyer agrees to at checkout, a page for each box.
struct Agreement {
  // Compared byte for byte with the last part of the path, so its spelling is part of the address.
  std::string_view file;
  std::string_view title;
  std::string_view text;
};

// In the texts a bar starts the next language, in the order of Language, and a line break ends a
// heading or paragraph. webPage searches this table, so a new entry is served without further
// code.
constexpr Agreement agreements[] = {
    {"pay_cancel.html", "취소와 환불|Cancelling and refunds|キャンセルと返金|取消与退款",
     "# 취소\n티켓이 발급되기 전에는 언제든 취소할 수 있습니다. 발급된 뒤에는 상품마다 적힌 환불 규정을 "
     "따릅니다.\n# 환불\n환불은 결제한 방법으로 돌려드립니다. 가상계좌로 입금하셨다면 알려 주신 계좌로 "
     "보내 드립니다.\n# 샘플 서버\n이 서버에서는 실제로 돈이 오가지 않습니다.|"
     "# Cancelling\nYou may cancel at any time before your ticket is issued. After that, the refund terms "
     "of the product apply.\n# Refunds\nMoney goes back the way it came. A deposit to a virtual account "
     "is paid back to the account that you name.\n# This is a sample server\nNo money changes hands here.|"
     "# キャンセル\nチケット発行前はいつでもキャンセルできます。発行後は商品ごとの返金規定に従います。\n"
     "# 返金\nお支払いと同じ方法で返金します。\n# サンプルサーバー\n実際のお金のやり取りはありません。|"
     "# 取消\n门票发放前可随时取消，发放后按各商品的退款规定处理。\n# 退款\n按原付款方式退回。\n"
     "# 示例服务器\n这里不会产生真实交易。"},
    {"user_info_write.html",
     "개인정보 수집과 이용|Collecting your details|個人情報の収集と利用|个人信息的收集与使用",
     "# 모으는 정보\n구매자의 이름과 전화번호, 예약에 필요한 대표 이용자의 정보를 받습니다.\n"
     "# 쓰는 곳\n주문을 처리하고 이용 안내를 보내는 데에만 씁니다.\n# 보관 기간\n이용이 끝나고 1년이 "
     "지나면 지웁니다.|"
     "# What we collect\nThe buyer's name and phone number, and what a booking needs to know of the "
     "person it is for.\n# What for\nTo handle the order and to tell you how to use it, and for nothing "
     "else.\n# How long\nA year after the order has been used, it is deleted.|"
     "# 収集する情報\n購入者の氏名と電話番号、予約に必要な代表者の情報です。\n# 利用目的\n注文の処理と"
     "ご案内にのみ使います。\n# 保管期間\nご利用の一年後に削除します。|"
     "# 收集的信息\n购买人的姓名和电话，以及预订所需的代表人信息。\n# 用途\n仅用于处理订单和发送使用"
     "说明。\n# 保存期限\n使用结束一年后删除。"},
    {"agree_other_transper_user_info.html",
     "개인정보 제3자 제공|Sharing your details with the seller|個人情報の第三者提供|向第三方提供个人信息",
     "# 받는 곳\n상품을 파는 숙소와 체험 업체입니다.\n# 주는 정보\n구매자와 대표 이용자의 이름, "
     "전화번호, 이용 날짜와 인원입니다.\n# 목적\n예약을 확인하고 당일에 맞이하기 위해서입니다.|"
     "# Who receives them\nThe lodging or the host of the experience that you buy from.\n# What they "
     "receive\nThe names and phone numbers of the buyer and the leader, the dates and the number of "
     "people.\n# Why\nTo confirm the booking and to welcome you on the day.|"
     "# 提供先\n商品を販売する宿泊施設と体験事業者です。\n# 提供する情報\n購入者と代表者の氏名、"
     "電話番号、利用日と人数です。\n# 目的\n予約の確認と当日のご案内のためです。|"
     "# 接收方\n出售商品的住宿和体验商家。\n# 提供的信息\n购买人和代表人的姓名、电话、使用日期和"
     "人数。\n# 目的\n用于确认预订和当天接待。"},
};

Response agreementPage(const Query& query, const Agreement& agreement) {
  return page(
      query, agreement.title,
      "<main>" + tag(query, "h1", agreement.title) + prose(query, agreement.text) + "</main>" + footer);
}

Response frontPage(const Query& query) {
  return page(query, "Rovido",
              image("palace.jpg", "cover") + "<main>" +
                  tag(query, "h1", "로비도 샘플 서버|Rovido's sample server") +
                  tag(query, "p", "앱을 이 주소에 연결하세요.|Point the app at this address.") + "</main>");
}

// The information of a tour whose detail shows it as a web page.
Response tourPage(const Query& query, const Item* tour) {
  if (!tour) return notFound(query);
  std::string body =
      introduction(query, *tour, "스탬프 투어 안내|About the tour|スタンプツアー案内|集章之旅介绍");
  // Photos after the first are left out here, unlike in itemPage; videoPage plays them.
  body += prose(query, tour->overview);
  body += tag(query, "h2", "도장을 찍는 곳|Where the stamps are|スタンプを押す場所|集章地点") + "</main>";
  std::size_t number = 0;
  for (const Item* place : tour->children) body += placeRow(query, ++number, *place, "");
  return page(query, tour->title, body + footer);
}

// A tour's introduction: its pictures and those of its places in turn, as a film that a tap pauses.
Response videoPage(const Query& query, const Item* tour) {
  // The time since the last frame is added only while playing, but last moves on during a pause
  // too, so resuming does not jump ahead. With 4 images the length is 12000 ms: at 7500 the image
  // with index 2 shows and the bar stands at 62.5%. The remainder starts the film over. The images
  // are collected once, so the script has to follow them in the page.
  constexpr auto playing = R"(<script>
const film = document.querySelector('.film'), frames = film.querySelectorAll('img');
const bar = document.querySelector('.progress'), frameTime = 3000, length = frameTime * frames.length;
let elapsed = 0, last = performance.now(), isPlaying = true;
film.onclick = () => { isPlaying = !isPlaying; film.classList.toggle('paused', !isPlaying); };
(function play(now) {
  if (isPlaying) elapsed = (elapsed + now - last) % length;
  last = now;
  frames.forEach((frame, index) => frame.classList.toggle('on', index === Math.floor(elapsed / frameTime)));
  bar.style.width = elapsed / length * 100 + '%';
  requestAnimationFrame(play);
})(last);
</script>)";
  if (!tour) return notFound(query);
  std::string frames;
  for (const std::string& photo : tour->photos) frames += image(photo + ".jpg", "");
  // The order of the images is the order of play, the tour's own first. A place without a photo
  // would make at(0) throw.
  for (const Item* place : tour->children) frames += image(place->photos.at(0) + ".jpg", "");
  return page(query, tour->title,
              "<div class=film>" + frames + "<div class=caption>" + tag(query, "b", tour->title) + "<br>" +
                  tag(query, "span",
                      "소개 영상 · 누르면 멈춥니다|Introduction · tap to pause|紹介映像 · タップで一時停止|"
                      "介绍视频 · 点击暂停") +
                  "</div><div class=progress></div></div>" + playing);
}

Response itemMap(const Query& query, std::string_view elementType, std::optional<Position> phone) {
  const Item* item = catalogue().find(elementType, query["id"]);
  if (!item) return notFound(query);
  // A content is a place itself and stands alone on its map; other kinds show their children. Only
  // a course has its places joined by a line.
  return mapPage(query, {.title = item->title,
                         .places = item->isContent() ? Items{item} : item->children,
                         .phone = phone,
                         .isRoute = item->kind == Kind::course});
}

Response nearbyMap(const Query& query) {
  const auto phone = query.position();
  // Without a position the list stays empty and the page still appears, centred on the default
  // position in projectionOf.
  Items spots = phone ? nearest(catalogue().checkInSpots(), *phone, 5000) : Items();
  // The minimum matters: resize(6) on a list of 3 would append null pointers, which mapPage
  // dereferences. So 3 spots stay 3, and 9 are cut to 6.
  spots.resize(std::min<std::size_t>(spots.size(), 6));
  return mapPage(query,
                 {.title = "내 주변|Around you|現在地の周辺|我的附近", .places = spots, .phone = phone});
}

Response routeMap(const Query& query) {
  const auto position = query.position("tlat", "tlon");
  // The target is required, while the phone's own position may be missing and then simply leaves
  // out the pin and the distance.
  if (!position) return notFound(query);
  // Not from the catalogue but a local item, which must outlive the mapPage call that receives its
  // address. It needs a photo because placeRow takes the first one.
  const Item target{
      .title = "목적지|Destination|目的地|目的地", .photos = {"hanok_lane"}, .position = *position};
  return mapPage(query,
                 {.title = target.title, .places = {&target}, .phone = query.position("clat", "clon")});
}

// A room's price as its host writes it: a whole number of won, or its own text; "ask" for none.
std::string priceText(const Json& price) {
  if (price.is_number_integer()) return wonOf(price.get<long>()) + "원";
  if (price.is_string() && !price.get_ref<const std::string&>().empty()) return price;
  // Reached by null, an empty string and also by a number with a fraction, which is not an integer
  // to the JSON library.
  return "문의";
}

// One price for every night, or the weekday's and the weekend's.
std::string pricesOf(const Json& room) {
  const Json prices = room.value("price", Json::array());
  // A missing list counts as empty and reads as "ask". From the third entry on, prices are
  // ignored.
  if (prices.size() < 2) return prices.empty() ? priceText(nullptr) : priceText(prices[0]);
  return "주중 " + priceText(prices[0]) + " · 주말 " + priceText(prices[1]);
}

// How many a room takes, as "2~4명"; empty when either end is not given.
std::string peopleOf(const Json& room) {
  // Takes a number or a string; a missing key or another type becomes empty, which makes the whole
  // result empty.
  const auto end = [&room](const char* key) {
    const Json value = room.value(key, Json());
    return value.is_number_integer() ? std::to_string(value.get<int>())
           : value.is_string()       ? value.get<std::string>()
                                     : "";
  };
  const std::string fewest = end("min_people");
  const std::string most = end("max_people");
  if (fewest.empty() || most.empty()) return "";
  // Compared as text after conversion, so the number 2 and the string "2" count as equal and give
  // "2명".
  return (fewest == most ? most : fewest + "~" + most) + "명";
}

// A guest house's prices, as its host keeps them: in Korean, with a line for those who read English.
Response guestHousePricePage(Query query, const std::string& id) {
  // Sets the order of the rows. The codes are keys in the listing's "room" object, and a code that
  // is not in this table is not shown.
  constexpr std::pair<const char*, const char*> roomNames[] = {
      {"single", "싱글룸"},   {"dormitory", "도미토리"}, {"triple", "트리플룸"}, {"twin", "트윈룸"},
      {"family", "패밀리룸"}, {"floor", "온돌방"},       {"double", "더블룸"}};
  const Json* listing = guestHouse(id);
  if (!listing) return notFound(query);
  // Changes this function's own copy. It comes after the null check, so notFound still speaks the
  // visitor's language, and before the title, which is translated with it.
  query.language = Language::KR;
  // The suffix is added after translation; added before, it would stick to the last language's
  // form and be missing from the Korean one.
  const std::string title = query.say(listing->at("title").get<std::string>()) + " 요금표";
  const Json rooms = listing->value("room", Json::object());
  std::string rows;
  for (const auto& [code, name] : roomNames) {
    const Json room = rooms.value(code, Json());
    // The type test must come first, since value throws on anything but an object, such as the
    // null that stands for a missing room.
    if (room.is_object() && room.value("state", false)) {
      // The name is escaped by hand, because tag would also escape the small element that shares
      // the span.
      rows += "<div class=row><span>" + escaped(name) + "<br>" + tag(query, "small", peopleOf(room)) +
              "</span>" + tag(query, "b", pricesOf(room)) + "</div>";
    }
  }
  // Tests the rows rather than the rooms, so a listing whose rooms are all switched off gets the
  // notice too.
  if (rows.empty()) rows = tag(query, "p", "지금 받는 방이 없습니다.", "class=quiet");
  return page(query, title,
              "<main>" + tag(query, "h1", title) +
                  tag(query, "p", "방 하나, 하룻밤의 요금입니다. 부가세가 포함되어 있습니다.") + "</main>" +
                  rows + "<main>" +
                  tag(query, "p", "Prices are for one room and one night, in Korean won, tax included.",
                      "class=quiet lang=en") +
                  "</main>" + footer);
}

}  // namespace

// Goes from fixed addresses to the general form: one- and two-part paths must be matched before
// the check for three parts turns them away. The query is a copy, so setting its language does not
// reach the caller.
Response webPage(const Path& path, Query query) {
  if (path.empty()) {
    // The root address doubles as a content's guide when the query names a content.
    if (query["content_id"].empty()) return frontPage(query);
    return itemPage(query, catalogue().find("content", query["content_id"]), "가이드|Guide|ガイド|指南");
  }
  if (path == Path{"content_viewer"}) return panoramaPage(query);
  if (path == Path{"kakao.html"}) return sharePage(query);

  // The word in the file name is also the element type for the lookup: "map_course.html" searches
  // the courses.
  for (const std::string type : {"content", "course", "stamp", "featured"}) {
    if (path == Path{"map_" + type + ".html"}) return itemMap(query, type, query.position());
  }
  if (path == Path{"map_local.html"}) return nearbyMap(query);
  if (path == Path{"admin_new", "map_rovido_navi.html"}) return routeMap(query);
  // Leaves the phone out, even if the query carries a position.
  if (path == Path{"admin_new", "map_rovido_travel.html"}) return itemMap(query, "content", std::nullopt);

  if (path.size() == 2 && path[0] == "etc_price") return guestHousePricePage(std::move(query), path[1]);
  if (path.size() == 2 && path[0] == "map") {
    // An unknown file name falls through to the length check below, which answers with notFound.
    if (auto file = mapFile(path[1])) return std::move(*file);
  }

  if (path.size() != 3) return notFound(query);
  // The terms speak the four languages, and only those: the folder is the language's key.
  if (path[0] == "agreement") {
    // languageOf reads an unknown key as US, so the way back exposes it: "XX" becomes "US", which
    // differs, and the page is refused.
    if (keyOf(languageOf(path[1])) != path[1]) return notFound(query);
    query.language = languageOf(path[1]);
    if (path[2] == "agreement_mobile.html") return termsPage(query);
    for (const Agreement& agreement : agreements) {
      if (path[2] == agreement.file) return agreementPage(query, agreement);
    }
    return notFound(query);
  }
  // Here an unknown key is accepted and reads as English, unlike in the agreement folder.
  query.language = languageOf(path[2]);
  if (path[0] == "stamp_info") return tourPage(query, catalogue().find("stamp", path[1]));
  if (path[0] == "video") return videoPage(query, catalogue().find("stamp", path[1]));
  return itemPage(query, catalogue().find(path[0], path[1]));
}

}  // namespace rovido::sample
