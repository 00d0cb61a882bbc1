#include "framework/Base.h"

#include <cctype>

#include "framework/Common.h"
#include "framework/Elements.h"
#include "framework/NarrationToggle.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

// Title sounds are shared by screen kind: every game screen has the game
// title, both exploration screens the exploration title.
std::string foldedTitleLabel(const std::string& label) {
    if (label == Common::lbTanMi1 || label == Common::lbTanMi2) return Common::lbTanMi;
    // Whole labels are compared, so Game10 becomes Game while Game11 stays as it is.
    for (int i = 1; i <= 10; ++i)
        if (label == std::string(Common::lbGame) + std::to_string(i)) return Common::lbGame;
    return label;
}

std::string lowerCased(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

Base::Base() : common(Common::getInstance()) {}

Base::~Base() = default;

void Base::constructed() {
    startUp_.arm(*this, [this] {
        init();
        if (introOnOpen_) IntroOnOpen();
    });
}

void Base::IntroOnOpen() {
    auto title = std::move(title_);
    if (!title || !title->playing()) return SpeakIntro();
    // A title that is cut (a click, the screen left) never ends, and so the
    // intro never follows it: the child has already moved on.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    title->onEnd([self] {
        if (auto screen = std::static_pointer_cast<Base>(self.lock())) screen->SpeakIntro();
    });
}

// As a click on the narration toggle would, so that the button shows it.
void Base::SpeakIntro() {
    if (narration_)
        narration_->Play();
    else
        PlayIntro(true);
}

rt::SoundChannelPtr Base::PlayIntro(bool play, const std::string& label) {
    return common.PlayIntro(play, label.empty() ? crtLes : label);
}

void Base::PlayDJ() { common.PlayDJ(); }

void Base::BackToMenu() { common.Back(this); }

void Base::ShowCheer(bool isCheer) {
    // An absent btnCheck is reported by the lock itself; the feedback still plays.
    auto button = childAs<rt::Clip>("btnCheck");
    common.ShowCheer(isCheer, this, button.get());
    FeedbackShown(isCheer);
}

void Base::PlayTitle(bool play, const std::string& label) {
    title_ = common.PlayTitle(play, label.empty() ? foldedTitleLabel(crtLes) : label);
}

void Base::AddBtnEvent(const rt::ClipPtr& button, std::function<void()> action,
                       const std::string& url) {
    // A button that is not there was named by the lookup that sought it
    // ("missing element btnNext"); a second line would add nothing.
    if (!button) return;
    const std::string& name = button->name();
    if (name == "btnIntro") {
        narration_ = std::make_unique<NarrationToggle>(*this, button);
        return;
    }
    rt::Listener onClick;
    if (name == "btnReturn") {
        onClick = [this](rt::Event&) { BackToMenu(); };
    } else if (name == "btnRestart") {
        onClick = [this, action](rt::Event&) {
            PlayDJ();
            if (action) action();
        };
    } else if (name == "btnCheck") {
        onClick = [action](rt::Event&) {
            if (action) action();
        };
    } else if (name == "btnNext" || name == "btnPrev") {
        onClick = [this, target = lowerCased(url)](rt::Event&) {
            if (target.empty()) {
                rt::runtime().trace.fault("url is empty");
                return;
            }
            common.LoadGameOrTanmi(target, this);
        };
    } else {
        contentProblem(*button, "no standard button behaviour for " + name);
        return;
    }
    button->addEventListener(rt::events::Click, std::move(onClick));
}

}  // namespace tadpole
