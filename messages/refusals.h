#pragma once
// The "* " lines as a record callers decide by: each refusal is printed as one "* " line
// and, while a Recording is open on the thread, kept in it by kind. A caller that must
// know whether a step fell short reads the record, never the text.
#include <string>
#include <vector>

#include "messages/messages.h"

namespace messages {

struct RefusalRecord {
    std::vector<std::string> failures;     // what could not be done
    int shortfalls = 0;                    // done, but short of what was asked: counted, as
                                           // nobody decides by their words
};

// "* " and the formatted text through the sink, kept as a failure.
void XREFUSE(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "* " and the formatted text through the sink, counted as a shortfall; formatted only
// while messages are wanted.
void XSHORTFALL(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Keeps every refusal made on this thread while it lives; recordings nest, and each
// open one keeps what is refused.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    const RefusalRecord& record() const { return record_; }
    void clear() { record_ = {}; }
    Recording* outer() const { return outer_; }
    void keep(std::string text) { record_.failures.push_back(std::move(text)); }
    void count_shortfall() { ++record_.shortfalls; }

private:
    RefusalRecord record_;
    Recording* outer_;
};

// While it lives, refusals on this thread are neither printed nor kept: for a step whose
// caller has another way when it fails, so that its failure is not the run's.
class Tentative {
public:
    Tentative();
    ~Tentative();
    Tentative(const Tentative&) = delete;
    Tentative& operator=(const Tentative&) = delete;

private:
    ThreadSink discard_;
    Recording* outer_;
};

}  // namespace messages
