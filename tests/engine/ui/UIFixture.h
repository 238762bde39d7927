// A clean engine with one root canvas the size of a small screen (400 x 400 pixels, one unit
// per pixel) and helpers that place boxes by their lower-left corner.
#pragma once

#include <string>

#include "engine/EngineFixture.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine {

class UIFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        InputRouter::Main().Reset();
        TweenManager::Main().KillAll();
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->FitToScreen({400, 400});
    }
    void TearDown() override {
        InputRouter::Main().Reset();
        TweenManager::Main().KillAll();
        EngineFixture::TearDown();
    }

    RectTransform* Box(const std::string& name, float x, float y, float w, float h,
                       RectTransform* parent = nullptr) {
        auto* rt = RectTransform::Create(name, parent ? parent : canvas->Rect());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        return rt;
    }
    // A box with an image, so the pointer can land on it.
    RectTransform* Panel(const std::string& name, float x, float y, float w, float h,
                         RectTransform* parent = nullptr) {
        auto* rt = Box(name, x, y, w, h, parent);
        rt->gameObject()->AddComponent<UIImage>();
        return rt;
    }

    Canvas* canvas = nullptr;
};

}  // namespace engine
