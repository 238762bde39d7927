// Scene parameters: the engine's data table, shared, not copied, so that the receiver sees the
// caller's table.
#pragma once

#include <memory>

#include "engine/data/DataTable.h"

namespace corvane {

using DataTablePtr = std::shared_ptr<engine::DataTable>;

}  // namespace corvane
