// The string table.
#include "resources/resource.h"
#include "resources/tables.h"

namespace {

const StringResource kStrings[] = {
    {ID_STATUS_TEXT, " "},
};

}  // namespace

const std::span<const StringResource> kStringTable = kStrings;
