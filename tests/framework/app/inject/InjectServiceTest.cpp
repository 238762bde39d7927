/*
 * Checks a static registry that holds one service pointer per type and fills the fields that
 * classes have declared for injection. The declarations run while static members are initialised,
 * before any test; a test then binds local services and asks for an object's fields to be filled.
 * Matching goes by the declared field type, and the object's run-time class decides which fields
 * are considered.
 */
#include <gtest/gtest.h>

#include "framework/app/inject/InjectService.h"

namespace corvane {
namespace {

struct ServiceBase {
    virtual ~ServiceBase() = default;
};
struct SoundService : ServiceBase {};
struct AdsLikeService : ServiceBase {};

class Consumer {
public:
    virtual ~Consumer() = default;
    SoundService* sound = nullptr;
    ServiceBase* anyService = nullptr;  // declared as a base: never filled
    AdsLikeService* Hidden() const { return _ads; }
    static const bool Declared;

private:
    AdsLikeService* _ads = nullptr;
};
// Fields marked Inherited are also filled in derived objects; _ads has no such mark, so a
// DerivedConsumer keeps it null.
const bool Consumer::Declared = InjectField<Consumer>()
                                    .Field(&Consumer::sound, InjectAccess::Inherited)
                                    .Field(&Consumer::anyService, InjectAccess::Inherited)
                                    .Field(&Consumer::_ads);

class DerivedConsumer : public Consumer {
public:
    AdsLikeService* own = nullptr;
    static const bool Declared;
};
const bool DerivedConsumer::Declared =
    InjectField<DerivedConsumer>().Base<Consumer>().Field(&DerivedConsumer::own);

class InjectServiceTest : public ::testing::Test {
protected:
    // The registry outlives a test and holds pointers to its local services, so they must be
    // dropped before the next one.
    void TearDown() override { InjectService::Clear(); }
};

TEST_F(InjectServiceTest, BindReplacesAndAnnouncesEveryTime) {
    int announced = 0;
    auto id = InjectService::OnBindAction().Subscribe([&] { ++announced; });
    SoundService first, second;
    InjectService::Bind(&first);
    InjectService::Bind(&second);
    EXPECT_EQ(InjectService::Get<SoundService>(), &second);
    EXPECT_EQ(InjectService::Get<AdsLikeService>(), nullptr);
    EXPECT_EQ(announced, 2);
    // The handler captures the local counter by reference, so it must not outlive this test.
    InjectService::OnBindAction().Unsubscribe(id);
}

TEST_F(InjectServiceTest, FieldsAreFilledByExactDeclaredTypeAndVisibility) {
    SoundService sound;
    AdsLikeService ads;
    InjectService::Bind(&sound);
    InjectService::Bind(&ads);

    Consumer plain;
    InjectService::BindFields(&plain);
    EXPECT_EQ(plain.sound, &sound);
    EXPECT_EQ(plain.anyService, nullptr);
    EXPECT_EQ(plain.Hidden(), &ads);

    // Through a base pointer the run-time class decides; the base's private field is not seen.
    DerivedConsumer derived;
    Consumer* asBase = &derived;
    InjectService::BindFields(asBase);
    EXPECT_EQ(derived.sound, &sound);
    EXPECT_EQ(derived.own, &ads);
    EXPECT_EQ(derived.Hidden(), nullptr);
}

TEST_F(InjectServiceTest, MissingEntryLeavesTheFieldAsItWas) {
    SoundService kept;
    Consumer consumer;
    consumer.sound = &kept;
    InjectService::BindFields(&consumer);
    EXPECT_EQ(consumer.sound, &kept);
}

}  // namespace
}  // namespace corvane
