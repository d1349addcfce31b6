// What the account screens are made of: the frame, the field, the text link and the ordered checks.
#pragma once

#include "components/account_buttons.h"
#include "engine/native_views.h"
#include "scenes/screen.h"
#include "ui/form_checks.h"

namespace rovido {

struct AccountFrameOptions {
  std::optional<BackButton> button = BackButton::arrow;
  bool permitsAlarms = false;  // the check-in popup and the proximity banner
};

// The white background, on which a tap closes the keyboard, and the button in the corner.
void addAccountFrame(SceneObject& scene, const AccountFrameOptions& options = {});

enum class FieldKind { email, password, nickname };

// A native field over a line, centred on the screen. It is one of its screen's native widgets.
class AccountField final : public Group {
 public:
  AccountField(Group& parent, std::string_view placeholderKey, FieldKind kind);

  std::string getText() const { return field_.text(); }
  bool isEmpty() const { return getText().empty(); }

 private:
  void showEditing(bool editing);

  TextField& field_;
  Rectangle& under_line_;
  Image& btn_delete_;
};

// The step from one field to the next.
inline constexpr DesignLength fieldGap{Axis::h, 50};

struct TextLinkOptions {
  std::string_view textKey;
  double fontSize;
  double width = 480_w;
  Action action;
};
Group& newTextLink(Group& parent, const TextLinkOptions& options);

// Error callbacks that show the server's words, in a native alert or in a dialog over the screen.
std::function<void(const Failure&)> alertRefusal(Services& app);
std::function<void(const Failure&)> showRefusal(SceneObject& scene);

// Closes this screen, even when a push message has opened another above it meanwhile.
void closeScreen(SceneObject& scene);

}  // namespace rovido
