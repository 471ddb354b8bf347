// turn_order.h - numbered turns taken in order by several threads: a thread waits for its turn, does what
// must follow every earlier turn, and passes on (internal to the chunked drawing, batch.h).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

class TurnOrder {
public:
    void waitFor(std::size_t turn); // returns when every turn before this one has passed
    void pass();                    // ends the current turn

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0;
};
