/*
 * Pins how text is made fit for a request body, a path or a query, how a host and a path are
 * joined, and which addresses may be opened. The encoders work on the UTF-8 bytes of their input
 * and never look whether it is encoded already.
 */
#include "base/address.h"

#include <gtest/gtest.h>

namespace rovido {
namespace {

// A space becomes a plus sign and a line feed becomes CR LF. Text that looks escaped is escaped
// again, so %26 turns into %2526 and decodes to what was given.
TEST(Address, FormEncodingEscapesAllButLettersAndDigits) {
  const std::pair<const char*, const char*> cases[] = {{"a b&c", "a+b%26c"},
                                                       {"x.y-z_1", "x%2Ey%2Dz%5F1"},
                                                       {"a\nb", "a%0D%0Ab"},
                                                       {"1+1=2", "1%2B1%3D2"},
                                                       {"%26", "%2526"},
                                                       {"한", "%ED%95%9C"},
                                                       {"", ""}};
  for (const auto& [text, encoded] : cases) EXPECT_EQ(urlEncode(text), encoded);
}

// Unlike the form encoding, percentEncode writes a space as %20 and keeps the hyphen and
// underscore. Dots are escaped too, so that ".." cannot act as a step upwards in a path.
TEST(Address, AValueCannotLeaveItsPlace) {
  EXPECT_EQ(percentEncode("../a b?c#d_e-f"), "%2E%2E%2Fa%20b%3Fc%23d_e-f");
  EXPECT_EQ(queryString({{"id", "1&lang=x"}, {"lang", "KR"}}), "?id=1%26lang%3Dx&lang=KR");
}

// An empty host must give an empty address, not a bare path. Where the host ends in a slash and
// the path begins with one, a single slash remains.
TEST(Address, AHostThatIsNotSetHasNoAddresses) {
  EXPECT_EQ(addressOn("", "/map.html"), "");
  EXPECT_EQ(addressOn("https://maps.example/", "/map.html"), "https://maps.example/map.html");
}

TEST(Address, OnlyKnownSchemesAreOpened) {
  const struct {
    const char* address;
    bool web, system;
  } cases[] = {{"HTTPS://a.example", true, true},    {"http://a.example", true, true},
               {"tel:021234567", false, true},       {"market://details?id=a", false, true},
               {"file:///etc/passwd", false, false}, {"javascript:open('http://a')", false, false},
               {"httpx://a", false, false},          {"", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(isWebAddress(c.address), c.web) << c.address;
    EXPECT_EQ(isSystemAddress(c.address), c.system) << c.address;
  }
}

}  // namespace
}  // namespace rovido
