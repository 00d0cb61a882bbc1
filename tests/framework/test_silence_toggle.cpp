// btnIntro as the silence toggle: every click ends all sound and flips the
// button between frames 1 and 2. The stop comes before the move to frame 2 and
// after the move back to frame 1, which the sounds the button's own frames
// start show.
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "MechanicScreen.h"
#include "framework/SilenceToggle.h"
#include "runtime/audio/Audio.h"

namespace frameworktest {

namespace {

struct ToggleCase {
    const char* name;
    int from;
    int to;
    std::vector<std::string> playing;  // after the click
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

const ToggleCase kToggles[] = {
    {"frame 1 stops, then goes to frame 2", 1, 2, {"frame2.mp3"}},
    {"frame 2 goes to frame 1, then stops", 2, 1, {}},
    {"another frame goes to frame 1, then stops", 3, 1, {}},
};

}  // namespace

class SilenceToggleRule : public MechanicScreen, public ::testing::WithParamInterface<ToggleCase> {
  protected:
    SilenceToggleRule() {
        for (const char* sound : {"title.mp3", "frame1.mp3", "frame2.mp3"})
            content.writeMp3(sound, 3000);
    }
};

TEST_P(SilenceToggleRule, StopsEverySoundAndFlipsTheButton) {
    const ToggleCase& c = GetParam();
    auto button = add("btnIntro", 50, 500, 3);
    button->gotoAndStop(c.from);
    for (int frame : {1, 2})
        button->addFrameScript(
            frame, [frame] { rt::runtime().sound.play("frame" + std::to_string(frame) + ".mp3"); });
    tadpole::wireSilenceToggle(button);
    player.sound.play("title.mp3");

    tap("btnIntro");
    EXPECT_EQ(button->currentFrame(), c.to);
    EXPECT_FALSE(button->isPlaying());
    EXPECT_EQ(player.sound.playingByPath(), c.playing) << "the title is stopped in every case";
}

INSTANTIATE_TEST_SUITE_P(Table, SilenceToggleRule, ::testing::ValuesIn(kToggles),
                         [](const ::testing::TestParamInfo<ToggleCase>& tp) {
                             return caseName(tp.param.name);
                         });

}  // namespace frameworktest
