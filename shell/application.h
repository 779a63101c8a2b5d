#pragma once
// One run of the program: the state of every layer it drives, fresh, and in force for
// the application's life. The window program, `vorin design` and the web page's entries
// each construct one, so every run in a process starts from the start-up values and the
// state before it (a test's) is in force again afterwards.
#include <memory>

#include "design/table.h"
#include "messages/messages.h"
#include "mickey/mickey.h"
#include "numeric/workspace.h"
#include "platform/machine.h"
#include "plots/views.h"
#include "shell/session.h"
#include "xview/toolkit.h"

namespace shell {

class Application {
public:
    Application() = default;
    // The windows the run made go with it, and the messages go where they went before:
    // start-up sent them to its Messages terminal.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Session& session() { return session_; }

private:
    messages::MessageSink outer_sink_ = messages::message_sink();
    numeric::WorkspaceScope workspace_;
    platform::Machine machine_;
    platform::MachineScope machine_scope_{machine_};
    mickey::Pointer pointer_;
    mickey::PointerScope pointer_scope_{pointer_};
    xview::Toolkit toolkit_;
    xview::ToolkitScope toolkit_scope_{toolkit_};
    plots::Views views_;
    plots::ViewsScope views_scope_{views_};
    // The table's curves make it large: it lives on the heap rather than on the entry's stack.
    std::unique_ptr<design::Table> table_ = std::make_unique<design::Table>();
    design::TableScope table_scope_{*table_};
    Session session_;
    SessionScope session_scope_{session_};
};

}  // namespace shell
