// The sample server's payment page, as the buyer uses it in the Android part's web view.
#pragma once

#include <gtest/gtest.h>

#include "harness/headless_phone.h"
#include "support/test_app.h"

namespace rovido {

enum class PageChoice { pay, fail };

// Presses the page's button and follows its way back to the app, as the web view does. Returns the app URL.
inline std::string answerPayPage(TestApp& app, PageChoice choice) {
  harness::HeadlessPhone& phone = app.phone();
  EXPECT_TRUE(phone.androidPage) << "no payment page is open";
  if (!phone.androidPage) return "";
  const std::string page = *phone.androidPage;
  const std::string saleId = page.substr(page.find("sale_id=") + 8);
  const RequestEvent answer = phone.browse(
      {.method = HttpRequest::Method::POST,
       .url = std::string(harness::HeadlessPhone::sampleOrigin) + "/payment",
       .body = "sale_id=" + saleId + "&result=" + (choice == PageChoice::pay ? "paid" : "failed")});
  const std::string marker = "location.replace(\"";
  const size_t start = answer.response.find(marker);
  EXPECT_NE(start, std::string::npos) << answer.response;
  if (start == std::string::npos) return "";
  const size_t begin = start + marker.size();
  const std::string url = answer.response.substr(begin, answer.response.find('"', begin) - begin);
  app.openAppUrl(url);
  app.rest();
  return url;
}

}  // namespace rovido
