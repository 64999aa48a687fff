// Everything the application's own code uses of the framework.
#pragma once

#include "framework/afxtypes.h"
#include "framework/app.h"
#include "framework/cmdtarget.h"
#include "framework/controlbars.h"
#include "framework/dc.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/input.h"
#include "framework/msgbox.h"
#include "framework/object.h"
#include "framework/resources.h"
#include "framework/trace.h"
#include "framework/view.h"
#include "framework/wgl.h"
#include "framework/wnd.h"
