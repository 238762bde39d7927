#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

#include "BoardViewFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/backends/sdl/render/SdlPictureComposer.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/random/Random.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/Repaint.h"
#include "engine/render/ShapeCache.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "tilegame/views/TileLookImage.h"
#include "tilegame/views/TripleTileBoardView.h"

namespace tripletile {
namespace {

using engine::Color;

// Counts what reaches the device: batches and triangles.
class CountingDevice : public engine::IRenderDevice {
public:
    engine::Vector2 OutputSize() const override { return {400, 400}; }
    void Clear(const Color&) override {}
    void SetClip(const engine::RectInt*) override {}
    void DrawTriangles(const engine::Vertex*, int, const int*, int indexCount,
                       const engine::Texture*) override {
        ++batches;
        triangles += indexCount / 3;
    }
    void Present() override {}
    engine::Image ReadPixels() override { return {}; }
    int batches = 0, triangles = 0;
};

const Color kEdge(0.79f, 0.6f, 0.36f), kLockedEdge(0.49f, 0.42f, 0.33f);

// Like the game's tiles: the edge's red fades in from the other state's.
std::shared_ptr<const engine::AnimatorController> EdgeAnimator() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        for (auto [name, from, to] :
             {std::tuple{"open", kLockedEdge, kEdge}, std::tuple{"locked", kEdge, kLockedEdge}}) {
            auto clip = std::make_shared<engine::AnimationClip>(name);
            clip->SetCurve(engine::AnimatedProperty::ColorR, {{0.0f, from.r}, {0.15f, to.r}});
            c->AddState(name, clip);
            c->AddTransition({.to = name, .trigger = name});
        }
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<engine::Sprite> Picture(Color c) {
    engine::Image px(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) px.SetPixel(x, y, x == y ? Color::White() : c);
    return engine::Sprite::FromTexture(engine::Texture::Create(std::move(px)), "picture");
}

// Six tiles shaped like the game's (drop shadow, edge, raised face with a border line, picture,
// a lamp mark under them) on a board at one pixel per unit: four in a square, one beside them
// (both free) and one on top of the square, which covers the four.
class TileLookTest : public BoardViewFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        StartBoard({2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 2, 0, 4, 0, 0, 1, 1, 1}, 3, 40, 90);
        board->SetCellPrefab(
            {[](engine::GameObject& o) {
                 auto* tile = engine::RectTransform::Ensure(&o);
                 auto* edge = o.AddComponent<engine::UIImage>();
                 edge->SetColor(kEdge);
                 edge->SetCornerRadius(16);
                 edge->SetShadow({Color(0, 0, 0, 0.4f), {0, -6}, 8});
                 auto* glowRt = Part("Glow", tile, -6);
                 auto* glow = glowRt->gameObject()->AddComponent<engine::UIImage>();
                 glow->SetColor(Color(1.0f, 0.8f, 0.2f));
                 glow->SetCornerRadius(22);
                 auto* faceRt = Part("Face", tile, 0);
                 faceRt->SetOffsets({0, 8}, {0, 0});
                 auto* face = faceRt->gameObject()->AddComponent<engine::UIImage>();
                 face->SetColor(Color(1.0f, 0.97f, 0.9f));
                 face->SetCornerRadius(16);
                 face->SetBorder(3, Color(0.89f, 0.77f, 0.56f));
                 auto* icon =
                     Part("Icon", faceRt, 14)->gameObject()->AddComponent<engine::UIImage>();
                 icon->SetRaycastTarget(false);
                 o.AddComponent<engine::CanvasGroup>();
                 o.AddComponent<engine::Animator>()->SetController(EdgeAnimator());
                 o.AddComponent<engine::Button>()->SetTargetGraphic(face);
                 o.AddComponent<TripleTileBoardCell>()->Configure(face, nullptr, icon, glow);
             },
             {100, 100},
             {0.5f, 0.5f}});
        board->Init(*game, config);
        for (const auto& ref : board->Cells()) {
            settledAtOnce &= ref->LookKey().has_value() &&
                             ref->GetComponent<engine::UIImage>()->GetColor().r ==
                                 (ref->Model()->IsAvailable() ? kEdge.r : kLockedEdge.r);
        }
        auto pictures =
            std::array{Picture(Color(0.9f, 0.2f, 0.2f)), Picture(Color(0.2f, 0.4f, 0.9f))};
        for (const auto& ref : board->Cells())
            Icon(ref.Get())->SetSprite(pictures[std::size_t(ref->Model()->Type) % 2]);
        Frames(20);  // the covered tint has faded in; the board's scale is taken
        engine::IPictureComposer::SetCurrent(&composer);
    }
    void TearDown() override {
        engine::IPictureComposer::SetCurrent(nullptr);
        BoardViewFixture::TearDown();
    }
    static engine::RectTransform* Part(const char* name, engine::RectTransform* parent,
                                       float inset) {
        auto* rt = engine::RectTransform::Create(name, parent);
        rt->Stretch();
        rt->SetOffsets({inset, inset}, {-inset, -inset});
        return rt;
    }
    static engine::UIImage* Icon(TripleTileBoardCell* cell) {
        return cell->Face()->gameObject()->Child(0)->GetComponent<engine::UIImage>();
    }
    TripleTileBoardCell* ViewAt(int x, int y) {
        for (const auto& tile : game->Cells()) {
            if (tile->Index.x == x && tile->Index.y == y) return board->GetCell(tile.get());
        }
        return nullptr;
    }
    std::set<TileLookKey> Keys() {
        std::set<TileLookKey> keys;
        for (const auto& ref : board->Cells()) {
            if (auto key = ref->LookKey()) keys.insert(*key);
        }
        return keys;
    }
    CountingDevice Count() {
        CountingDevice device;
        engine::GeometryRenderer renderer(device, &shapes);
        renderer.BeginFrame(Color::Black());
        engine::UISystem::Draw(renderer);
        renderer.EndFrame();
        return device;
    }
    engine::Image Pixels() {
        renderer->BeginFrame(Color(0.15f, 0.35f, 0.4f));
        engine::UISystem::Draw(*renderer);
        engine::Image px = renderer->ReadPixels();
        renderer->EndFrame();
        return px;
    }

