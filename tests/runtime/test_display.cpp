/*
 * Checks the display tree and the values its objects carry. The first two tests compare the
 * display generation before and after a change, once for changes that must move it and once for
 * those that must not. The others cover child order and lookup, what happens to links when an
 * object goes away, copying a transform, and how a value answers when read as another type.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core_fixtures.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

using namespace coretest;

namespace {

class Display : public ::testing::Test {
  protected:
    World world;
    static std::shared_ptr<rt::Clip> named(const std::string& n) {
        auto c = std::make_shared<rt::Clip>();
        c->setName(n);
        return c;
    }
    // Lists the children by index, from the bottom of the stack to the top.
    static std::vector<std::string> names(const rt::Container& c) {
        std::vector<std::string> out;
        for (auto& k : c.children()) out.push_back(k->name());
        return out;
    }
};

// A text field placed on one frame of a timeline.
rt::Placement textOn(int frame) {
    rt::Placement p;
    p.kind = rt::Placement::Kind::Text;
    p.depth = 1;
    // Both ends are inclusive, so equal ends mean a single frame; a caller can widen the span by
    // moving the end.
    p.from = p.to = frame;
    p.text.width = p.text.height = 10;
    return p;
}

// Hosts redraw only when the generation moved: every drawn change must move
// it, and a change to the same value need not.
TEST_F(Display, EveryDrawnChangeMovesTheGeneration) {
    auto clip = named("c");
    auto kid = named("k");
    auto shape = std::make_shared<rt::Shape>();
    auto text = std::make_shared<rt::TextField>();
    // All three must be on the stage, since changes to objects off it leave the generation alone.
    for (const auto& o : std::initializer_list<rt::DisplayObjectPtr>{clip, shape, text})
        world.stage->addChild(o);
    rt::MovieData d;
    d.root.totalFrames = 2;
    // Holds the timeline on frame 1, which is empty, until the "frame" case jumps to frame 2,
    // where the text appears.
    d.root.actions[1] = {stopAction()};
    d.root.placements.push_back(textOn(2));
    auto timeline = world.start(makeMovie(d));
    // The cases share their objects and run in order, and several rely on an earlier one: clearing
    // effects needs the glow, reordering and removing need the added child, and clearing strokes
    // needs the line. The position case keeps x at 3, so only y changes.
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"x", [&] { clip->setX(3); }},
        {"position", [&] { clip->setPosition(3, 4); }},
        {"scale", [&] { clip->setScaleY(2); }},
        {"rotation", [&] { clip->setRotation(30); }},
        {"alpha", [&] { clip->setAlpha(0.5); }},
        {"tint", [&] { clip->setTint(0xFF0000); }},
        {"glow", [&] { clip->setGlow(rt::Glow{}); }},
        {"effects cleared", [&] { clip->clearEffects(); }},
        {"child added", [&] { clip->addChild(kid); }},
        {"child order",
         [&] {
             // Putting k2 at the bottom pushes kid up to index 1, so that moving kid to 0 is a
             // real change.
             clip->addChildAt(named("k2"), 0);
             clip->setChildIndex(kid, 0);
         }},
        {"child removed", [&] { clip->removeChild(kid); }},
        {"frame", [&] { timeline->gotoAndStop(2); }},
        {"line", [&] { shape->lineTo(5, 5); }},
        {"strokes cleared", [&] { shape->clear(); }},
        {"text", [&] { text->setText("hello"); }},
        {"text colour", [&] { text->setColor(0x00FF00); }},
        // Last: hidden, the clip's other changes are no longer drawn.
        {"visible", [&] { clip->setVisible(false); }},
    };
    for (auto& c : cases) {
        auto before = rt::displayGeneration();
        c.change();
        EXPECT_NE(rt::displayGeneration(), before) << c.what;
        // Read again so that the second comparison sees only the repeated call.
        before = rt::displayGeneration();
        c.change();  // again: the same values
        // These two are not idempotent: repeating "child order" inserts yet another k2, and a
        // second lineTo is one more drawing command.
        if (std::string(c.what) != "line" && std::string(c.what) != "child order") {
            EXPECT_EQ(rt::displayGeneration(), before) << c.what << " repeated";
        }
    }
}

// A still screen costs nothing: what is not drawn, or draws the same, leaves
// the generation where it was.
TEST_F(Display, ChangesThatDrawNothingLeaveTheGeneration) {
    auto hidden = named("hidden");
    hidden->setVisible(false);
    auto inside = named("inside");
    hidden->addChild(inside);
    world.stage->addChild(hidden);
    auto offStage = named("off");
    rt::MovieData d;
    d.root.totalFrames = 3;
    rt::Placement same = textOn(1);
    same.to = 3;  // one placement over every frame: each frame shows the same
    d.root.placements.push_back(same);
    auto looping = world.start(makeMovie(d));
    // Taken after the setup, because adding objects to the stage moves the generation too.
    const auto before = rt::displayGeneration();
    inside->setX(40);
    inside->setVisible(false);
    offStage->setRotation(10);
    offStage->addChild(named("kid"));
    // Jumps both forward and back, from 3 to 1, while the same placement stays on show.
    for (int frame : {2, 3, 1, 2}) looping->gotoAndPlay(frame);
    EXPECT_EQ(rt::displayGeneration(), before);
    hidden->setVisible(true);  // now its insides show
    EXPECT_NE(rt::displayGeneration(), before);
}

TEST_F(Display, ChildOrderAndLookup) {
    auto box = named("box");
    // twin shares the name "a", so the lookup has two candidates and the lists below show "a"
    // twice.
    auto a = named("a"), b = named("b"), c = named("c"), twin = named("a");
    for (auto& k : {a, b, c, twin}) box->addChild(k);
    EXPECT_EQ(box->childByName("a"), a);  // the first of that name
    EXPECT_EQ(box->childByName("zz"), nullptr);

    box->addChild(a);  // re-adding moves it to the top
    EXPECT_EQ(names(*box), (std::vector<std::string>{"b", "c", "a", "a"}));
    // The names cannot tell a from twin, so the index confirms that a itself went from 0 to 3.
    EXPECT_EQ(box->childIndex(*a), 3);
    box->addChildAt(a, -5);  // clamped
    EXPECT_EQ(box->childIndex(*a), 0);
    // Clamped at the upper end: a, b, c, twin becomes a, c, twin, b.
    box->setChildIndex(b, 99);
    EXPECT_EQ(names(*box), (std::vector<std::string>{"a", "c", "a", "b"}));

    auto other = named("other");
    other->addChild(c);  // moves c out of box
    EXPECT_EQ(c->parent(), other.get());
    // Four children less c, which can have only one parent at a time.
    EXPECT_EQ(box->numChildren(), 3);

    // No cycles: a container cannot take itself or an ancestor.
    a->addChild(box);
    // Both calls are refused without an error and leave the tree as it was, with a still inside
    // box.
    box->addChild(box);
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_FALSE(a->contains(*box));
    EXPECT_TRUE(box->contains(*a));

    box->removeAllChildren();
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    // An index out of range gives null, here on an empty container.
    EXPECT_EQ(box->childAt(0), nullptr);
}

TEST_F(Display, ChildOutlivingItsParentForgetsIt) {
    auto child = named("child");
    {
        // The block holds the only owner of the parent, which is destroyed at the closing brace
        // while the child lives on.
        auto parent = named("parent");
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    // An object without a parent is its own root, whereas its stage is null.
    EXPECT_EQ(child->root(), child.get());
    EXPECT_EQ(child->stage(), nullptr);
}

TEST_F(Display, CopyTransformAndProperties) {
    auto from = named("from"), to = named("to");
    from->setPosition(5, 6);
    from->setScaleX(2);
    from->setScaleY(3);
    from->setRotation(45);
    from->setAlpha(0.2);
    to->copyTransformFrom(*from);
    EXPECT_EQ(to->localMatrix().a, from->localMatrix().a);
    EXPECT_EQ((rt::Point{to->x(), to->y()}), (rt::Point{5, 6}));
    EXPECT_EQ(to->rotation(), 45);
    // The source has alpha 0.2, but the copy keeps the default of 1.
    EXPECT_EQ(to->alpha(), 1);  // not part of the transform

    to->setProp("link", from);
    to->setProp("pos", rt::Point{1, 2});
    EXPECT_TRUE(to->hasProp("pos"));
    EXPECT_FALSE(to->hasProp("ans"));
    // Reading a property that was never set gives a null value and not an error.
    EXPECT_TRUE(to->prop("ans").isNull());
    EXPECT_EQ(to->prop("pos").asPoint(), (rt::Point{1, 2}));
    EXPECT_EQ(to->prop("link").asObject(), from);
    // This was the only owner, so the link now reads as null although the property is still set.
    from.reset();  // a property never keeps an element alive
    EXPECT_EQ(to->prop("link").asObject(), nullptr);
}

// Reading a value as a type it does not hold gives that type's neutral value and converts nothing:
// 3 reads as empty text, not "3".
TEST(ValueTest, NeutralReadersAndEquality) {
    rt::Value n = 3, t = "abc", l = rt::Value::List{1, "x"};
    EXPECT_EQ(n.asInt(), 3);
    EXPECT_EQ(n.asText(), "");
    EXPECT_EQ(t.asNumber(), 0);
    EXPECT_FALSE(t.asBool());
    EXPECT_TRUE(n.asList().empty());
    EXPECT_EQ(l.asList().size(), 2u);
    // Lists are equal by content; the right-hand side is a separate list.
    EXPECT_EQ(l, (rt::Value::List{1, "x"}));
    // Equality respects the type as well, so the number and its text form differ.
    EXPECT_NE(rt::Value(1), rt::Value("1"));
    rt::Value grow = 5;
    // Asking a number for a list to change turns it into an empty list first: the 5 is lost and
    // only the pushed element remains.
    grow.mutableList().push_back(true);
    EXPECT_EQ(grow, rt::Value::List{true});
}

}  // namespace
