/*
 * Sets up a run of toggle pictures and judges it by the number marked, whichever ones they are.
 * Init keeps the settings, hands them to the base class and traces a count that cannot be met.
 */
#include "framework/Games/Click_Switch_CountV2.h"

#include "framework/Elements.h"

namespace tadpole {

void Click_Switch_CountV2::Init(const std::string& name, int defaultFrame, int jumpFrame, int first,
                                int count, int expected, rt::Clip* c,
                                const rt::DisplayObjectPtr& colourPicker) {
    btnName = name;
    startIndex = first;
    btnCount = count;
    ansCount = expected;
    InitPictures(btnName, startIndex, btnCount, defaultFrame, jumpFrame, c, colourPicker);
    // For 4 pictures, 0 to 4 can be reached; 5 or -1 is reported.
    if (container && (ansCount < 0 || ansCount > btnCount))
        contentProblem(*container, "marked count " + std::to_string(ansCount) + " of " +
                                       std::to_string(btnCount) + " " + btnName +
                                       " pictures can never be reached");
    Restart();
}

bool Click_Switch_CountV2::Check(int expectedCount) const {
    return MarkedCount() == (expectedCount < 0 ? ansCount : expectedCount);
}

}  // namespace tadpole
