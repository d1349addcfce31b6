// What the sample server's listeners grant a client, and for how long: the defaults are its limits, and a
// test shortens them. The chat relay's bounds on what it keeps are in chat_relay.h.
#pragma once

#include <chrono>
#include <cstddef>

namespace rovido::sample {

using Milliseconds = std::chrono::milliseconds;

// The HTTP listener's.
struct HttpLimits {
  // A connection on which no request has begun, new or kept open after an answer, is closed.
  Milliseconds idle = std::chrono::seconds(5);
  // A request that has not arrived whole, its head and its body, so long after its first byte has its
  // connection closed.
  Milliseconds wholeRequest = std::chrono::seconds(10);
  // And an answer that the client has not taken whole so long after it was ready.
  Milliseconds wholeAnswer = std::chrono::seconds(10);
  // The request line and the headers together; a longer head is answered 431.
  size_t largestHead = 32 << 10;
  // A longer body is answered 413.
  size_t largestBody = 64 << 20;
  // The bodies that are read at once, at the length that they announce (a chunked one at the largest): a
  // request whose body would go past it is answered 503, so that parallel uploads cannot use up the memory.
  size_t bodiesAtOnce = 256 << 20;
  // The threads that read, write and answer. Reading and writing hold none while they wait; making an answer
  // holds one.
  size_t workers = 12;
};

// The chat relay's listener's.
struct ChatLimits {
  // A connection that has neither subscribed nor entered a room so long after it was accepted is closed.
  Milliseconds subscribe = std::chrono::seconds(5);
  // And one that has sent nothing for so long.
  Milliseconds idle = std::chrono::minutes(2);
  // The connections served at once; the next ones wait to be accepted until one of them ends. Together they
  // keep no more than ChatRelay::largestBuffered.
  size_t largestClients = 1024;
};

}  // namespace rovido::sample
