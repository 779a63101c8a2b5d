#include "shell/application.h"

#include "shell/layout.h"

namespace shell {

Application::~Application()
{
    release_layout(session_);
    messages::set_message_sink(outer_sink_);
}

}  // namespace shell
