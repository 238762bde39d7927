/*
 * Checks the lifetime, lookup and ordering rules of scene objects and their components. Each test
 * builds a small tree, changes it, and compares what references, searches and child lists report
 * before and after a frame is run. Two timings run through the tests: Object::Destroy only marks
 * its target, which lookups skip at once while references read as none after Frame();
 * World::DestroyNow takes effect within the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeptFind.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Two empty types, one derived from the other: a lookup for Marker must accept a Special, while a
// lookup for Special must pass over a plain Marker.
class Marker : public Component {};
class Special : public Marker {};

class GameObjectTest : public EngineFixture {};

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (auto* o : objects) out.push_back(o->Name());
    return out;
}

TEST_F(GameObjectTest, DestroyedObjectsAndComponentsReadAsNoneAfterTheFrame) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root);
    Ref<GameObject> rootRef = root;
    Ref<GameObject> childRef = child;
    Ref<Marker> childMarker = child->AddComponent<Marker>();
    // A handle to the base type, made from one to the derived type, has to turn to none together
    // with it.
    Ref<Component> asBase = childMarker;
    auto* survivor = GameObject::Create("Survivor");
    Ref<Marker> removed = survivor->AddComponent<Marker>();

    Object::Destroy(root);
    // Only the component goes here, so its owner must outlive it.
    Object::Destroy(removed.Get());
    // Still there until the frame ends, but already marked.
    EXPECT_TRUE(rootRef && childRef && childMarker && removed);
    // The child was never passed to Destroy; it is marked through its parent.
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_EQ(survivor->GetComponent<Marker>(), nullptr);
    Frame();
    EXPECT_TRUE(rootRef == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(childMarker == nullptr);
    EXPECT_TRUE(asBase == nullptr);
    EXPECT_TRUE(removed == nullptr);
    EXPECT_EQ(childMarker.Get(), nullptr);
    Ref<GameObject> survivorRef = survivor;
    EXPECT_TRUE(survivorRef.IsAlive());
    // Survivor is the one root left: Root is gone and Child was never a root.
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 1u);
    Object::Destroy(nullptr);  // ignored
}

TEST_F(GameObjectTest, FindsByNamePathAndComponentType) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    auto* c = GameObject::Create("C", b);
    auto* hidden = GameObject::Create("Hidden", a);
    hidden->SetActive(false);
    // A second object named C, inactive through its parent, gives the searches below a wrong
    // answer to avoid.
    auto* inHidden = GameObject::Create("C", hidden);
    Special* deep = c->AddComponent<Special>();
    Marker* hiddenMarker = inHidden->AddComponent<Marker>();

    EXPECT_EQ(GameObject::Find("A/B/C"), c);
    EXPECT_EQ(GameObject::Find("/A/B/C"), c);
    EXPECT_EQ(GameObject::Find("C"), c);
    EXPECT_EQ(GameObject::Find("A/Hidden"), nullptr);  // inactive objects are not found
    EXPECT_EQ(GameObject::Find("A/X"), nullptr);
    EXPECT_EQ(a->FindChild("Hidden/C"), inHidden);  // children are, also inactive
    EXPECT_EQ(a->FindChild("B/C/D"), nullptr);
    EXPECT_EQ(c->Path(), "A/B/C");

    // The Special answers a request for Marker because derived types match. hiddenMarker counts
    // only when inactive objects are asked for, hence 1 and then 2 below.
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), deep);
    // The upward search begins with the object itself: deep sits on c, not on a parent of it.
    EXPECT_EQ(c->GetComponentInParent<Special>(), deep);
    EXPECT_EQ(a->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(a->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(GameObject::FindObjectOfType<Special>(), deep);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true),
              (std::vector<Marker*>{deep, hiddenMarker}));
    EXPECT_EQ(deep->GetComponent<Special>(), deep);

    // The first in walk order, across roots; a kept find holds it while it lives and is shown.
    Special* later = GameObject::Create("Later")->AddComponent<Special>();
    EXPECT_EQ(GameObject::FindObjectOfType<Special>(), deep);
    KeptFind<Special> kept;
    EXPECT_EQ(kept.Get(), deep);
    // Hiding b hides deep below it, so the kept find searches again and settles on later. Showing
    // b again does not bring deep back, because later is still alive and shown.
    b->SetActive(false);
    EXPECT_EQ(kept.Get(), later);
    b->SetActive(true);
    EXPECT_EQ(kept.Get(), later);
    // The mark alone makes the kept find let go of later; no frame is run in between.
    Object::Destroy(later->gameObject());
    EXPECT_EQ(kept.Get(), deep);

    // Lookups are remembered until the object's components change: a type missing is found
    // once added, and one being destroyed, or gone, is found no more.
    auto* host = GameObject::Create("Host");
    // The miss has to come first: it is the remembered answer that AddComponent must then discard.
    EXPECT_EQ(host->GetComponent<Marker>(), nullptr);
    Marker* marker = host->AddComponent<Marker>();
    EXPECT_EQ(host->GetComponent<Marker>(), marker);
    Special* special = host->AddComponent<Special>();
    EXPECT_EQ(host->GetComponent<Special>(), special);
    // Both components match Marker now, and the one added first wins.
    EXPECT_EQ(host->GetComponent<Marker>(), marker);
    Object::Destroy(marker);
    EXPECT_EQ(host->GetComponent<Marker>(), special);
    // Takes the component away within the call, so special must not be dereferenced from here on.
    World::DestroyNow(special);
    EXPECT_EQ(host->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(host->GetComponent<Special>(), nullptr);
}

TEST_F(GameObjectTest, SiblingOrderAndReparentingFollowActivation) {
    auto* parent = GameObject::Create("P");
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, parent);
    parent->Child(2)->SetAsFirstSibling();
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"c", "a", "b"}));
    // The index is the place after the move: c leaves 0 and ends at 1, which gives a, c, b.
    parent->Child(0)->SetSiblingIndex(1);
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"a", "c", "b"}));
    parent->Child(0)->SetAsLastSibling();
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(parent->Child(1)->SiblingIndex(), 1);

    // Destroyed children drop out of the order at once.
    Object::Destroy(parent->Child(1));
    // The marked b is not swept out yet, but d still gets index 2 and not 3: indices count only
    // children that are not being destroyed.
    auto* d = GameObject::Create("d", parent);
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"c", "a", "d"}));
    EXPECT_EQ(parent->ChildCount(), 3u);
    EXPECT_EQ(d->SiblingIndex(), 2);
    d->SetSiblingIndex(1);
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"c", "d", "a"}));
    // The sweep at the end of the frame removes b and must not disturb the order set before it.
    Frame();
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"c", "d", "a"}));

    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* moved = parent->Child(0);
    auto* marker = moved->AddComponent<Marker>();
    // The object's own flag stays on; it goes inactive only through Off, and its component with
    // it.
    moved->SetParent(off);
    EXPECT_FALSE(moved->ActiveInHierarchy());
    EXPECT_TRUE(moved->ActiveSelf());
    EXPECT_FALSE(marker->IsActiveAndEnabled());
    moved->SetParent(nullptr);  // back to the root of its scene
    EXPECT_TRUE(marker->IsActiveAndEnabled());
    EXPECT_EQ(moved->Parent(), nullptr);

    LogCapture log;
    // Child(0) is d by now, since c has moved out. Putting parent under its own child would close
    // a loop, so the request is dropped with one warning and parent stays a root.
    parent->SetParent(parent->Child(0));
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "below itself"), 1);
}

}  // namespace
}  // namespace engine
