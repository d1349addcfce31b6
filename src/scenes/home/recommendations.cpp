/*
 * Shows one of three boxes: an invitation to log in for guests, recommended places when an
 * analysis is published, or else an invitation to take the test. The choice is made in build,
 * which runs at construction and again when the test reports its result, so the section changes in
 * place without a reload of the home list.
 */
#include "components/cards/content_cards.h"
#include "components/cards/title_box.h"
#include "components/services.h"
#include "managers/published.h"
#include "routes/account.h"
#include "routes/mypage.h"
#include "scenes/home/sections.h"
#include "ui/images.h"
#include "ui/touch_manager.h"

namespace rovido::home {
namespace {

constexpr size_t mostCards = 3;

class Recommendations final : public Group {
 public:
  Recommendations(Group& parent, Services& app) : Group(parent), app_(app) { build(); }

 private:
  void build() {
    // Clears the box of the earlier state, which would otherwise remain beside the new one.
    removeChildren();
    auto& box = PRV::newTitleBox(*this, app_.getMessage("my_recommend_travel"));
    if (app_.USER_INFO.isGuest()) {
      invite(box, "home/thumb_login.jpg", [this] { app_.go(routes::Login{}); });
    } else if (app_.published.ANALYSIS) {
      recommend(box, *app_.published.ANALYSIS);
    } else {
      invite(box, "home/thumb_recommend_travel.jpg", [this] { takeTest(); });
    }
  }

  static void invite(PRV::TitleBox& box, const std::string& picture, Action action) {
    Image& image = newImage(box, G_IMG_DIR + picture);
    scaleImage(image, {600_w, screen().h});
    setAction(image, std::move(action));
    box.add(image);
  }

  void recommend(PRV::TitleBox& box, const std::vector<double>& scores) {
    // Hidden until the answer comes, so that no title stands without cards during the wait. An
    // answer with no places still shows the box.
    box.setVisible(false);
    box.addMoreButton([this] { app_.go(routes::Analysis{}); });
    const auto addCards = [this, &box](const std::vector<ContentInfo>& places) {
      // The smaller number is the limit, so two places give two cards and ten give three.
      for (size_t i = 0; i < std::min(mostCards, places.size()); ++i) {
        box.add(PRV::newTravel(box, app_, places[i]));
      }
      box.setVisible(true);
    };
    // The scores are reduced to two values, and the request is made with those alone.
    const auto [first, second] = calcAnalisys(scores);
    app_.RVN.getRecommend(first, second, {.owner = box, .onOk = addCards});
  }

  void takeTest() {
    const auto onResult = [this] {
      build();
      app_.RVN.mypage_is_reload = true;
    };
    app_.go(routes::AnalysisStep1{.callBack = {*this, onResult}});
  }

  Services& app_;
};

}  // namespace

Group& addRecommendations(Group& parent, Services& app) { return parent.add<Recommendations>(app); }

}  // namespace rovido::home
