// The accelerator table.
#include "resources/resource.h"
#include "resources/tables.h"

const std::span<const AcceleratorTableResource> kAcceleratorTables;
