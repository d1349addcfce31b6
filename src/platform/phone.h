// Everything the app asks of a phone, and everything a phone asks of the app. A port implements the
// interfaces of this folder and calls PhoneApp from its event loop.
#pragma once

#include "base/geometry.h"
#include "platform/system.h"

namespace rovido {

class AndroidPart;
class Camera;
class Canvas;
class Clock;
class Codecs;
class Files;
class Fonts;
class Http;
class Location;
class NativeWidgets;
class Permissions;
class Pictures;
class PushService;
class SocialPlugin;
class Sockets;

struct Phone {
  System& system;
  Clock& clock;
  Fonts& fonts;
  Pictures& pictures;
  Http& http;
  Codecs& codecs;
  Files& files;
  NativeWidgets& widgets;
  Location& location;
  Permissions& permissions;
  PushService& push;
  SocialPlugin& social;
  Camera& camera;
  Sockets& sockets;      // to the chat relay
  AndroidPart* android;  // null on any other phone
};

// Points and distances are in content units.
class PhoneApp {
 public:
  virtual ~PhoneApp() = default;

  virtual void systemEvent(const SystemEvent& event) = 0;
  // False leaves the key to the phone.
  virtual bool keyEvent(const KeyEvent& event) = 0;
  virtual void touch(TouchPhase phase, Point point) = 0;
  // `delta` is how far the content should move.
  virtual void wheel(Point point, Point delta) = 0;

  // Sixty times a second. True when something has changed since the last paint.
  virtual bool frame() = 0;
  virtual void paint(Canvas& canvas) = 0;
};

}  // namespace rovido
