/*
 * Puts two services that need each other into a child container, with the diary they write to
 * bound in its parent. They get their pointers through Inject rather than the constructor, which
 * is what lets the circle close, and they note their start and close in the diary, so that order
 * and repeats show.
 */
#include "engine/di/container.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Diary = std::vector<std::string>;

struct IEgg {
    virtual ~IEgg() = default;
};

struct IHen {
    virtual ~IHen() = default;
};

/// A service that needs another, and writes down when it starts and closes.
template <class Interface, class Needed>
struct Service final : IInitializable, IDisposable, Interface {
    explicit Service(std::string name) : name(std::move(name)) {}

    // The diary is found in the parent and the needed service in the child; the service owns
    // neither.
    void Inject(Container& container) { container.Fill(diary, needed); }
    void Initialize() override { diary->push_back("start " + name); }
    void Dispose() override { diary->push_back("close " + name); }

    std::string name;
    Diary* diary = nullptr;
    Needed* needed = nullptr;
};

using Hen = Service<IHen, IEgg>;
using Egg = Service<IEgg, IHen>;

class ContainerTest : public testing::Test {
protected:
    ContainerTest() {
        parent.BindInstance(diary);
        child.BindSingle<Hen, IHen, IDisposable>("hen");
        child.BindSingle<Egg, IEgg>("egg");
    }

    // Members are destroyed in reverse order: first the child, then the parent it points to, and
    // last the diary that the services write to.
    Diary diary;
    Container parent;
    Container child{&parent};
};

TEST_F(ContainerTest, OneInstanceAnswersForAllItsInterfacesAndTwoMayNeedEachOther) {
    Hen& hen = dynamic_cast<Hen&>(child.Resolve<IHen>());
    EXPECT_EQ(&child.Resolve<IDisposable>(), &hen);
    EXPECT_EQ(dynamic_cast<Egg*>(hen.needed)->needed, &hen);
}

TEST_F(ContainerTest, ServicesStartOnceInBindingOrderAndCloseOnceInReverse) {
    // The egg is asked for first, yet the hen starts first: the order comes from the bindings, not
    // from use. The egg is bound under IEgg alone and is started and closed all the same.
    child.Resolve<IEgg>();
    child.Initialize();
    child.Initialize();
    child.Dispose();
    child.Dispose();
    EXPECT_THAT(diary, ElementsAre("start hen", "start egg", "close egg", "close hen"));
}

TEST_F(ContainerTest, IdsAndChildrenKeepBindingsApart) {
    int left = 1;
    parent.BindInstance(left, "left");
    parent.BindValue(2);
    child.BindValue(3);
    EXPECT_EQ(child.Resolve<int>("left"), 1);
    EXPECT_EQ(parent.Resolve<int>(), 2);
    EXPECT_EQ(child.Resolve<int>(), 3);
}

TEST_F(ContainerTest, AMistakeNamesTheType) {
    EXPECT_THAT([&] { parent.Resolve<IHen>(); }, ThrowsMessage<FatalError>(HasSubstr("IHen")));
    // Binding a type under its interfaces does not bind it under its own name.
    EXPECT_THAT([&] { child.Resolve<Hen>(); }, ThrowsMessage<FatalError>(HasSubstr("Service<")));
    // An unknown id does not fall back to the binding without one.
    EXPECT_THAT([&] { child.Resolve<IEgg>("golden"); },
                ThrowsMessage<FatalError>(AllOf(HasSubstr("IEgg"), HasSubstr("golden"))));
    EXPECT_THAT([&] { parent.BindInstance(diary); }, ThrowsMessage<FatalError>(HasSubstr("bound twice")));
}

}  // namespace
}  // namespace Engine
