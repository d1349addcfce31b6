/*
 * Passes one link-opening event to hierarchy and compares its exact output on standard error.
 */
#include "managers/hierarchy.h"

#include <gmock/gmock.h>

namespace rovido {
namespace {

TEST(Hierarchy, PrintsTheAppUrlOfTheLaunchAlone) {
  testing::internal::CaptureStderr();
  // The intent action is filled in too, yet must not appear in the output.
  hierarchy({.type = SystemEvent::Type::applicationOpen,
             .url = "rovido://pay_result?imp_success=true&imp_uid=imp_1",
             .intentAction = "android.intent.action.VIEW"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "rovido://pay_result?imp_success=true&imp_uid=imp_1\n");
}

}  // namespace
}  // namespace rovido
