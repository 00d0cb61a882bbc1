/*
 * Runs a path of stones in three rows, where a click on the right row moves the figure one step
 * on. Per-stone flags decide which stones answer: Open() sets them for a step and Clicked() clears
 * them. The last right stone starts a timer, and Finish() then swaps the figure for the end
 * picture, whose frame Judge() reads.
 */
#include "Codes/SteppingStoneScreen.h"

#include "framework/Common.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

void SteppingStoneScreen::InitGame() {
    const std::string prefixes[] = {"a", "b", "c"};
    // Row values also index `prefixes`, so the enum's order must match that array.
    for (int row = Right; row <= OtherC; ++row)
        for (int step = 1; step <= steps; ++step) {
            auto& stone = Stone(static_cast<Row>(row), step);
            stone = element(prefixes[row] + std::to_string(step));
            listeners_.add(stone, rt::events::Click,
                           [this, row, step](rt::Event&) { Clicked(static_cast<Row>(row), step); });
        }
    figure_ = element("mc");
    endPicture_ = element("huaban");
    allFound("stepping-stone path");
    // The home position has to be stored before any click moves the figure, since Restart()
    // returns it there.
    if (figure_) figureHome_ = {figure_->x(), figure_->y()};
    Open(1);
    ownTask(true);
}

void SteppingStoneScreen::Open(int step) {
    for (int row = Right; row <= OtherC; ++row) Answers(static_cast<Row>(row), step) = true;
}

void SteppingStoneScreen::GlowOnly(const rt::ClipPtr& stone) {
    for (auto& row : stones_)
        for (auto& s : row) common.removFilter(s.get());
    common.creatFilter(stone.get());
}

void SteppingStoneScreen::Clicked(Row row, int step) {
    if (!Answers(row, step)) return;
    const auto& stone = Stone(row, step);
    GlowOnly(stone);
    // A wrong stone glows and then stops answering until Restart(); the figure stays put and the
    // right stone of the step remains open.
    if (row != Right) {
        Answers(row, step) = false;
        return;
    }
    if (figure_) figure_->setPosition(stone->x(), stone->y());
    if (step < steps) {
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
    // The timer has fired, so its id is dropped and CancelFinish() has nothing left to clear.
    finish_.reset();
    if (figure_) figure_->setVisible(false);
    if (endPicture_) endPicture_->gotoAndStop(2);
}

void SteppingStoneScreen::CancelFinish() {
    if (finish_) rt::runtime().clock.clearTimeout(*finish_);
    finish_.reset();
}

std::optional<bool> SteppingStoneScreen::Judge() {
    // The end picture's frame is the only record of success, so the answer stays false until
    // Finish() has run.
    return endPicture_ && endPicture_->currentFrame() == 2;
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
    // Open() only switches flags on, so stones opened further along the path must be cleared
    // first.
    for (auto& row : answers_) row.fill(false);
    Open(1);
}

}  // namespace tadpole
