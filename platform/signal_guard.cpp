#include "platform/signal_guard.h"

#include <unistd.h>

#include <atomic>
#include <initializer_list>

namespace platform {

namespace {

// The handler may read only what a plain store has published, so the names live in
// blocks that do not move.
constexpr int kPendingSlots = 64;
std::atomic<const char*> pending[kPendingSlots];

void remove_pending_and_die(int signal_number)
{
    for (std::atomic<const char*>& slot : pending)
        if (const char* name = slot.load())
            unlink(name);
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal_number, &standard, nullptr);
    raise(signal_number);
}

}  // namespace

void guard_signals()
{
    static bool guarded = false;
    if (guarded)
        return;
    guarded = true;
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before = {};
        if (sigaction(signal_number, nullptr, &before) != 0 || before.sa_handler != SIG_DFL ||
            (before.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction guard = {};
        guard.sa_handler = remove_pending_and_die;
        sigemptyset(&guard.sa_mask);
        sigaction(signal_number, &guard, nullptr);
    }
}

bool note_pending(const char* name)
{
    for (std::atomic<const char*>& slot : pending) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, name))
            return true;
    }
    return false;
}

void forget_pending(const char* name)
{
    for (std::atomic<const char*>& slot : pending) {
        const char* expected = name;
        if (slot.compare_exchange_strong(expected, nullptr))
            return;
    }
}

SignalsHeld::SignalsHeld()
{
    sigset_t held;
    sigfillset(&held);
    // A fault of the program's own is delivered where it happens, or not at all.
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS})
        sigdelset(&held, fault);
    sigprocmask(SIG_BLOCK, &held, &before_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace platform
