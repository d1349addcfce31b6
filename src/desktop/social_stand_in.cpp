/*
 * Plays a social login with alerts and a sample profile, contacting no service. login stores the
 * listener, and its later answer as well as those of request and showFeedDialog go through it, so
 * login comes first. An accepted login sets token_, which decides whether a request succeeds.
 */
#include "desktop/social_stand_in.h"

namespace rovido::desktop {
namespace {

using Texts = PerLanguage<const char*>;

// These tables share one order of languages: Korean, English, Japanese, Chinese.
constexpr Texts title{
    {"소셜 로그인 (대역)", "Social login (stand-in)", "ソーシャルログイン（代役）", "社交登录（模拟）"}};
constexpr Texts loginQuestion{{"실제 서비스에는 연결되지 않습니다. 예시 프로필로 계속할까요?",
                               "No real service is contacted. Continue with a sample profile?",
                               "実際のサービスには接続しません。サンプルのプロフィールで続けますか？",
                               "不会连接真实服务。要使用示例资料继续吗？"}};
constexpr Texts feedQuestion{{"실제로 게시되지는 않습니다.", "Nothing is really posted.",
                              "実際には投稿されません。", "不会真正发布。"}};
constexpr Texts cancelText{{"취소", "Cancel", "キャンセル", "取消"}};
constexpr Texts continueText{{"계속", "Continue", "続ける", "继续"}};

}  // namespace

void SocialStandIn::ask(const std::string& question, std::function<void(bool)> onAnswer) {
  widgets_.showAlert(
      {device_.localized(title), question, {device_.localized(cancelText), device_.localized(continueText)}},
      {*this, [onAnswer = std::move(onAnswer)](int button) { onAnswer(button == 1); }});
}

void SocialStandIn::login(const std::string& /*appId*/, Callback<const SocialEvent&> listener,
                          const std::vector<std::string>& /*permissions*/) {
  listener_ = std::move(listener);
  ask(device_.localized(loginQuestion), [this](bool accepted) {
    // A refusal leaves an earlier token in place.
    if (!accepted) return listener_({.phase = SocialEvent::Phase::loginCancelled});
    token_ = "stand-in-token";
    listener_({.phase = SocialEvent::Phase::login, .token = *token_, .expiration = "4102444800"});
  });
}

void SocialStandIn::request(const std::string& /*path*/, const std::string& /*fields*/) {
  // Answers after the call has returned. Token and profile are read only then, so a logout in
  // between turns the answer into an error.
  device_.post([this] {
    listener_({.type = SocialEvent::Type::request,
               .isError = !token_ || profile.isAbsent(),
               .response = profile.encode()});
  });
}

void SocialStandIn::showFeedDialog(const FeedParams& params) {
  // Both buttons lead to the same event, so the listener cannot tell a cancelled post from a
  // confirmed one.
  ask(params.caption + "\n" + params.link + "\n\n" + device_.localized(feedQuestion),
      [this](bool) { listener_({.type = SocialEvent::Type::dialog}); });
}

}  // namespace rovido::desktop
