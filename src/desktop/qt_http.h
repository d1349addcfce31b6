// HTTP and TLS through Qt. Certificates are checked against the system's, and nothing can turn that off.
#pragma once

#include <memory>

#include "platform/http.h"

class QNetworkAccessManager;

namespace rovido::desktop {

class QtHttp final : public Http {
 public:
  QtHttp();
  ~QtHttp() override;

  RequestHandle request(HttpRequest request, Callback<const RequestEvent&> listener) override;

 private:
  std::unique_ptr<QNetworkAccessManager>
      network_;  // made for the first request, which the first frame precedes
};

class QtCodecs final : public Codecs {
 public:
  std::string sha1Hex(std::string_view bytes) const override;
  std::string base64(std::string_view bytes) const override;
};

}  // namespace rovido::desktop
