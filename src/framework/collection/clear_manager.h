// Developer buttons for the picture record, the player's level, gold and lives. They act only
// when developer tools are switched on (the launcher's developer option); for everyone else each
// operation logs that it is off and does nothing, so no player can reach them.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/collection/CSVLoader.h"

namespace corvane {

class clear_manager : public engine::Component {
public:
    static void SetDeveloperToolsEnabled(bool enabled);
    static bool DeveloperToolsEnabled();

    void Start() override;

    void leve_clear();
    void level_save2();
    void goldpp();
    void goldmm();
    void all_reset();

private:
    bool Allowed(const char* operation) const;

    std::unique_ptr<CSVLoader> csvLoader;
};

}  // namespace corvane
