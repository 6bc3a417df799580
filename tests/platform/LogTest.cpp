/*
 * Lets four threads log 200 messages each while they add and remove listeners of their own; the
 * vector has no lock, so overlapping calls would corrupt it.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <thread>

namespace topsix {
namespace {

TEST(LogTest, ThreadsReachAListenerOneAtATime) {
    Log::PrintFrom(Log::Level::Error);
    std::vector<std::string> heard;
    const Log::Listener listener([&](Log::Level, std::string_view message) { heard.emplace_back(message); });
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) {
                const Log::Listener passing([](Log::Level, std::string_view) {});
                Log::Info("message {}", i);
            }
        });
    // Destroying a jthread joins it, so the count is read after the last message.
    threads.clear();
    EXPECT_EQ(heard.size(), 800u);
}

} // namespace
} // namespace topsix
