#pragma once
// Connects what the core and the plots read and write at each use to the controls of the
// layout, and the message output to the Messages terminal.
namespace shell {

void connect_hooks();

}  // namespace shell
