// The paged list's rules, on a list whose pages the test hands over.
#include "components/paged_list.h"

#include "support/blank_screen.h"

namespace rovido {
namespace {

// fetch keeps each reply instead of answering it, so a test decides when the pages arrive and what
// they hold.
class PagedListTest : public testing::Test {
 protected:
  PagedList<int>& build(PagingRules rules) {
    auto& frame = newScreenFrame(scene, {.title = "List"});
    return newPagedList<int>(
        frame, app.app(),
        {.fetch = [this](const PageQuery&,
                         Reply<std::vector<int>> reply) { replies.push_back(std::move(reply)); },
         .cardHeight = 100,
         .buildRow =
             [](Group& row, const int& number) {
               row.add<Text>(TextOptions{.text = "Row " + std::to_string(number)});
             },
         .rules = std::move(rules)});
  }
  void answer(const std::vector<int>& rows) {
    // Moved out and erased before it is called, since onOk may ask for another page and so add to
    // replies while it runs.
    Reply<std::vector<int>> reply = std::move(replies.at(0));
    replies.erase(replies.begin());
    reply.hold.release();
    if (reply.owner.alive()) reply.onOk(rows);
    app.rest();
  }

  TestApp app;
  SceneObject& scene = launchOnBlankScreen(app);
  // Declared last and so destroyed first, which lets pending replies go while the app still
  // exists.
  std::vector<Reply<std::vector<int>>> replies;
};

TEST_F(PagedListTest, AnEmptyFirstPageShowsTheListsOwnTextUntilRowsCome) {
  const std::string empty = app.message("alert_title");  // any message will do
  const std::string notFound = app.message("not_result_search");
  const struct {
    std::optional<std::string> emptyText;
    std::string afterFirst, afterReload;
  } cases[] = {{"alert_title", empty, empty}, {{}, "", notFound}};
  // A list with its own text shows it after both empty answers; a list without one stays blank
  // after the first page and shows the not-found text after a reload.
  for (const auto& [emptyText, afterFirst, afterReload] : cases) {
    PagedList<int>& list = build({.emptyText = emptyText});
    const auto shown = [&] {
      if (app.sees(empty)) return empty;
      return app.sees(notFound) ? notFound : "";
    };
    list.loadNextPage();
    answer({});
    EXPECT_EQ(shown(), afterFirst);
    list.reload();
    answer({1, 2});
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(app.sees("Row 2"));
    list.loadNextPage();
    answer({});
    EXPECT_EQ(shown(), "") << "the rows are still there";
    list.reload();
    answer({});
    EXPECT_EQ(shown(), afterReload);
    // The next case builds its list on the same scene, so this one has to go first.
    list.remove();
  }
}

TEST_F(PagedListTest, APageAskedForBeforeTheLatestReloadIsDropped) {
  PagedList<int>& list = build({.overlaid = PagingRules::Pages::all});
  list.loadNextPage();
  list.reload();
  EXPECT_TRUE(app.app().LoadingLayer.state());
  // Goes to the first request, which the reload has made stale: its rows are dropped but its hold
  // on the overlay is given back, so the overlay stays up for the reload alone.
  answer({1, 2});
  EXPECT_FALSE(app.sees("Row 1")) << "the stale page";
  EXPECT_TRUE(app.app().LoadingLayer.state()) << "the reload still waits";
  answer({3});
  EXPECT_TRUE(app.sees("Row 3"));
  EXPECT_EQ(list.records(), std::vector{3});
  EXPECT_FALSE(app.app().LoadingLayer.state());
}

}  // namespace
}  // namespace rovido
