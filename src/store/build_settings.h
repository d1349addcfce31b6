// Where the server and the outside services are, and the ids they know the app by. A host is a root address
// such as "https://maps.example.com"; a service whose host is empty gets no requests.
#pragma once

#include <string>

namespace rovido {

struct BuildSettings {
  static constexpr int livePort = 1223;
  static constexpr int testPort = 1204;
  static constexpr int chatRelayDefaultPort = 1337;

  bool IS_TEST = false;  // chooses the test port, and shows the debug check-in button
  std::string ROVIDO_URL;

  std::string resourceHost;      // default pictures
  std::string resourceHostWord;  // that host's domain name without its hyphen, which cache names leave out
  std::string webHost;           // terms and guide pages
  std::string mapHost;
  std::string adminMapHost;  // the route and place pages
  std::string viewer360Host;
  std::string shareViewerHost;
  std::string sharePageHost;
  std::string payHost;
  std::string analyticsHost;
  std::string adConversionHost;
  std::string appStorePage;
  std::string messengerChannel;  // the maker's channel, which the purchase bar's inquiry button opens

  std::string pushServiceId = "00000000-0000-4000-8000-000000000000";
  std::string pushSenderNumber = "000000000000";
  std::string analyticsTrackingId = "UA-00000000-1";
  std::string adConversionId = "000000000";
  std::string adConversionLabel = "rovidoSample-labelA";
  std::string socialAppId = "000000000000000";
  std::string socialMailDomain = "social.rovido.example";  // for accounts without an e-mail address
  std::string chatServiceAuth;
  std::string chatRelayHost;  // a bare host name or address, which live chat reaches by plain TCP
  int chatRelayPort = chatRelayDefaultPort;
};

}  // namespace rovido
