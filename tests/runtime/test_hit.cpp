#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

using namespace coretest;

namespace {

// stage
//  └─ group at (100,100), rotated 90° clockwise, scaleX 2
//      └─ ball: a disc of radius 10 centred on its origin, at (20,0) in group
// On the stage the ball is an ellipse centred (100,140): 10 wide each side in x,
// 20 tall each side in y (the group's x axis points down the screen).
class Hit : public ::testing::Test {
  protected:
    World world;
    std::shared_ptr<rt::Container> group = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Picture> ball = disc(10);

    void SetUp() override {
        group->setPosition(100, 100);
        group->setRotation(90);
        group->setScaleX(2);
        ball->setX(20);
        group->addChild(ball);
        world.stage->addChild(group);
    }
};

TEST_F(Hit, PointAgainstBoxAndShapeOnRotatedScaledNestedObjects) {
    auto near = [](rt::Rect a, rt::Rect b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 &&
               std::abs(a.width - b.width) < 1e-9 && std::abs(a.height - b.height) < 1e-9;
    };
    EXPECT_TRUE(near(ball->stageBounds(), {90, 120, 20, 40}));
    EXPECT_TRUE(near(group->stageBounds(), {90, 120, 20, 40}));
    auto c = ball->localToGlobal({0, 0});
    EXPECT_NEAR(c.x, 100, 1e-9);
    EXPECT_NEAR(c.y, 140, 1e-9);

    struct Case {
        rt::Point p;
        bool box, shape;
    } cases[] = {
        {{100, 140}, true, true},   {{100, 158}, true, true},   // along the stretched axis
        {{108, 140}, true, true},   {{109, 158}, true, false},  // box corner, off the ellipse
        {{112, 140}, false, false}, {{100, 162}, false, false},
    };
    for (const rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(ball.get()),
                                       static_cast<rt::DisplayObject*>(group.get())}) {
        for (auto& k : cases) {
            EXPECT_EQ(o->hitTestPoint(k.p.x, k.p.y, false), k.box) << k.p.x << "," << k.p.y;
            EXPECT_EQ(o->hitTestPoint(k.p.x, k.p.y, true), k.shape) << k.p.x << "," << k.p.y;
        }
    }
}

TEST_F(Hit, AlphaIsIgnoredInvisibleChildrenAreNot) {
    ball->setAlpha(0);
    EXPECT_TRUE(group->hitTestPoint(100, 140, true));
    // Flattened to a scale of 0 it covers nothing, not even its own origin.
    ball->setScaleY(0);
    EXPECT_FALSE(ball->hitTestPoint(100, 140, true));
    EXPECT_FALSE(group->hitTestPoint(100, 140, true));
    EXPECT_EQ(world.stage->pointerTarget({100, 140}), nullptr);
    ball->setScaleY(1);
    ball->setVisible(false);
    EXPECT_FALSE(group->hitTestPoint(100, 140, true));
    EXPECT_FALSE(group->hitTestPoint(100, 140, false));  // no visible extent at all
    EXPECT_TRUE(group->stageBounds().empty());
}

TEST_F(Hit, ContainerBoundsUniteVisibleChildrenInItsOwnSpace) {
    auto box = std::make_shared<rt::Container>();
    auto a = square(10, 10);
    auto b = square(10, 10);
    b->setPosition(30, 5);
    b->setScaleY(2);
    auto hidden = square(500, 500);
    hidden->setVisible(false);
    for (auto& p : {a, b, hidden}) box->addChild(p);
    EXPECT_EQ(box->localBounds(), (rt::Rect{0, 0, 40, 25}));
    box->setScaleX(3);
    world.stage->addChild(box);
    EXPECT_EQ(box->stageBounds(), (rt::Rect{0, 0, 120, 25}));
    EXPECT_EQ(b->boundsIn(*box), (rt::Rect{30, 5, 10, 20}));
}

TEST_F(Hit, StrokesHitWithinHalfTheirWidthAndTextByItsBox) {
    auto holder = std::make_shared<rt::Container>();
    holder->setScaleX(2);
    holder->setScaleY(2);
    auto line = std::make_shared<rt::Shape>();
    line->lineStyle(10, 0xFF0000);
    line->moveTo(0, 0);
    line->lineTo(100, 0);
    holder->addChild(line);
    world.stage->addChild(holder);
    EXPECT_TRUE(line->hitTestPoint(100, 9, true));    // local (50, 4.5)
    EXPECT_FALSE(line->hitTestPoint(100, 11, true));  // local (50, 5.5)
    EXPECT_FALSE(line->hitTestPoint(212, 0, true));   // past the end
    EXPECT_EQ(line->localBounds(), (rt::Rect{-5, -5, 110, 10}));
    line->clear();
    EXPECT_FALSE(line->hitTestPoint(100, 0, true));

    auto text = std::make_shared<rt::TextField>();
    text->setBox(50, 20);
    text->setRotation(90);  // the box now hangs left of the origin
    world.stage->addChild(text);
    EXPECT_TRUE(text->hitTestPoint(-10, 40, true));
    EXPECT_FALSE(text->hitTestPoint(10, 40, true));
}

TEST_F(Hit, BoxAgainstBoxIsTheIntersectionOfStageBoxes) {
    auto other = square(10, 10);
    world.stage->addChild(other);
    struct Case {
        rt::Point at;
        double rotation;
        bool hits;
    } cases[] = {
        {{85, 115}, 0, true},    // overlaps the ball's box corner
        {{75, 115}, 0, false},   // just left of it
        {{85, 105}, 0, false},   // just above
        {{78, 115}, 0, false},   // reaches x=88 only
        {{78, 115}, -45, true},  // turned, its box reaches x=92
    };
    for (auto& c : cases) {
        other->setPosition(c.at.x, c.at.y);
        other->setRotation(c.rotation);
        EXPECT_EQ(other->hitTestObject(*ball), c.hits) << c.at.x << "," << c.at.y;
        EXPECT_EQ(ball->hitTestObject(*other), c.hits);
    }
}

}  // namespace
