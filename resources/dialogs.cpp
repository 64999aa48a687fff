// Dialog templates; positions and sizes in dialog units.
#include "resources/resource.h"
#include "resources/tables.h"

const std::span<const DialogTemplateResource> kDialogTemplates;
