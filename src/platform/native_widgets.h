// The phone's own widgets. They lie above the canvas; alerts lie above them all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "base/numbers.h"
#include "platform/graphics.h"

namespace rovido {

class NativeWidget {
 public:
  virtual ~NativeWidget() = default;

  // In content units. A new widget is hidden; hiding a field takes its focus away.
  virtual void place(const Rect& frame, bool visible) = 0;
};

enum class InputType { standard, number, decimal, phone, url, email };
enum class Align { left, center, right };

struct FieldOptions {
  bool multiLine = false;
  std::string placeholder;
  Font font = {.size = 14};
  Color color = black;
  Align align = Align::left;
  bool hasBackground = false;
  InputType inputType = InputType::standard;
  bool isSecure = false;
  bool corrects = true;  // spell checking and autocorrection
};

enum class InputPhase { began, editing, submitted, ended };

class NativeField : public NativeWidget {
 public:
  // With what an input method is still composing.
  virtual std::string text() const = 0;
  // Leaves the cursor after the last character and reports no phase.
  virtual void setText(const std::string& text) = 0;
  virtual void focus() = 0;
};

class NativeWebView : public NativeWidget {
 public:
  // Anything but an http or https address is ignored, here and in the page's own links.
  virtual void request(const std::string& url) = 0;
};

struct MapMarker {
  Position position;
  std::string title;
  std::string subtitle;
  std::string imageFile;  // one of the app's own pictures
};

class NativeMapView : public NativeWidget {
 public:
  virtual void setRegion(Position center, double latitudeSpan, double longitudeSpan) = 0;
  virtual void addMarker(const MapMarker& marker) = 0;
};

struct AlertOptions {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

// Calling it closes the alert without an answer. It is empty once the alert is closed.
using AlertHandle = Callback<>;

class NativeWidgets {
 public:
  virtual ~NativeWidgets() = default;

  virtual std::unique_ptr<NativeField> newField(const FieldOptions& options,
                                                Callback<InputPhase> listener) = 0;
  virtual std::unique_ptr<NativeWebView> newWebView() = 0;
  virtual std::unique_ptr<NativeMapView> newMapView() = 0;
  virtual void clearKeyboardFocus() = 0;

  // Returns at once. The listener hears the index of the button pressed, counted from 0.
  virtual AlertHandle showAlert(const AlertOptions& options, Callback<int> listener) = 0;
};

}  // namespace rovido
