#pragma once
// Connects what the core and the plots read and write at each use to the controls of the
// layout, and the message output to the Messages terminal.
namespace shell {

// echo_messages: every message also goes to stdout, so that a replayed session can be
// checked from outside.
void connect_hooks(bool echo_messages = false);

}  // namespace shell
