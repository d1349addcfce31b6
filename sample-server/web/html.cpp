/*
 * Builds the HTML that web pages are put together from: escaped text, translated elements, images,
 * rows of places and the document around them. Plain text enters through tag, which translates and
 * then escapes it. Bodies and attributes are joined as finished HTML, so whoever writes them must
 * escape the values inside. The style sheet is copied into the head of the document, and an
 * unknown address gets the same frame with another status.
 */
#include "sample-server/web/html.h"

namespace rovido::sample {
namespace {

// The map rules measure in --unit, a custom property that is read here but not set. In a panorama
// the even images are mirrored, so neighbours meet at the same edge of the photo. A film's images
// lie on top of one another, invisible until the class "on" fades one in.
constexpr auto style = R"(
* { box-sizing: border-box; margin: 0 }
::-webkit-scrollbar { display: none }
body { max-width: 640px; margin: auto; background: #fff; color: #333; word-break: keep-all;
       overflow-wrap: anywhere; font: 15px/1.65 "Noto Sans CJK KR", "Noto Sans", sans-serif }
:lang(ja) body { font-family: "Noto Sans CJK JP", sans-serif; word-break: normal }
:lang(zh) body { font-family: "Noto Sans CJK SC", sans-serif; word-break: normal }
main { padding: 22px 20px 28px }
h1 { font-size: 23px; line-height: 1.3 }
h2 { margin-top: 24px; color: #FF5A39; font-size: 15px }
p { margin-top: 8px }
a { color: #FF5A39 }
small, .quiet { color: #707070 }
.kicker { margin: 0 0 4px; color: #FF5A39; font-size: 12px; font-weight: bold }
.cover { display: block; width: 100%; aspect-ratio: 32 / 21; object-fit: cover; background: #f2f2f2 }
main .cover { margin-top: 16px; border-radius: 5px }
.address { padding: 12px; border-radius: 5px; background: #f6f6f6; user-select: all }
.row { display: flex; align-items: center; gap: 12px; padding: 10px 20px; border-top: 1px solid #eee }
.row b { color: #D63A1B }
.row img { width: 40px; height: 40px; border-radius: 50%; background: #f2f2f2 }
.row span { flex: 1; font-size: 14px; line-height: 1.3 }
footer { padding: 24px; color: #FF5A39; font-weight: bold; text-align: center }
.map { display: block; width: 100%; height: min(72vh, 125vw) }
.map.leaflet-container { background: #cfe8f3; font-family: inherit }
.map .pin, .map .cluster, .map .phone, .map .toward, .map .label, .map .province {
  position: absolute; box-sizing: border-box; transform: translate(-50%, -50%) }
.map .pin { width: calc(var(--unit) * 20); height: calc(var(--unit) * 20); border-radius: 50%;
            border: calc(var(--unit) * 2) solid #fff; background: #D63A1B; color: #fff;
            font-size: calc(var(--unit) * 11); font-weight: bold; line-height: calc(var(--unit) * 16);
            text-align: center }
.map .cluster { width: calc(var(--unit) * 28); height: calc(var(--unit) * 28); border-radius: 50%;
                border: calc(var(--unit) * 3) solid #fff; background: #D63A1B; color: #fff; cursor: pointer;
                font-size: calc(var(--unit) * 12); font-weight: bold; line-height: calc(var(--unit) * 22);
                text-align: center; box-shadow: 0 0 0 calc(var(--unit) * 4) #D63A1B40 }
.map .toward { width: calc(var(--unit) * 18); height: calc(var(--unit) * 18); background: #1BA2E2;
               clip-path: polygon(100% 50%, 0 0, 30% 50%, 0 100%) }
.map .phone { width: calc(var(--unit) * 12); height: calc(var(--unit) * 12); border-radius: 50%;
              border: calc(var(--unit) * 2) solid #fff; background: #1BA2E2;
              box-shadow: 0 0 0 calc(var(--unit) * 7) #1BA2E233 }
.map .label { color: #333; font-size: calc(var(--unit) * 11); font-weight: bold; line-height: 1.2;
              white-space: nowrap; text-shadow: 0 0 2px #fff, 0 0 2px #fff, 0 0 3px #fff, 0 0 3px #fff,
              0 0 4px #fff }
.map .province { color: #675e50; font-size: calc(var(--unit) * 9); white-space: nowrap;
                 text-shadow: 0 0 2px #f4f1ea, 0 0 2px #f4f1ea, 0 0 3px #f4f1ea }
.panorama { position: fixed; inset: 0; display: flex; overflow: hidden; background: #222; cursor: grab;
            touch-action: none; user-select: none }
.panorama img { height: 100%; pointer-events: none }
.panorama img:nth-child(even) { transform: scaleX(-1) }
.film { position: fixed; inset: 0; background: #000; cursor: pointer; user-select: none }
.film img { position: absolute; inset: 0; width: 100%; height: 100%; object-fit: contain; opacity: 0;
            transition: opacity .6s }
.film img.on { opacity: 1 }
.film.paused .caption span { color: #FF5A39 }
.progress { position: fixed; left: 0; top: 0; width: 0; height: 4px; background: #FF5A39 }
.caption { position: fixed; inset: auto 0 0; padding: 14px; background: #0008; color: #fff; text-align: center;
           pointer-events: none }
)";

}  // namespace

// Expects plain text: a second pass would turn &amp; into &amp;amp; and show the entity to the
// reader. Both kinds of quotes are replaced, so the result also fits inside a quoted attribute.
// Going byte by byte does not harm UTF-8, because the bytes of its longer characters are 0x80 or
// above and match none of the cases.
std::string escaped(std::string_view text) {
  std::string html;
  for (const char letter : text) {
    switch (letter) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\'': html += "&#39;"; break;
      default: html += letter;
    }
  }
  return html;
}

std::string tag(const Query& query, const std::string& name, std::string_view text,
                const std::string& attributes) {
  return "<" + name + (attributes.empty() ? "" : " ") + attributes + ">" + escaped(query.say(text)) + "</" +
         name + ">";
}

// The file name comes with its ending, as in "palace.jpg". The class goes in unescaped and may be
// empty.
std::string image(std::string_view photoFile, const std::string& cssClass) {
  return "<img alt='' class='" + cssClass + "' src='/photos/" + escaped(photoFile) + "'>";
}

// The place needs at least one photo, since at(0) throws on an empty list. An empty detail still
// leaves an empty small element in the row.
std::string placeRow(const Query& query, std::size_t number, const Item& place, std::string_view detail) {
  return "<div class=row>" + tag(query, "b", std::to_string(number)) +
         image(place.photos.at(0) + "_round.png", "") + tag(query, "span", place.title) +
         tag(query, "small", detail) + "</div>";
}

Response page(const Query& query, std::string_view title, const std::string& body) {
  // The language codes are themselves a text in four forms, so JP yields "ja", which in turn
  // switches on the :lang(ja) fonts of the style sheet. The title passes through tag and may be
  // plain text, while the body goes in as it stands.
  return {.contentType = "text/html; charset=utf-8",
          .body = "<!doctype html><html lang=" + query.say("ko|en|ja|zh") +
                  "><meta charset=utf-8><meta name=viewport content='width=device-width, initial-scale=1'>" +
                  tag(query, "title", title) + "<style>" + style + "</style><body>" + body +
                  "</body></html>"};
}

Response notFound(const Query& query) {
  constexpr auto title =
      "페이지를 찾을 수 없습니다|There is no such page|ページが見つかりません|找不到该页面";
  Response response = page(query, title, "<main>" + tag(query, "h1", title) + "</main>");
  // Set afterwards, because page takes no status.
  response.status = 404;
  return response;
}

}  // namespace rovido::sample
