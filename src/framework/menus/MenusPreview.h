// Design-time companion of a scene's menus: which menus data and background to preview with,
// and where template variants are kept. It does nothing at run time.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/menus/MenusData.h"

namespace corvane {

class MenusPreview : public engine::Component {
public:
    const corvane::MenusData* MenusData = nullptr;
    engine::Prefab BgPrefab;
    std::string PathForVariantPrefabs;
};

}  // namespace corvane
