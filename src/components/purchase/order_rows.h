// The order rows that a purchase panel collects: one for each combination of options picked, each with how
// many of it, their total, and the buy buttons that the rows enable. A panel brings its own look of a row.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "api/content.h"
#include "api/reply.h"
#include "api/sale.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "ui/touch_manager.h"

namespace rovido {

struct Services;

namespace purchase {

inline constexpr int minCount = 1;
inline constexpr int maxCount = 99;

// The nodes picked at each level, by position from 1; empty when a position is not in the tree.
std::vector<const SaleOption*> nodesAt(const std::vector<SaleOption>& tree, const std::vector<int>& path);
// The row of a combination, with its names and unit price from the tree; none for a path not in it.
std::optional<SaleItem> itemFor(const std::vector<SaleOption>& tree, const std::vector<int>& path);

class OrderRows;

// One row. The list lays it out; the look draws its texts and controls and says how it leaves.
class OrderRow : public Group {
 public:
  OrderRow(Group& parent, Services& app, SaleItem item)
      : Group(parent), app_(app), property_(std::move(item)) {}

  const SaleItem& property() const { return property_; }
  // Within 1 to 99; each says whether the count changed.
  bool minus();
  bool plus();
  // The row goes by `motion`, after which the list closes up. Taps on a leaving row do nothing.
  void leaveBy(Motion motion);
  bool isLeaving() const { return leaving_; }
  double lineTotal() const { return property_.price * property_.count; }

 protected:
  // The minus button, standing by `anchor` on `at`, the count and the plus button beside it, and the line's
  // price ending at `priceRight` on the same line.
  void addCounter(Point anchor, Point at, double priceRight);
  // Shows the count and the line's price.
  virtual void update();

  Services& app_;
  Group* minus_ = nullptr;
  Text* count_ = nullptr;
  Text* price_ = nullptr;

 private:
  OrderRows& list() const;

  SaleItem property_;
  bool leaving_ = false;
};

struct OrderRowsOptions {
  // The older panel knows a row by its names, this one by the positions picked.
  enum class Identity { byPosition, byName };
  // And keeps the oldest first. Either way the newest row is shown at the top.
  enum class Newest { first, last };

  Identity identity = Identity::byPosition;
  Newest newest = Newest::first;
  double overlap = 0;           // between neighbouring rows
  bool animatesArrival = true;  // the newest row glides in from the left
  std::function<OrderRow&(OrderRows& list, SaleItem item)> newRow;
  Action changed;       // after a row has come or gone
  Action countChanged;  // after a row's count has changed
};

// The row list `orderGroup`. Its origin is its top-left corner.
class OrderRows final : public Group {
 public:
  OrderRows(Group& parent, Services& app, OrderRowsOptions options)
      : Group(parent), app_(app), options_(std::move(options)) {}

  // A combination already there shows the duplicate alert and adds nothing; says whether it added.
  bool addOrder(SaleItem item);
  // In the order of the list.
  std::vector<SaleItem> items() const;
  double total() const;
  bool empty() const { return orders.empty(); }
  double rowsHeight() const;
  void align(bool animated = false);

  std::vector<Weak<OrderRow>> orders;  // in the order kept

 private:
  friend class OrderRow;
  void rowChanged() { run(options_.changed); }
  void countChanged() { run(options_.countChanged); }
  void rowLeft(OrderRow& row);
  bool holds(const SaleItem& item) const;

  Services& app_;
  OrderRowsOptions options_;
};

// The direct-purchase and booking-request buttons that `sale_type` offers, on a bar whose top-left corner is
// the group's origin. Each is disabled until there is a row.
class BuyButtons final : public Group {
 public:
  BuyButtons(Group& parent, Services& app, ContentInfo::SaleType sale_type,
             std::function<void(bool is_pre)> onBuy);

  void setEnabled(bool enabled);
  bool hasPreBuy() const { return preBuy_ != nullptr; }
  bool hasAfterBuy() const { return afterBuy_ != nullptr; }

 private:
  struct Button {
    Rectangle* bg = nullptr;
    Text* label = nullptr;
    Image* icon = nullptr;  // in colour, and in grey while disabled
    Image* iconGrey = nullptr;
    PressButton* press = nullptr;
  };
  Button& addButton(bool is_pre, double left, double width);

  Services& app_;
  std::function<void(bool)> onBuy_;
  Button* preBuy_ = nullptr;
  Button* afterBuy_ = nullptr;
  std::vector<std::unique_ptr<Button>> buttons_;
  bool enabled_ = false;
};

// A selector of an option level: a framed box 600 by 60 units with the picked name, or the prompt, and an
// arrow that is lit while the selector is the one to use next. Anchored at its centre.
class Selector final : public Group {
 public:
  Selector(Group& parent, Services& app, int level, Action onTap);

  void enable() { setHighlight(true); }
  void disable() { setHighlight(false); }
  bool isHighlighted() const { return highlighted_; }
  // No pick, the prompt, and not lit.
  void reset();
  void setText(const std::string& text);

  const int level;
  std::optional<int> selected_index;

 private:
  void setHighlight(bool on);

  Services& app_;
  Rectangle& frame_;
  Text* text_ = nullptr;
  Image& arrow_;
  Image& arrowOn_;
  bool highlighted_ = false;
};

// Asks for the booking record where the content needs one, and answers once, only when the user gave it.
using AskNeeds =
    std::function<void(const ContentInfo& content, std::function<void(const NecessaryInfo&)> then)>;

struct BuyOptions {
  const ContentInfo& content;
  bool is_pre = true;
  std::function<std::vector<SaleItem>()> rows;  // collected when the order goes
  AskNeeds askNeeds;                            // for a content with `is_needs`
};

// From a tap on a buy button to the screen of the new order: the confirmation of a direct purchase, the
// booking record, `order` under the loading overlay, and for a booking request its detail, during which the
// overlay stays up until the order sheet has opened, so that a second tap cannot book twice.
void buy(Group& owner, Services& app, BuyOptions options);

// The two steps of `buy` that every panel shares. The confirmation of a direct purchase, on top of `owner`:
// `then` runs after its `yes`.
void confirmDirectPurchase(Group& owner, Services& app, Action then);
struct BarGroundOptions {
  std::optional<double> height;                         // down to the screen's bottom without it
  std::string shadow = "travel_detail/img_shadow.png";  // under the shared image folder
};
// The white ground of a bottom bar, from `top` down, which swallows touches, with a shadow of the screen's
// width standing on it.
void addBarGround(Group& parent, double top, const BarGroundOptions& options = {});
// `send` puts the order to the server with the reply given; the overlay covers it, and the new order's
// screen opens on the answer.
void placeOrder(Group& owner, Services& app, bool is_pre, const std::function<void(Reply<SaleInfo>)>& send);

}  // namespace purchase
}  // namespace rovido
