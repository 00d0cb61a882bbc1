#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/content/MovieData.h"
#include "runtime/display/Container.h"
#include "runtime/timeline/PlayingClips.h"

namespace rt {

// A container with a timeline: frames from 1, labels, frame actions from
// content and from code. A clip made by code (no timeline) has one empty frame.
//
// Entering a frame (a tick, a goto to another frame, a loop back to 1) places
// its children, then runs its content actions, then its frame script. An
// action or script that moves this clip's playhead takes effect at once and
// the rest of the interrupted frame does not run. Out-of-range frame numbers
// are clamped; an unknown label writes one trace line and does nothing.
// Frame actions that send the playhead round a ring of gotos without end
// (frame 1 goes to 2, frame 2 back to 1) are cut after a few rounds: the clip
// stops on the frame it reached, with one trace line.
//
// Timeline children: an instance placed at a depth stays while the next
// placement there places the same kind, ref and name; it keeps its playhead
// and what code set on it, and takes the timeline's transform only when that
// changes from one frame to the next (a new placement or a key). New timeline
// children go in depth order among the timeline's own children and below
// anything code added above them. A clip that is inert, or whose movie is
// unloaded, ignores play and goto.
class Clip : public Container {
  public:
    Clip();
    ~Clip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    // The label of the current frame or of the nearest labelled frame before it ("" when none).
    std::string currentLabel() const;
    // The label exactly on the current frame, or "".
    std::string currentFrameLabel() const;
    int frameOfLabel(const std::string& label) const;  // 0 when unknown
    bool isPlaying() const { return playing_; }
    // Whether a frame tick would send the playhead on (playing, more than one
    // frame, not silenced).
    bool movesOnTick() const;

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // A script for a frame (replacing an earlier one for that frame); runs after
    // the content actions of the frame, each time the playhead enters it.
    void addFrameScript(int frame, std::function<void()> fn);

    // How many times the playhead has been sent (goto, next, prev), so that
    // the stage can leave a clip sent to a frame in a tick on that frame.
    std::uint64_t playheadMoves() const { return playheadMoves_; }

    // Called by the stage once per frame tick on playing clips. A one-frame
    // timeline stays where it is: its frame is entered once, not every tick.
    void advance();

    // Attaches the content timeline; the clip shows frame 1 (children placed,
    // actions not yet run: call enterFirstFrame for that).
    void attachTimeline(const TimelineData* timeline, std::shared_ptr<Movie> movie);
    // Runs the actions of the frame the clip is on (first showing of frame 1).
    void enterFirstFrame();
    // Called once after the timeline is attached and frame 1 is placed: the
    // place for a class's constructor logic, which may need its children.
    virtual void constructed() {}

    void makeInert() override;

  private:
    friend class PlayingClips;
    // Puts the clip on the runtime's list of clips that may be playing.
    void listAsPlaying();
    void goTo(int frame, bool play);
    void playheadTo(int frame);  // enter a frame: place it, then run its actions
    void showFrame(int frame);   // place children for the frame
    void runActions(int frame);
    void runAction(const Action& action);
    // Where children of these depths (rising) go among the children now.
    std::vector<int> insertionIndices(const std::vector<int>& depths) const;

    const TimelineData* timeline_ = nullptr;
    int currentFrame_ = 1;
    bool playing_ = true;
    std::map<int, std::function<void()>> scripts_;
    // Children placed by the timeline, by depth: which placement made them.
    struct Placed {
        const Placement* placement;
        std::weak_ptr<DisplayObject> object;
        TransformData shown;  // what the timeline last gave it
    };
    std::map<int, Placed> placed_;
    // Guards against an action that moves the playhead re-running the frame it interrupted.
    std::uint64_t gotoSerial_ = 0;
    std::uint64_t playheadMoves_ = 0;
    // Frames being entered inside one another right now (a goto from an action).
    int entering_ = 0;
    // The list of playing clips this clip is on (empty when on none).
    std::weak_ptr<PlayingClips> playingList_;
};

using ClipPtr = std::shared_ptr<Clip>;

// Sets position, scale, rotation, alpha and visibility as content gives them.
void applyTransform(DisplayObject& object, const TransformData& t);

}  // namespace rt
