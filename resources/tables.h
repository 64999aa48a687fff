// The resource tables, each kept in its own source file.
#pragma once

#include <span>

#include "framework/resources.h"

extern const std::span<const StringResource> kStringTable;
extern const std::span<const AcceleratorTableResource> kAcceleratorTables;
extern const std::span<const DialogTemplateResource> kDialogTemplates;
