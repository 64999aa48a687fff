// The route a command, or its update, takes: one target after another until one handles it,
// the nearest to what the user works on first. The active view, the view's document, the
// frame, then the application; a target that is not there is passed over. Each target is
// asked by its own message map, along its class chain, its own entries before its base's.
#pragma once

#include "framework/cmdtarget.h"

namespace fw {

struct CommandRoute {
    CCmdTarget* view = nullptr;
    CCmdTarget* document = nullptr;
    CCmdTarget* frame = nullptr;
    CCmdTarget* application = nullptr;
};

// Whether a target on the route handled the command (CN_COMMAND) or its update
// (CN_UPDATE_COMMAND_UI); pExtra as CCmdTarget::OnCmdMsg takes it.
BOOL RouteCmdMsg(const CommandRoute& route, UINT nID, int nCode, void* pExtra);

}  // namespace fw
