/*
 * Leads a figure along a path of stones, one step at a time. answers_ is the state that drives it:
 * a click counts only while its stone's flag is set, and a click on the right stone moves the
 * figure and opens the next step. The last right stone starts a timer whose Finish hides the
 * figure and shows the end picture, and Judge reads that picture's frame instead of a flag of its
 * own.
 */
#include "Codes/practice/SteppingStoneScreen.h"

#include "framework/Common.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

// The stones of each row, in the order of SteppingStoneScreen's rows.
const ElementRun kStones[] = {{.prefix = "a", .first = 1, .count = SteppingStoneScreen::steps},
                              {.prefix = "b", .first = 1, .count = SteppingStoneScreen::steps},
                              {.prefix = "c", .first = 1, .count = SteppingStoneScreen::steps}};
constexpr const char* kFigure = "mc";
constexpr const char* kEndPicture = "huaban";
constexpr int kFinishedFrame = 2;

}  // namespace

ElementNeeds SteppingStoneScreen::elements() {
    ElementNeeds needs;
    for (const auto& row : kStones) needs.add(row);
    needs.add(kFigure);
    needs.add(kEndPicture, kFinishedFrame);
    return needs;
}

void SteppingStoneScreen::InitGame() {
    const FoundElements found = lookUp(elements(), "stepping-stone path");
    for (int row = Right; row <= OtherC; ++row) {
        const auto stones = found.clips(kStones[row]);
        for (int step = 1; step <= steps; ++step) {
            auto& stone = Stone(static_cast<Row>(row), step);
            // Steps count from 1 and the list from 0, so a9 comes from stones[8].
            stone = stones[static_cast<std::size_t>(step - 1)];
            listeners_.add(stone, rt::events::Click,
                           [this, row, step](rt::Event&) { Clicked(static_cast<Row>(row), step); });
        }
    }
    figure_ = found.clip(kFigure);
    endPicture_ = found.clip(kEndPicture);
    if (figure_) figureHome_ = {figure_->x(), figure_->y()};
    Open(1);
    ownTask(true);
}

void SteppingStoneScreen::Open(int step) {
    // Opens all three stones of the step. Nothing closes the b and c stones of steps already
    // passed, so an unclicked b1 can still glow later.
    for (int row = Right; row <= OtherC; ++row) Answers(static_cast<Row>(row), step) = true;
}

void SteppingStoneScreen::GlowOnly(const rt::ClipPtr& stone) {
    for (auto& row : stones_)
        for (auto& s : row) common.removFilter(s.get());
    common.creatFilter(stone.get());
}

void SteppingStoneScreen::Clicked(Row row, int step) {
    // A stone of a step not yet reached is ignored: a2 does nothing until a1 has been clicked.
    if (!Answers(row, step)) return;
    const auto& stone = Stone(row, step);
    GlowOnly(stone);
    if (row != Right) {
        Answers(row, step) = false;
        return;
    }
    if (figure_) figure_->setPosition(stone->x(), stone->y());
    if (step < steps) {
        // Closing the stone just used keeps the figure from being sent back: after a1, only a2 can
        // move it.
        Answers(Right, step) = false;
        Open(step + 1);
        return;
    }
    // The last stone keeps answering: each click starts the half second again.
    CancelFinish();
    finish_ = rt::runtime().clock.setTimeout(
        finishDelayMs, [this] { Finish(); }, weak_from_this());
}

void SteppingStoneScreen::Finish() {
    // The timer has fired, so its token is dropped and a later CancelFinish has nothing to clear.
    finish_.reset();
    if (figure_) figure_->setVisible(false);
    if (endPicture_) endPicture_->gotoAndStop(kFinishedFrame);
}

void SteppingStoneScreen::CancelFinish() {
    if (finish_) rt::runtime().clock.clearTimeout(*finish_);
    finish_.reset();
}

std::optional<bool> SteppingStoneScreen::Judge() {
    // Gives false, not an empty verdict, when the end picture is missing or the delay after the
    // last stone is still running.
    return endPicture_ && endPicture_->currentFrame() == kFinishedFrame;
}

void SteppingStoneScreen::Restart() {
    rt::runtime().sound.stopAll();
    // A finish still pending would end the path the child has just started again.
    CancelFinish();
    for (auto& row : stones_)
        for (auto& s : row) common.removFilter(s.get());
    if (figure_) {
        figure_->setPosition(figureHome_.x, figureHome_.y);
        figure_->setVisible(true);
    }
    if (endPicture_) endPicture_->gotoAndStop(1);
    // Clears every flag before opening step 1; otherwise stones opened in the previous run would
    // still answer.
    for (auto& row : answers_) row.fill(false);
    Open(1);
}

}  // namespace tadpole