    bool settledAtOnce = true;  // every tile showed its state right after Init
    engine::SpriteAtlas atlas{512};
    engine::ShapeCache shapes{atlas};
    engine::sdl::SdlPictureComposer composer{&shapes};
    std::unique_ptr<engine::sdl::SdlRenderDevice> device =
        engine::sdl::SdlRenderDevice::Offscreen(400, 400);
    std::unique_ptr<engine::GeometryRenderer> renderer =
        device ? std::make_unique<engine::GeometryRenderer>(*device, &shapes) : nullptr;
};

TEST_F(TileLookTest, LooksShowTheTilesAsTheirPartsDoIncludingTheLampMark) {
    ASSERT_NE(renderer, nullptr);
    game->OnLampHint.Invoke({ViewAt(1, 1)->Model()});
    engine::IPictureComposer::SetCurrent(nullptr);
    engine::Image parts = Pixels();
    engine::IPictureComposer::SetCurrent(&composer);
    engine::Image looks = Pixels();
    ASSERT_EQ(board->Looks().Count(), Keys().size());
    int worst = 0, differing = 0;
    for (int i = 0; i < parts.Width() * parts.Height() * 4; ++i) {
        if (i % 4 == 3) continue;  // the target's own alpha is never shown
        int d = std::abs(int(parts.Data()[i]) - int(looks.Data()[i]));
        worst = std::max(worst, d);
        differing += d > 0;
    }
    // Tiles on whole pixels: only the rounding of blending the layers first remains.
    EXPECT_LE(worst, 3) << differing << " channels differ";
}

TEST_F(TileLookTest, OnAFractionalPixelATileFadingDrawsWhereItsLookWillBe) {
    ASSERT_NE(renderer, nullptr);
    auto* boardRt = board->GetComponent<engine::RectTransform>();
    boardRt->SetAnchoredPosition(boardRt->AnchoredPosition() + engine::Vector2{0.45f, 0.45f});
    boardRt->SetLocalScale({0.9f, 0.9f});  // the tiles' parts between pixels too
    Frames(2);
    for (const auto& ref : board->Cells())  // a tint fading, to the colour it has
        engine::Tweens::ToColor(ref->Face(), ref->Face()->GetColor(), 0.15f);
    ASSERT_TRUE(Keys().empty());
    engine::Image fading = Pixels();
    Frames(20);
    for (const auto& ref : board->Cells()) ASSERT_TRUE(ref->LookKey().has_value());
    engine::Image looks = Pixels();
    EXPECT_EQ(board->Looks().Count(), Keys().size());
    int worst = 0;
    for (int i = 0; i < fading.Width() * fading.Height() * 4; ++i) {
        if (i % 4 != 3)
            worst = std::max(worst, std::abs(int(fading.Data()[i]) - int(looks.Data()[i])));
    }
    EXPECT_LE(worst, 3);
}

