// Receives the parameters of the load that brought its scene in (for example "gameParams").
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "framework/app/scenes/DataTable.h"

namespace corvane {

class SceneParams : public engine::Component {
public:
    engine::Event<DataTablePtr> OnSetData;

    void SetData(const DataTablePtr& data) { OnSetData.Invoke(data); }
};

}  // namespace corvane
