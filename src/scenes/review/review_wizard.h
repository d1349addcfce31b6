// Writing a review, or editing one, in four steps: the stars, the photos, the text, and the upload with its
// progress bar. The upload's end opens the review's detail in the wizard's place.
//
// The two differ in where they start (an edit starts from the review's stars, text and photos, and keeps
// the photos that it does not drop), in the upload, in the mark of a review tied to a check-in (writing
// only), in holding back check-in popups (writing only) and in the opener's callback (editing only).
#pragma once

#include <array>
#include <type_traits>

#include "platform/camera.h"
#include "routes/review.h"
#include "scenes/screen.h"

namespace rovido {
class CheckBox;
class TextBox;
class LabelButton;
struct RequestEvent;
}  // namespace rovido

namespace rovido::scenes {

class PhotoStrip;

template <class Route>
class ReviewWizard final : public Screen<Route> {
 public:
  ReviewWizard(Group& stack, Services& app, Route route);

 private:
  static constexpr bool writes = std::is_same_v<Route, routes::WriteReview>;
  enum class Step { stars = 1, photos, text, upload };

  void create() override;
  void afterShow() override;
  void preHide() override;
  void afterHide() override;

  void addHeader();
  void addTitle();
  void addStars();
  void addPanels();
  void addProgressBar();
  void addStepButtons();
  void addRealMark();
  void show(Step step);

  void tapStar(int number);
  void pop(size_t star);
  void askForPhoto();
  void takePhoto(PhotoSource source);
  void submit();
  void upload();
  void hear(const RequestEvent& event);
  void moveBar(double width);
  void uploadFailed(const std::optional<std::string>& message);
  void uploaded(const Id& review_id);
  void openDetail(const ReviewInfo& info);
  void close();

  Services& app_ = this->app;
  Route& params_ = this->params;
  Step step_ = Step::stars;
  int score_ = 5;
  bool leaving_ = false;  // closing, or covered: it is removed once hidden

  Group* xButton_ = nullptr;
  std::array<Image*, 3> mascots_{};
  Text* heading_ = nullptr;
  Text* waitHeading_ = nullptr;
  std::array<Text*, 4> subtitles_{};
  Group* title_ = nullptr;
  double panelTop_ = 0;

  Group* stars_ = nullptr;
  std::array<CheckBox*, 5> starBoxes_{};
  std::array<Task, 5> pops_;
  PhotoStrip* strip_ = nullptr;
  TextBox* textBox_ = nullptr;
  Group* progress_ = nullptr;
  Rectangle* bar_ = nullptr;
  Task barMotion_;
  std::array<LabelButton*, 3> buttons_{};
  Weak<Image> realMark_;
};

using WriteReview = ReviewWizard<routes::WriteReview>;
using ModifyReview = ReviewWizard<routes::ModifyReview>;

}  // namespace rovido::scenes