TEST_F(TileLookTest, OneCompositionPerLookAndOneQuadPerTileInOneBatch) {
    const std::size_t looks = Keys().size();
    ASSERT_GE(looks, 3u);  // two kinds, free and covered
    ASSERT_LT(looks, board->Cells().size());
    CountingDevice first = Count();
    EXPECT_EQ(board->Looks().Compositions(), int(looks));
    EXPECT_EQ(first.batches, 1);
    EXPECT_EQ(first.triangles, 2 * int(board->Cells().size()));
    CountingDevice second = Count();
    EXPECT_EQ(board->Looks().Compositions(), int(looks));
    EXPECT_EQ(second.triangles, first.triangles);
    // Done composing: the next frame lets the composer's surface and texture copies go.
    EXPECT_TRUE(composer.HoldsTarget());
    Frame();
    EXPECT_FALSE(composer.HoldsTarget());
    // Part by part, for comparison: shadow, edge, face, border and picture.
    engine::IPictureComposer::SetCurrent(nullptr);
    board->Looks().Clear();
    EXPECT_GT(Count().triangles, 20 * int(board->Cells().size()));
}

TEST_F(TileLookTest, EachStateHasItsLookAndAChangingTintDrawsPartByPart) {
    // A new board fades nothing in: every tile can be a look from the first frame.
    EXPECT_TRUE(settledAtOnce);
    TripleTileBoardCell* top = ViewAt(1, 1);
    TripleTileBoardCell* under = ViewAt(0, 0);
    ASSERT_TRUE(top->Model()->IsAvailable());
    ASSERT_FALSE(under->Model()->IsAvailable());
    const TileLookKey free = *top->LookKey(), covered = *under->LookKey();
    EXPECT_NE(free.face, covered.face);
    EXPECT_NE(free.icon, covered.icon);
    EXPECT_EQ(free.mark, 0u);

    top->SetHighlight(true);
    EXPECT_NE(top->LookKey()->mark, 0u);
    top->SetHighlight(false);
    top->Face()->SetStateTint(Color(0.78f, 0.78f, 0.78f, 1.0f));  // held down
    EXPECT_NE(top->LookKey()->face, free.face);
    EXPECT_EQ(top->LookKey()->icon, free.icon);
    top->Face()->SetStateTint(Color::White());
    EXPECT_EQ(*top->LookKey(), free);

    // Taking the top tile frees the four under it: while their tint fades they have no look
    // and draw part by part; then they show the free look of their kind.
    top->OnClick();
    Frame();
    EXPECT_FALSE(under->LookKey().has_value());
    EXPECT_GT(Count().triangles, 2 * 6);
    Frames(30);
    ASSERT_TRUE(under->LookKey().has_value());
    EXPECT_NE(*under->LookKey(), covered);
    EXPECT_EQ(under->LookKey()->face, free.face);
    EXPECT_EQ(under->LookKey()->icon, free.icon);
}

TEST_F(TileLookTest, ATileInFlightTakesItsNewStateAtOnce) {
    // The four under the top tile, two of them moving (as a shuffle sends them back) when
    // the top one is taken: those show their free look on the next frame, the still ones fade.
    TripleTileBoardCell* moving = ViewAt(0, 0);
    TripleTileBoardCell* still = ViewAt(2, 0);
    ASSERT_FALSE(moving->Model()->IsAvailable());
    ASSERT_FALSE(still->Model()->IsAvailable());
    const TileLookKey covered = *moving->LookKey();
    engine::Tweens::MoveAnchored(moving->Rect(),
                                 moving->Rect()->AnchoredPosition() + engine::Vector2{40, 0}, 0.5f);
    ViewAt(1, 1)->OnClick();
    Frame();
    ASSERT_TRUE(moving->Model()->IsAvailable());
    ASSERT_TRUE(moving->LookKey().has_value());
    EXPECT_NE(moving->LookKey()->face, covered.face);
    EXPECT_FALSE(still->LookKey().has_value()) << "a tile standing still fades as before";
}

TEST_F(TileLookTest, ANewBoardScaleIsTakenOnceItHoldsAndDropsTheOldLooks) {
    Count();
    TileLookCache& looks = board->Looks();
    ASSERT_EQ(looks.Scale(), 1.0f);
    ASSERT_GT(looks.Count(), 0u);
    looks.SetScale(3.0f);
    looks.SetScale(4.0f);
    looks.SetScale(3.0f);  // a zoom under way
    EXPECT_EQ(looks.Scale(), 1.0f);
    EXPECT_GT(looks.Count(), 0u);

    // A resize: the looks are made again at the new scale, still one quad per tile.
    const int before = looks.Compositions();
    board->GetComponent<engine::RectTransform>()->SetLocalScale({0.75f, 0.75f});
    Frame();
    engine::Repaint::Consume();  // that frame was drawn part by part
    Frame();
    EXPECT_TRUE(engine::Repaint::IsRequested());  // so the looks are seen
    EXPECT_EQ(looks.Scale(), 0.75f);
    EXPECT_EQ(looks.Count(), 0u);
    CountingDevice drawn = Count();
    EXPECT_EQ(drawn.triangles, 2 * int(board->Cells().size()));
    EXPECT_EQ(looks.Compositions(), before + int(Keys().size()));
}

}  // namespace
}  // namespace tripletile
