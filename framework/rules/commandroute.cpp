#include "framework/rules/commandroute.h"

namespace fw {

BOOL RouteCmdMsg(const CommandRoute& route, UINT nID, int nCode, void* pExtra) {
    for (CCmdTarget* target : {route.view, route.document, route.frame, route.application}) {
        // The target's own map, not its OnCmdMsg: the frame's and the view's are this route.
        if (target && target->CCmdTarget::OnCmdMsg(nID, nCode, pExtra)) return TRUE;
    }
    return FALSE;
}

}  // namespace fw
