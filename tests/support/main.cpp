/*
 * Starts GoogleMock and then Qt, which stays up until the tests have run.
 */
#include <gmock/gmock.h>

#include "harness/headless_phone.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const auto qt = rovido::harness::startQt(argc, argv);
  return RUN_ALL_TESTS();
}
