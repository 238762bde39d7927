// What a menu is shown with: a shared table of named values, or none.
#pragma once

#include <memory>

#include "engine/data/DataTable.h"

namespace corvane {

using MenuDataPtr = std::shared_ptr<engine::DataTable>;

}  // namespace corvane
