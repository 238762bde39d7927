// A table of named values of any type, handed to a menu when it opens or to a scene when it
// loads. Shared, not copied: the caller's table is the one the receiver sees.
// Depends on: the standard library only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>

namespace corvane {

using DataTable = std::unordered_map<std::string, std::any>;
using DataTablePtr = std::shared_ptr<DataTable>;

}  // namespace corvane
