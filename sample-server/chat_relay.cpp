#include "sample-server/chat_relay.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "sample-server/catalogue.h"

namespace rovido::sample {
namespace {

using Json = nlohmann::json;

constexpr std::string_view frameStart = "__JSON__START__";
constexpr std::string_view frameEnd = "__JSON__END__";
constexpr int seoulOffsetSeconds = 9 * 3600;  // Korea keeps no summer time
constexpr int deepestPayload = 64;

enum class Verb { subscribe, publish, suspend, resume, enterRoom };

struct Command {
  std::string_view start;
  std::string_view end;
  Verb verb;
};

constexpr std::array commands{
    Command{"__SUBSCRIBE__", "__ENDSUBSCRIBE__", Verb::subscribe},
    Command{frameStart, frameEnd, Verb::publish},
    Command{"__SUSPEND__", "__ENDSUSPEND__", Verb::suspend},
    Command{"__RESUME__", "__ENDRESUME__", Verb::resume},
    Command{"__ROOMIN__", "__ENDROOMIN__", Verb::enterRoom},
};

// Whether a JSON text nests no deeper than its records can, counted before it is parsed so that no input can
// make writing it out again recurse without end.
bool shallow(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > deepestPayload) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

std::optional<Json> objectIn(std::string_view payload) {
  if (!shallow(payload)) return std::nullopt;
  Json parsed = Json::parse(payload, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

// No `_` is left in the text, so that no marker can stand in what a frame carries. JSON reads the escape back
// as it was.
std::string frameSafe(const std::string& json) {
  std::string safe;
  safe.reserve(json.size());
  for (const char c : json) safe += c == '_' ? std::string_view("\\u005f") : std::string_view(&c, 1);
  return safe;
}

std::string textOf(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

static_assert(ChatRelay::heldBytes < ChatRelay::largestOutput);

// Texts kept oldest first, within a count and a sum of their sizes.
struct Kept {
  std::deque<std::string> texts;
  size_t bytes = 0;

  // Forgets the oldest beyond either bound: the new one too, when it alone is larger than the bytes.
  void add(std::string text, size_t most, size_t mostBytes) {
    bytes += text.size();
    texts.push_back(std::move(text));
    while (!texts.empty() && (texts.size() > most || bytes > mostBytes)) {
      bytes -= texts.front().size();
      texts.pop_front();
    }
  }
};

// The moment of arrival, as the rooms show it: in Seoul's time.
void stamp(Json& record, std::time_t now) {
  const std::time_t seoul = now + seoulOffsetSeconds;
  std::tm parts{};
  gmtime_r(&seoul, &parts);
  char date[40];
  char time[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
  std::snprintf(time, sizeof time, "%02d:%02d", parts.tm_hour, parts.tm_min);
  record["reg_date"] = date;
  record["reg_month"] = parts.tm_mon + 1;
  record["reg_day"] = parts.tm_mday;
  record["reg_time"] = time;
}

}  // namespace

class ChatRelay::Impl {
 public:
  explicit Impl(Options options) : now_(std::move(options.now)) {
    if (!now_) now_ = [] { return std::time(nullptr); };
    // The catalogue's conversations, as if they had been held already.
    for (const auto& [channel, records] : catalogue().section("chat").items()) {
      for (const Json& record : records) remember(channel, textOf(record));
    }
  }

  ConnectionId open() {
    const std::scoped_lock lock(mutex_);
    const ConnectionId id = ++lastId_;
    connections_[id];
    return id;
  }

  bool receive(ConnectionId id, std::string_view bytes) {
    const std::scoped_lock lock(mutex_);
    const auto found = connections_.find(id);
    if (found == connections_.end()) return false;
    Connection& connection = found->second;
    for (const char c : bytes) {
      if (c != '\r' && c != '\n') connection.input += c;
    }
    const bool sound = consume(id, connection);
    if (!sound) connection.dropped = true;
    keepWithinBuffered();
    const bool kept = !connection.dropped;
    sweep();
    return kept;
  }

  std::string take(ConnectionId id, size_t most) {
    const std::scoped_lock lock(mutex_);
    const auto found = connections_.find(id);
    if (found == connections_.end()) return {};
    std::string& output = found->second.output;
    if (output.size() <= most) return std::exchange(output, {});
    std::string taken = output.substr(0, most);
    output.erase(0, most);
    return taken;
  }

  bool hasJoined(ConnectionId id) const {
    const std::scoped_lock lock(mutex_);
    const auto found = connections_.find(id);
    return found != connections_.end() && found->second.joined;
  }

  bool isOpen(ConnectionId id) const {
    const std::scoped_lock lock(mutex_);
    return connections_.contains(id);
  }

  void close(ConnectionId id) {
    const std::scoped_lock lock(mutex_);
    connections_.erase(id);
  }

  std::string history(std::string_view channel) const {
    const std::scoped_lock lock(mutex_);
    std::string records = "[";
    if (const auto found = histories_.find(channel); found != histories_.end()) {
      found->second.used = ++uses_;
      const auto& texts = found->second.records.texts;
      for (auto record = texts.rbegin(); record != texts.rend(); ++record) {
        if (record != texts.rbegin()) records += ',';
        records += *record;
      }
    }
    return records + "]";
  }

  void onOutput(std::function<void()> wake) {
    const std::scoped_lock lock(mutex_);
    wake_ = std::move(wake);
  }

 private:
  struct Connection {
    std::string input;   // what has arrived and is not yet a whole command, less its line ends
    size_t scanned = 0;  // how far the input has been searched for the end of its command
    std::string output;
    std::optional<std::string> channel;
    bool roomMember = false;  // a room draws its own messages, so they are not echoed to it
    bool suspended = false;
    Kept held;            // the frames that came while suspended
    std::string userId;   // as the connection told it; nothing depends on it
    bool joined = false;  // it has subscribed in either form, or entered a room
    bool dropped = false;

    size_t buffered() const { return input.size() + output.size() + held.bytes; }
  };

  // Performs every whole command of the input. False on garbage.
  bool consume(ConnectionId id, Connection& connection) {
    std::string& input = connection.input;
    while (!connection.dropped) {
      input.erase(0, std::min(input.size(), input.find_first_not_of(" \t")));
      if (input.empty()) return true;
      const auto command = std::ranges::find_if(
          commands, [&](const Command& known) { return input.starts_with(known.start); });
      if (command == commands.end()) {
        return std::ranges::any_of(commands,
                                   [&](const Command& known) { return known.start.starts_with(input); });
      }
      const size_t from = std::max(command->start.size(), connection.scanned);
      const size_t end = input.find(command->end, from);
      if (end == std::string::npos) {
        if (input.size() > largestCommand) return false;
        connection.scanned = std::max(from, input.size() - std::min(input.size(), command->end.size() - 1));
        return true;
      }
      const std::string payload = input.substr(command->start.size(), end - command->start.size());
      input.erase(0, end + command->end.size());
      connection.scanned = 0;
      if (!perform(id, connection, command->verb, payload)) return false;
    }
    return true;
  }

  bool perform(ConnectionId id, Connection& connection, Verb verb, const std::string& payload) {
    switch (verb) {
      case Verb::subscribe:
        if (payload.empty()) return false;
        connection.joined = true;
        if (const auto told = objectIn(payload)) {
          noteUser(connection, *told);
        } else {
          join(connection, payload, false);
        }
        return true;
      case Verb::suspend:
        if (!payload.empty() && !objectIn(payload)) return false;
        connection.suspended = true;
        return true;
      case Verb::resume:
        if (!payload.empty() && !objectIn(payload)) return false;
        connection.suspended = false;
        for (const std::string& frame : std::exchange(connection.held, {}).texts) give(connection, frame);
        return true;
      case Verb::enterRoom: {
        const auto entry = objectIn(payload);
        if (!entry) return false;
        const auto room = entry->find("room_name");
        if (room == entry->end() || !room->is_string() || room->get_ref<const std::string&>().empty())
          return false;
        noteUser(connection, *entry);
        connection.joined = true;
        join(connection, room->get<std::string>(), true);
        return true;
      }
      case Verb::publish: {
        auto record = objectIn(payload);
        if (!record) return false;
        if (!connection.channel) return true;
        const auto type = record->find("type");
        if (type != record->end() && type->is_string() && *type == "data") return true;
        stamp(*record, now_());
        publish(id, *connection.channel, *record);
        return true;
      }
    }
    return false;
  }

  static void noteUser(Connection& connection, const Json& told) {
    if (const auto user = told.find("user_id"); user != told.end())
      connection.userId = user->is_string() ? user->get<std::string>() : textOf(*user);
  }

  static void join(Connection& connection, std::string channel, bool roomMember) {
    connection.channel = std::move(channel);
    connection.roomMember = roomMember;
    connection.suspended = false;
    connection.held = {};
  }

  void publish(ConnectionId sender, const std::string& channel, const Json& record) {
    std::string text = textOf(record);
    const std::string frame = std::string(frameStart) + frameSafe(text) + std::string(frameEnd);
    remember(channel, std::move(text));
    for (auto& [id, connection] : connections_) {
      if (connection.dropped || connection.channel != channel) continue;
      if (id == sender && connection.roomMember) continue;
      if (connection.suspended) {
        connection.held.add(frame, keptRecords, heldBytes);
      } else {
        give(connection, frame);
      }
    }
  }

  void give(Connection& connection, std::string_view frame) {
    connection.output += frame;
    if (connection.output.size() > largestOutput) connection.dropped = true;
    if (wake_) wake_();
  }

  // Adds a record's JSON text to its channel's history, and forgets the history least recently used when more
  // channels have one than are kept.
  void remember(const std::string& channel, std::string text) {
    History& history = histories_[channel];
    history.records.add(std::move(text), keptRecords, keptHistoryBytes);
    history.used = ++uses_;
    while (histories_.size() > keptChannels) {
      histories_.erase(
          std::ranges::min_element(histories_, {}, [](const auto& entry) { return entry.second.used; }));
    }
  }

  // Drops the connections that keep the most, until all of them together keep no more than their bound.
  void keepWithinBuffered() {
    size_t total = 0;
    for (const auto& [id, connection] : connections_) {
      if (!connection.dropped) total += connection.buffered();
    }
    while (total > largestBuffered) {
      Connection* largest = nullptr;
      for (auto& [id, connection] : connections_) {
        if (!connection.dropped && (!largest || connection.buffered() > largest->buffered()))
          largest = &connection;
      }
      total -= largest->buffered();
      largest->dropped = true;
      if (wake_) wake_();
    }
  }

  // Forgets the connections that have been dropped.
  void sweep() {
    std::erase_if(connections_, [](const auto& entry) { return entry.second.dropped; });
  }

  mutable std::mutex mutex_;
  std::function<std::time_t()> now_;
  std::function<void()> wake_;
  ConnectionId lastId_ = 0;
  std::map<ConnectionId, Connection> connections_;
  struct History {
    Kept records;               // their JSON texts
    mutable uint64_t used = 0;  // the count of uses when it was last published to or read
  };
  std::map<std::string, History, std::less<>> histories_;
  mutable uint64_t uses_ = 0;
};

ChatRelay::ChatRelay(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
ChatRelay::~ChatRelay() = default;

ChatRelay::ConnectionId ChatRelay::open() { return impl_->open(); }
bool ChatRelay::receive(ConnectionId connection, std::string_view bytes) {
  return impl_->receive(connection, bytes);
}
std::string ChatRelay::take(ConnectionId connection, size_t most) { return impl_->take(connection, most); }
bool ChatRelay::hasJoined(ConnectionId connection) const { return impl_->hasJoined(connection); }
bool ChatRelay::isOpen(ConnectionId connection) const { return impl_->isOpen(connection); }
void ChatRelay::close(ConnectionId connection) { impl_->close(connection); }
std::string ChatRelay::history(std::string_view channel) const { return impl_->history(channel); }
void ChatRelay::onOutput(std::function<void()> wake) { impl_->onOutput(std::move(wake)); }

}  // namespace rovido::sample
