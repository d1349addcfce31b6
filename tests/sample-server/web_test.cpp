// Uploads, pictures, pages and the socket.
#include <httplib.h>

#include <cmath>
#include <numbers>

#include "sample-server/files.h"
#include "sample-server/listener.h"
#include "sample-server/web/html.h"
#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The boundary is MPFD-1, so a delimiter line in the helpers below reads --MPFD-1 and the last one
// --MPFD-1--. All of them must change together.
constexpr auto multipart = "multipart/form-data; boundary=MPFD-1";
// Four bytes with no NUL among them, so comparing this pointer with a response body covers the
// whole picture.
constexpr auto jpeg = "\xFF\xD8\xFF\xE0";

// The value goes in as it is, with no escaping, and ends at the CRLF before the next delimiter. A
// value may hold line breaks or even --MPFD, but not a full delimiter line.
std::string field(const std::string& name, const std::string& value) {
  return "--MPFD-1\r\ncontent-disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

// The default base64 decodes to the bytes of jpeg: /9j/ gives FF D8 FF and 4A== gives E0. It is
// broken by a CRLF in the middle and followed by a blank line, so the server has to skip line
// breaks when it decodes.
std::string file(const std::string& name, const std::string& base64 = "/9j/\r\n4A==") {
  return "--MPFD-1\r\ncontent-disposition: form-data; name=\"" + name +
         "\"; filename=\"image.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n" + base64 + "\r\n\r\n";
}

// Each part already ends in CRLF, so the last one is followed by an extra line break before the
// closing delimiter, and blank lines stand before the first part. The server must accept both.
std::string bodyOf(const std::string& parts) { return "\r\n\r\n" + parts + "\r\n--MPFD-1--\r\n"; }

// For answers that are JSON. A test that checks an answer as plain text calls phone.send itself.
Json upload(Phone& phone, const char* method, const std::string& parts) {
  return Json::parse(phone.send(method, multipart, bodyOf(parts)).body);
}

// Later parts replace earlier ones of the same name.
const std::string review = field("user_id", "mina") + field("travel_id", "changdeokgung") +
                           field("active_id", "checkin-1") + field("rating_score", "4") +
                           field("cnt_image", "0");

// The text holds what a form decoder could spoil: &, =, + and %20, Korean letters, CRLFs and a
// line that begins like the boundary but stops short of it.
TEST_F(SampleServer, AnUploadedReviewComesBackUnchangedAndCanBeEdited) {
  const std::string text = "@a&b=c+d%20|한글\r\n\r\n--MPFD\r\n";
  phone.becomeMina();
  // The second cnt_image replaces the 0 in review, so the count agrees with the two files. File
  // names count from 1.
  const std::string id =
      upload(phone, "uploadReview",
             review + field("content", text) + field("cnt_image", "2") + file("review_upload_1") +
                 file("review_upload_2"))["response"]["upload_info"]["id"];
  // The new review is expected at the head of the feed.
  Json first = phone.ask("getFeed")["feed_info"][0];
  EXPECT_EQ(first["id"], id);
  EXPECT_EQ(first["contents"], text);
  EXPECT_EQ(phone.get(first["image_review"][0]).body, jpeg);
  // The upload names the check-in active_id, while this question calls it activate_id.
  EXPECT_EQ(phone.becomeMina().ask("isReviewWrite", {{"activate_id", "checkin-1"}})["is_review_write"], true);

  // upload_index has one entry per photo of the edited review: true takes an uploaded file, an
  // address keeps a photo it already has. Here place 1 takes review_upload_1 and place 2 keeps the
  // old second photo, so the old first one is dropped.
  const std::string edit = review + field("review_id", id) + field("cnt_image", "2") +
                           file("review_upload_1") +
                           field("upload_index", Json::array({true, first["image_review"][1]}).dump());
  // The phone is still signed in as mina, so a user_id of jun contradicts its token and the edit
  // is refused. The same edit without that part then passes.
  EXPECT_EQ(upload(phone, "modifyReview", edit + field("user_id", "jun"))["error"], true);
  EXPECT_EQ(upload(phone, "modifyReview", edit)["error"], false);
  Json edited = phone.ask("getReviewDetail", {{"review_id", id}})["review_info"];
  EXPECT_EQ(phone.get(edited["image_review"][0]).body, jpeg);
  EXPECT_EQ(edited["image_review"][1], first["image_review"][1]);
  EXPECT_EQ(phone.get(first["image_review"][0]).status, 404) << "the dropped photo is gone";
}

// Each round adds one wrong part to a base that is otherwise accepted. As the later part wins, the
// added value is the one the server judges.
TEST_F(SampleServer, RefusesUnsoundUploads) {
  EXPECT_EQ(upload(phone, "uploadReview", review)["error"], true) << "without mina's token";
  phone.becomeMina();
  // Not every case is a bad value: cnt_image 1 fails for want of a file, dGV4dA== is sound base64
  // but decodes to the word text, and ! is no base64 at all, refused even though cnt_image stays
  // 0.
  for (const std::string& fault :
       {field("user_id", "nobody"), field("user_id", "jun"), field("travel_id", "haeundae"),
        field("rating_score", "6"), field("cnt_image", "1"), field("cnt_image", "7"),
        field("cnt_image", "1") + file("review_upload_1", "dGV4dA=="), file("other", "!")}) {
    EXPECT_EQ(upload(phone, "uploadReview", review + fault)["error"], true) << fault;
  }
  // Without bodyOf there is no closing delimiter.
  EXPECT_THAT(phone.send("uploadReview", multipart, review).body, HasSubstr("multipart")) << "cut short";
  // The bare base passes, which shows that the refusals in the loop came from the added parts and
  // that they left nothing behind to block a good upload.
  EXPECT_EQ(upload(phone, "uploadReview", review)["error"], false);
}

// A review keeps only its own photos: naming another one's needs a file in its place.
TEST_F(SampleServer, AnEditKeepsOnlyTheReviewsOwnPhotos) {
  // Read before any edit, as the list that the refused edits must leave alone.
  const Json photos =
      phone.becomeMina().ask("getReviewDetail", {{"review_id", "review-7"}})["review_info"]["image_review"];
  ASSERT_EQ(photos.size(), 6u);
  // An edit finds its review by review_id, so the travel_id and active_id of an upload are left
  // out.
  const std::string edit = field("user_id", "mina") + field("review_id", "review-7") +
                           field("rating_score", "5") + field("content", "Two left") +
                           field("cnt_image", "2");
  const std::string others = origin + std::string("/photos/hillside_village.jpg");  // review-1's, by sora
  // The address is that of a real photo, but of another review, and no file comes with it.
  EXPECT_EQ(upload(phone, "modifyReview",
                   edit + field("upload_index", Json::array({photos[5], others}).dump()))["error"],
            true);
  EXPECT_EQ(upload(phone, "modifyReview",
                   edit + field("upload_index", Json::array({photos[5], true}).dump()))["error"],
            true)
      << "a file is missing";
  EXPECT_EQ(phone.ask("getReviewDetail", {{"review_id", "review-7"}})["review_info"]["image_review"], photos);

  // The file's number follows its place in upload_index, not the count of files sent: the true
  // stands second, so the one file is review_upload_2.
  EXPECT_EQ(upload(phone, "modifyReview",
                   edit + file("review_upload_2") +
                       field("upload_index", Json::array({photos[5], true}).dump()))["error"],
            false);
  const Json kept = phone.ask("getReviewDetail", {{"review_id", "review-7"}})["review_info"]["image_review"];
  ASSERT_EQ(kept.size(), 2u);
  // The order of upload_index becomes the order of the photos, so the former sixth is now first.
  EXPECT_EQ(kept[0], photos[5]);
  EXPECT_EQ(phone.get(kept[1]).body, jpeg);
}

// The 404 before the upload matters: it shows that the picture served later is the uploaded one
// and that removal returns to the same state.
TEST_F(SampleServer, AProfilePictureIsServedFromItsUploadUntilItIsRemoved) {
  phone.become("signin", {{"email", "newcomer@example.com"}, {"pass", samplePassword}});
  EXPECT_EQ(phone.get("/getUserImage/newcomer").status, 404);
  EXPECT_EQ(upload(phone, "uploadUserProfile", field("user_id", "newcomer") + file("profile_image"))["error"],
            false);
  EXPECT_EQ(phone.get("/getUserImage/newcomer").body, jpeg);

  phone.ask("removeProfile");
  EXPECT_EQ(phone.get("/getUserImage/newcomer").status, 404);
  // A guest has a session and a new Phone has none; both are refused.
  EXPECT_TRUE(phone.become("signupGuest").isRefused("removeProfile"));
  EXPECT_TRUE(Phone(server).isRefused("removeProfile"));
}

// Builds its own servers instead of using the fixture, because it needs a data folder whose
// contents it knows and which a second server can open. The folder is declared first and so is
// destroyed last, after both servers.
TEST(SampleServerPictures, ServesPhotosAndNothingBesideThem) {
  const TemporaryFolder folder;
  // The files hold plain words instead of pictures, so a body tells which file was served. A
  // missing search picture is answered with none.jpg.
  replaceFile(folder.path + "/photos/none.jpg", "none");
  replaceFile(folder.path + "/photos/avatar_1.jpg", "avatar");
  // The photos lie inside the data folder, so a single step up from /photos/ would reach the
  // server's own data.
  const Options options{.dataDir = folder.path, .photoDir = folder.path + "/photos"};
  Server server(options);
  Phone phone(server);
  EXPECT_EQ(phone.get("/operation/default/img_search_travel_none.png").body, "none");
  EXPECT_EQ(phone.get("/getUserImage/mina").body, "avatar");

  upload(phone.becomeMina(), "uploadUserProfile", field("user_id", "mina") + file("profile_image"));
  // Built after the upload from the same options, so it can know the picture only from what the
  // first server wrote to the folder.
  Server restarted(options);
  EXPECT_EQ(Phone(restarted).get("/getUserImage/mina").body, jpeg);
  Phone mina(restarted);
  mina.becomeMina().ask("removeProfile");
  // After a removal the answer is 404, not avatar_1.jpg again: a removed picture differs from one
  // never uploaded.
  EXPECT_EQ(mina.get("/getUserImage/mina").status, 404);
  // These go to the first server. They try a user without a picture, a step up with a plain and
  // with an encoded slash, an escape cut off after its %, and a bare step up.
  for (const char* path :
       {"/getUserImage/newcomer", "/photos/..%2Fsample-server.json", "/photos/../sample-server.json",
        "/uploads/..%2Fsample-server.json", "/photos/%", "/photos/.."}) {
    EXPECT_EQ(phone.get(path).status, 404) << path;
  }
}

// Each address is paired with a text that its page shows only when the item, language or position
// was understood.
TEST_F(SampleServer, PagesShowTheirItemAndFetchNothingFromOutside) {
  // Some queries are odd on purpose: nan and inf as a position, %2D for a hyphen in an id, no id
  // or no language. In the navi case the points lie 0.01 degrees of latitude apart, about 1.11 km,
  // hence 1.1 km.
  const std::pair<const char*, const char*> pages[] = {
      {"/map_content.html?id=haeundae&lang=US&lat=37.5665&lon=126.978", R"("text":"You")"},
      {"/map_course.html?id=jeju-circle&lang=KR&lat=0&lon=0", "한라산"},
      {"/map_stamp.html?id=busan-stamps&lang=US&lat=37.5665&lon=126.978", "You · "},
      {"/map_featured.html?id=markets&lang=US&lat=nan&lon=inf", "Jagalchi"},
      {"/map_local.html?lat=37.5665&lon=126.978", "Gyeongbokgung"},
      {"/map_local.html?lat=0&lon=0", "<div id=map"},
      {"/admin_new/map_rovido_navi.html?clat=37.5&clon=127&tlat=37.51&tlon=127", "1.1 km"},
      {"/admin_new/map_rovido_travel.html?id=wolji", "Wolji"},
      {"/?content_id=gyeongbokgung&lang=JP", "景福宮"},
      {"/content_viewer?index=2&content_id=moon%2Dgate%2Dhouse&lang=US", "hanok_lane.jpg"},
      {"/agreement/KR/agreement_mobile.html", "이용약관"},
      {"/kakao.html?id=royal-seoul&viewer_type=course&lang=US", "/course/royal-seoul/US"},
      {"/course/royal%2Dseoul/US", "Jongmyo"},
      {"/featured/markets/US", "Gukje"},
      {"/weblink/street-food/US", "<h2>Hotteok</h2>"}};
  // Searching for src='http finds outside addresses only in single quotes, the way the pages write
  // their attributes.
  for (const auto& [path, text] : pages) {
    const Response page = phone.get(path);
    EXPECT_EQ(page.status, 200) << path;
    EXPECT_THAT(page.body, AllOf(HasSubstr(text), Not(HasSubstr("src='http")))) << path;
  }
  // Markup in an id, an index past the photos and unknown paths, also one below a real file, all
  // give 404.
  for (const char* path : {"/map_content.html?id=<script>", "/content_viewer?index=9&content_id=wolji",
                           "/a/b/c", "/map/none.js", "/map/page.js/x"}) {
    EXPECT_EQ(phone.get(path).status, 404) << path;
  }
  // The & has to be replaced first or in a single pass; replaced last, it would turn &lt; into
  // &amp;lt;.
  EXPECT_EQ(escaped("<a b='\"&'>"), "&lt;a b=&#39;&quot;&amp;&#39;&gt;");
  EXPECT_EQ(phone.send("collect?v=1&cd=scenes.sc_home", "", "").status, 200);
  EXPECT_EQ(phone.get("/pagead/conversion/123456789/?label=x").status, 200);
}

// Cuts out the JSON between the opening tag and the next closing one. The tag must match to the
// letter, quotes and order of attributes included, so a change to it in the page belongs here too.
Json drawingOf(const std::string& page) {
  const std::string start = "<script type='application/json' id=drawing>";
  const std::size_t from = page.find(start) + start.size();
  return Json::parse(page.substr(from, page.find("</script>", from) - from));
}

// What a map page's script draws with: the library and its clusters, its own code, and the country, each as
// what it is.
TEST_F(SampleServer, AMapPageHasWhatItDrawsWithFromThisServer) {
  const std::string page = phone.get("/map_course.html?id=royal-seoul&lang=US&lat=37.5665&lon=126.978").body;
  const std::pair<const char*, const char*> files[] = {
      {"/map/leaflet.js", "text/javascript; charset=utf-8"},
      {"/map/leaflet.css", "text/css; charset=utf-8"},
      {"/map/markercluster.js", "text/javascript; charset=utf-8"},
      {"/map/markercluster.css", "text/css; charset=utf-8"},
      {"/map/page.js", "text/javascript; charset=utf-8"}};
  // Two things are needed for each file: the page names it by a path on this server, and the
  // server delivers it with the right type.
  for (const auto& [path, type] : files) {
    EXPECT_THAT(page, HasSubstr(std::string("'") + path + "'"));
    const Response file = phone.get(path);
    EXPECT_EQ(file.status, 200) << path;
    EXPECT_EQ(file.contentType, type) << path;
  }
  EXPECT_THAT(phone.get("/map/leaflet.js").body, HasSubstr("Leaflet"));
  EXPECT_THAT(phone.get("/map/markercluster.js").body, HasSubstr("MarkerClusterGroup"));
  const std::string script = phone.get("/map/page.js").body;
  EXPECT_THAT(script, HasSubstr("'/map/korea.json'"));
  // Close pins gather in numbered clusters, and a phone out of view is an arrow at the edge.
  EXPECT_THAT(script, HasSubstr("L.markerClusterGroup("));
  EXPECT_THAT(script, HasSubstr("<span class=cluster>"));
  EXPECT_THAT(script, HasSubstr("<span class=toward>"));

  const Json country = Json::parse(phone.get("/map/korea.json").body);
  std::vector<std::string> layers;
  Texts names;
  for (const Json& feature : country["features"]) {
    const std::string layer = feature["properties"]["layer"];
    // A layer is noted only when it differs from the one before, so the list holds runs. A layer
    // split in two would appear twice and fail the comparison below, which thus checks both
    // drawing order and grouping.
    if (layers.empty() || layers.back() != layer) layers.push_back(layer);
    if (layer == "names") names.push_back(feature["properties"]["en"]);
  }
  EXPECT_EQ(layers, Texts({"land", "coast", "provinces", "borders", "names"}));
  EXPECT_THAT(names, testing::IsSupersetOf({"Seoul", "Jeju", "Gangwon", "Pyongyang"}));
  // The page can be moved only as far as the country is drawn.
  const Json bounds = drawingOf(page)["bounds"];
  // A GeoJSON bbox runs west, south, east, north, while bounds holds two corners as latitude,
  // longitude; hence the crossed indexes.
  EXPECT_EQ(country["bbox"], Json::array({bounds[0][1], bounds[0][0], bounds[1][1], bounds[1][0]}));
  // Under the even-odd rule, as the page fills them.
  const auto isLand = [&country](double lat, double lon) {
    // Casts a ray eastwards and flips at each coast it crosses. From the East Sea spot at 37.5,
    // 130 the ray passes through Ulleungdo, but in and out again, so the spot stays sea.
    bool inside = false;
    // Feature 0 is the land, which the check of the layers above guarantees.
    for (const Json& polygon : country["features"][0]["geometry"]["coordinates"]) {
      const Json& ring = polygon[0];
      // Starting previous at the last point includes the edge that closes the ring.
      for (std::size_t index = 0, previous = ring.size() - 1; index < ring.size(); previous = index++) {
        const double lat1 = ring[index][1], lon1 = ring[index][0], lat2 = ring[previous][1];
        const double lon2 = ring[previous][0];
        // The first test skips level edges, so the division never meets a zero. Example: an edge
        // from 37, 126 to 38, 128 crosses latitude 37.5 at longitude 127, so Seoul at 126.978 lies
        // west of it and flips.
        if ((lat1 > lat) != (lat2 > lat) && lon < lon1 + (lat - lat1) * (lon2 - lon1) / (lat2 - lat1)) {
          inside = !inside;
        }
      }
    }
    return inside;
  };
  const std::tuple<const char*, double, double, bool> spots[] = {
      {"Seoul", 37.5665, 126.978, true},        {"Hallasan on Jeju", 33.362, 126.533, true},
      {"Ulleungdo", 37.5, 130.87, true},        {"Pyongyang", 39.02, 125.75, true},
      {"Tsushima", 34.4, 129.3, true},          {"the Yellow Sea", 36, 125, false},
      {"the East Sea", 37.5, 130, false},       {"the Jeju Strait", 33.9, 126.6, false},
      {"Busan's harbour", 35.09, 129.06, false}};
  for (const auto& [name, lat, lon, land] : spots) EXPECT_EQ(isLand(lat, lon), land) << name;
}

// The page draws each pin at its place and its label where the server put it, at the same distance on the
// screen at every zoom; so in the first view no label may lie nearer to another pin than to its own. Of two
// pins that nearly touch, either may seem to own a label.
TEST_F(SampleServer, AMapPutsEachLabelNearerToItsOwnPinThanToAnyOther) {
  constexpr double crowded = 30;
  const auto pointOf = [](const Json& xy) { return std::pair<double, double>(xy[0], xy[1]); };
  const auto distance = [](std::pair<double, double> a, std::pair<double, double> b) {
    return std::hypot(a.first - b.first, a.second - b.second);
  };
  for (const char* collection :
       {"course.html?id=royal-seoul", "course.html?id=jeju-circle", "course.html?id=busan-coast",
        "stamp.html?id=seoul-stamps", "stamp.html?id=gyeongju-stamps", "featured.html?id=seoul-palaces"}) {
    const Json drawing =
        drawingOf(phone.get(std::string("/map_") + collection + "&lang=US&lat=37.5665&lon=126.978").body);
    std::vector<std::pair<double, double>> pins, labels;
    for (const Json& place : drawing["places"]) {
      pins.push_back(pointOf(place["pin"]));
      labels.push_back(pointOf(place["label"]));
    }
    // The phone counts as one more pin, so its label is held to the same rule and place labels
    // must keep clear of it.
    pins.push_back(pointOf(drawing["phone"]["pin"]));
    labels.push_back(pointOf(drawing["phone"]["label"]));
    // At least two places and the phone; with fewer the loops below would prove little.
    ASSERT_GT(pins.size(), 2u) << collection;
    for (std::size_t own = 0; own < pins.size(); ++own) {
      for (std::size_t other = 0; other < pins.size(); ++other) {
        // Also skips the pin itself, whose distance is 0.
        if (distance(pins[own], pins[other]) < crowded) continue;
        // One unit of slack: a label 20 from its own pin may be 19 from another, but not 18.
        EXPECT_LE(distance(labels[own], pins[own]), distance(labels[own], pins[other]) + 1)
            << collection << ": label " << own + 1;
      }
    }
  }
}

// Places are fitted into the first view, with the phone when it is near enough; a phone off the map waits at
// the edge and says how far the first place is, and a place alone is shown in its surroundings.
TEST_F(SampleServer, AMapFitsItsPlacesAndThePhone) {
  const auto drawing = [this](const std::string& query) {
    return drawingOf(phone.get("/map_" + query + "&lang=US").body);
  };
  // The view is a square around 0, 0, so the larger of the two offsets decides whether a point is
  // inside: -90, 40 counts as 90.
  const auto maxNorm = [](const Json& xy) {
    return std::max(std::abs(xy[0].get<double>()), std::abs(xy[1].get<double>()));
  };

  const Json seoul = drawing("course.html?id=royal-seoul&lat=37.5665&lon=126.978");
  for (const Json& place : seoul["places"]) EXPECT_LE(maxNorm(place["pin"]), 111) << place["text"];
  EXPECT_LE(maxNorm(seoul["phone"]["pin"]), 111);
  EXPECT_EQ(seoul["phone"]["text"], "You");
  EXPECT_EQ(seoul["route"], true);

  const Json tokyo = drawing("stamp.html?id=seoul-stamps&lat=35.68&lon=139.77");
  EXPECT_THAT(tokyo["phone"]["text"].get<std::string>(), testing::StartsWith("You · "));
  EXPECT_GT(maxNorm(tokyo["phone"]["pin"]), 111) << "beyond the places";
  // 160 is half of the 320 units taken as the width of the view at the end of this test.
  EXPECT_LT(maxNorm(tokyo["phone"]["pin"]), 160) << "yet in view";
  EXPECT_EQ(tokyo["route"], false);

  // A lone place is in the middle of a square that spans tens of kilometres: the map's pixels at zoom 0 are
  // those of web maps.
  const Json alone = drawing("content.html?id=haeundae&lat=0&lon=0");
  EXPECT_EQ(alone["places"][0]["pin"], Json::array({0, 0}));
  // A position of 0, 0 gives no phone at all, not one at the edge.
  EXPECT_FALSE(alone.contains("phone"));
  EXPECT_NEAR(alone["centre"][0].get<double>(), alone["places"][0]["at"][0].get<double>(), 1e-9);
  EXPECT_NEAR(alone["centre"][1].get<double>(), alone["places"][0]["at"][1].get<double>(), 1e-9);
  const double latitude = alone["centre"][0].get<double>() * std::numbers::pi / 180;
  // The equator's length over the 256 pixels of the world at zoom 0, shrunk by the cosine of the
  // latitude as Mercator requires: at 35 degrees about 128 km per pixel.
  const double metresPerPixel = 40'075'016.686 * std::cos(latitude) / 256;
  // 320 units divided by unitsPerPixel gives the view's width in those pixels. At 35 degrees, 40
  // km across allows about 1026 units per pixel at most.
  EXPECT_GE(320 / alone["unitsPerPixel"].get<double>() * metresPerPixel, 40'000);
}

// The handler echoes what it was given, so one comparison covers origin, target, type and body.
// Status 201 shows that the handler's own status is passed on, and port 0 lets the system choose a
// free port.
TEST(SampleListener, HandsEveryRequestOverAsItCame) {
  const Listener listener(
      [](const Request& in) {
        return Response{201, "text/plain", in.origin + in.target + in.contentType + in.body};
      },
      0);
  httplib::Client client("127.0.0.1", listener.port());
  const std::string root = "http://127.0.0.1:" + std::to_string(listener.port());
  // A long form body, a multipart one and an empty one: each must arrive whole and unparsed.
  const std::pair<std::string, std::string> bodies[] = {
      {"application/x-www-form-urlencoded", "a=" + std::string(20'000, 'x')},
      {multipart, bodyOf(review)},
      {"text/plain", ""}};
  for (const auto& [type, body] : bodies) {
    // The escapes must come back as sent. Decoded, %2F would become another path separator and %26
    // would split the query.
    const auto answer = client.Post("/a%2Fb?c=%26", body, type);
    ASSERT_TRUE(answer) << type;
    EXPECT_EQ(answer->status, 201);
    EXPECT_EQ(answer->body, root + "/a%2Fb?c=%26" + type + body);
  }
}

TEST_F(SampleServer, APortServesOneListenerAtATime) {
  int port = 0;
  {
    const Listener listener(server, 0);
    port = listener.port();
    EXPECT_THROW(Listener(server, port), std::runtime_error);
    // The failed second listener must not have disturbed the first.
    EXPECT_EQ(httplib::Client("127.0.0.1", port).Get("/")->status, 200);
  }
  // The first listener went out of scope above, which must free the port at once.
  EXPECT_NO_THROW(Listener(server, port));
}

}  // namespace
}  // namespace rovido::sample
