// The world writer's speech thread is joined on every path: a failure while
// the rest of the world is written, or in the speech itself, reaches the
// writer as an exception (GenerateWorld then reports it and answers false)
// instead of ending the process in std::terminate.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "tools/world/SpeakingAlongside.h"

namespace {

// Speech slow enough that a writer failing at once fails before it ends.
void SlowSpeech(std::atomic<bool>& said)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    said = true;
}

TEST(WriteWhileSpeaking, AWriterThatThrowsMeetsItsCallerAfterTheSpeechEnds)
{
    std::atomic<bool> said{false};
    try {
        world::WriteWhileSpeaking([&said] { SlowSpeech(said); },
                                  []() -> bool { throw std::runtime_error("a folder went missing"); });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "a folder went missing");
        EXPECT_TRUE(said);
    }
}

TEST(WriteWhileSpeaking, ASpeechThatThrowsMeetsTheCallerOnceTheFilesAreWritten)
{
    bool written = false;
    try {
        world::WriteWhileSpeaking([]() { throw std::runtime_error("no voice"); },
                                  [&written] {
                                      std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                      return written = true;
                                  });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "no voice");
        EXPECT_TRUE(written);
    }
    // Both failing: the writer's failure is the one reported.
    std::atomic<bool> said{false};
    EXPECT_THROW(world::WriteWhileSpeaking(
                     [&said] {
                         SlowSpeech(said);
                         throw std::runtime_error("no voice");
                     },
                     []() -> bool { throw std::logic_error("a bad table"); }),
                 std::logic_error);
    EXPECT_TRUE(said);
}

TEST(WriteWhileSpeaking, AnswersWhatTheWriterAnswersOnceTheSpeechEnds)
{
    for (const bool result : {true, false}) {
        std::atomic<bool> said{false};
        EXPECT_EQ(world::WriteWhileSpeaking([&said] { SlowSpeech(said); }, [result] { return result; }), result);
        EXPECT_TRUE(said);
    }
}

} // namespace
