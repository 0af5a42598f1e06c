/*
 * Changes the subscribers of an event from inside one of its own handlers, which then throws, and
 * checks who still hears it.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Event, ToleratesChangesAndFailuresDuringARaise) {
  Event<char> event;
  std::string heard;
  Object first, removed, late, last;
  auto shortLived = std::make_unique<Object>();
  event.Subscribe(&first, [&](char) {
    event.Unsubscribe(&first);
    event.Unsubscribe(&removed);
    event.Subscribe(&late, [&](char c) { heard += {'L', c}; });
    shortLived.reset();
    throw std::runtime_error("oops");
  });
  event.Subscribe(&removed, [&](char) { heard += "removed"; });
  event.Subscribe(shortLived.get(), [&](char) { heard += "destroyed"; });
  event.Subscribe(&last, [&](char c) { heard += c; });

  // At '1' only last adds to the text. Late was subscribed during that raise, so it joins at '2',
  // after last: "1", "2", "L2".
  event.Raise('1');
  event.Raise('2');
  EXPECT_EQ(heard, "12L2");
  EXPECT_EQ(TakeReportedErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
