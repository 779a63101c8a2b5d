#pragma once
// What the file writer needs from signals: a catchable signal that would end the program
// takes the writer's temporaries with it, and none arrives in the middle of a commit.
#include <csignal>

namespace platform {

// Where SIGINT, SIGTERM and SIGHUP would end the program, they first remove every
// pending temporary. A program with handlers of its own keeps them: its own way out
// removes what it staged.
void guard_signals();

// Records a temporary for that handler; false when no slot is left for it.
bool note_pending(const char* name);
void forget_pending(const char* name);

// Holds back every catchable signal that is not a fault of the program itself, for as
// long as it lives; what arrived meanwhile is delivered when it ends.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

}  // namespace platform
