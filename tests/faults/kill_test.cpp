// A process that does nothing but save its records is killed, again and again, on the same files.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "desktop/qt_files.h"
#include "harness/dice.h"
#include "store/stores.h"

namespace rovido {
namespace {

// The token is the number of the round, which goes into the pipe once everything is saved.
[[noreturn]] void saveForEver(const QString& folder, int pipe) {
  desktop::QtFiles files(folder, folder);
  Stores stores(files);
  for (int round = std::stoi(stores.USER_INFO.access_token); write(pipe, &round, sizeof round) > 0;) {
    stores.USER_INFO.access_token = std::to_string(++round);
    stores.SEARCH_SETTING.history = {{.keyword = std::string(1 + round % 900, 'k'), .time = {2026, 5, 15}}};
    if (!stores.UserInfoManager.save() || !stores.SearchManager.save() || !stores.DeviceManager.save() ||
        !stores.AppSettingManager.save() || (round % 4 == 0 && !stores.LocalizeManager.save()))
      break;
  }
  _exit(1);
}

// Returns the last round that was saved whole.
int killWhileSaving(const QString& folder, harness::Dice& dice) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) saveForEver(folder, ends[1]);
  close(ends[1]);
  if (child < 0) throw std::runtime_error("cannot start a process");

  // The moment falls anywhere within a round or two, however fast the disk is.
  int round = -1;
  const auto awaitRound = [&] { return read(ends[0], &round, sizeof round) > 0; };
  awaitRound();
  const auto begin = std::chrono::steady_clock::now();
  awaitRound();
  usleep(dice.below(1 + 2 * (std::chrono::steady_clock::now() - begin) / 1us));
  kill(child, SIGKILL);

  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  while (awaitRound()) continue;
  close(ends[0]);
  return round;
}

TEST(Kill, LeavesEveryRecordWholeAndNothingElse) {
  const QTemporaryDir folder;
  desktop::QtFiles first(folder.path(), folder.path());
  Stores installed(first);
  installed.USER_INFO = {.user_id = {"mina"}, .access_token = "0", .user_type = "email"};
  // Large, for many writes, but quick to read.
  installed.LANG.message = Json::object({{"terms", std::string(20'000, 'x')}});
  ASSERT_TRUE(installed.UserInfoManager.save() && installed.LocalizeManager.save());
  const std::vector<std::string> records = first.list(Folder::documents);
  ASSERT_EQ(records.size(), 5U);

  harness::Dice dice(9);
  for (int kills = 1; kills <= 200; ++kills) {
    SCOPED_TRACE(kills);
    const int saved = killWhileSaving(folder.path(), dice);

    desktop::QtFiles files(folder.path(), folder.path());
    ASSERT_EQ(files.list(Folder::documents), records);
    for (const std::string& name : records)
      ASSERT_TRUE(Json::decode(*files.read({Folder::documents, name})).isObject()) << name;
    const Stores stores(files);
    ASSERT_EQ(stores.USER_INFO.user_id.text, "mina");
    ASSERT_THAT(std::stoi(stores.USER_INFO.access_token), testing::AnyOf(saved, saved + 1));
    ASSERT_FALSE(stores.LANG.is_crash);
  }
}

}  // namespace
}  // namespace rovido
