#pragma once
// The world's files written while the staff's speech, which takes longest,
// is spoken on a thread of its own.
#include <exception>
#include <future>
#include <utility>

namespace world {

// Runs write() on this thread while speak() runs on another, and answers
// write's result. The other thread is joined on every path: whatever write
// throws reaches the caller once speak has finished, and so does whatever
// speak throws; neither ends the process.
template <class Speak, class Write>
bool WriteWhileSpeaking(Speak&& speak, Write&& write)
{
    std::future<void> speech = std::async(std::launch::async, std::forward<Speak>(speak));
    bool ok = false;
    try {
        ok = std::forward<Write>(write)();
    } catch (...) {
        // The speech's own failure matters less than the one in hand.
        try {
            speech.get();
        } catch (...) {
        }
        throw;
    }
    speech.get();
    return ok;
}

} // namespace world
