// The booking-information form: the date of use (a lodging's check-in and check-out), the lead guest, the
// number of people and a free request, asked for before an order of a content whose seller needs them.
#pragma once

#include <functional>

#include "api/content.h"
#include "api/sale.h"
#include "platform/native_widgets.h"
#include "ui/info_section.h"
#include "ui/list_view.h"
#include "ui/overlay.h"

namespace rovido {

class CalendarTextField;
class FakeTextField;
class TextBox;
struct Services;

class BookingForm final : public Overlay {
 public:
  using Completion = std::function<void(const NecessaryInfo&)>;

  // Below the screen, in the input layer; it goes with `owner`. Without a content it asks as for a lodging.
  BookingForm(Group& layer, Services& app, Lifetime owner, const ContentInfo* content, Completion completion);

  void show();
  // Slides away; with a record, the completion gets it once the slide has ended.
  void hide(std::optional<NecessaryInfo> record = std::nullopt);

 private:
  bool isLodging() const {
    return !content_ || content_->category_main == ContentInfo::Category::accommodation;
  }
  void addTitleBar();
  void addSections();
  InfoSection& addDateSection();
  InfoSection& addLeaderSection();
  InfoSection& addRequestSection();
  FakeTextField& addField(InfoSection& section, std::string_view labelKey, std::string_view placeholderKey,
                          InputType inputType);
  void addLabel(InfoSection& section, std::string_view key);

  void checkInPicked();
  void checkOutPicked();
  NecessaryInfo collect() const;
  void submit();
  void leave() override;

  Services& app_;
  std::optional<ContentInfo> content_;
  Completion completion_;
  std::optional<NecessaryInfo> record_;
  ListView* scroll_ = nullptr;
  CalendarTextField* check_in_ = nullptr;
  CalendarTextField* check_out_ = nullptr;
  FakeTextField* leader_name_ = nullptr;
  FakeTextField* leader_birth_ = nullptr;
  FakeTextField* leader_tel_ = nullptr;
  FakeTextField* num_of_people_ = nullptr;
  TextBox* other_request_ = nullptr;
  Task slide_;
};

// `new` of the form: made into the input layer and shown.
BookingForm& newPopSaleNecessary(Services& app, Lifetime owner, const ContentInfo* content,
                                 BookingForm::Completion completion);

}  // namespace rovido
