#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/Audio.h"
#include "runtime/loader/Loader.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// The one process-wide object of shared services: path settings, the shared
// sound channel, cheer and fail feedback, loading, navigation requests and
// small helpers on elements.
class Common {
  public:
    // Creating a second instance directly throws std::logic_error("can only be instantiated once").
    Common();
    ~Common();
    Common(const Common&) = delete;
    Common& operator=(const Common&) = delete;

    static Common& getInstance();
    // Ends the instance so that a fresh player (a new test) starts from scratch.
    static void destroyInstance();

    static constexpr const char* movieExt = ".movie";

    static constexpr const char* lbBaobao = "Baobao";
    static constexpr const char* lbCaidan = "Caidan";
    static constexpr const char* lbGame = "Game";
    static constexpr const char* lbGame1 = "Game1";
    static constexpr const char* lbGame2 = "Game2";
    static constexpr const char* lbGame3 = "Game3";
    static constexpr const char* lbGame4 = "Game4";
    static constexpr const char* lbGame5 = "Game5";
    static constexpr const char* lbGame6 = "Game6";
    static constexpr const char* lbGame7 = "Game7";
    static constexpr const char* lbGame8 = "Game8";
    static constexpr const char* lbGame9 = "Game9";
    static constexpr const char* lbGame10 = "Game10";
    static constexpr const char* lbQingjing = "Qingjing";
    static constexpr const char* lbTanMi1 = "TanMi1";
    static constexpr const char* lbTanMi2 = "TanMi2";
    static constexpr const char* lbTanMi = "TanMi";
    static constexpr const char* lbRenzhi2 = "renzhi2";

    std::string mainDir;
    std::string contentDir;
    rt::LoadingSlotPtr tmpLoader;

    // Sound on the shared channel.
    // The sound file a label's sound of one kind ("Title", "Intro") is played
    // from, relative to mainDir: FOLDER + LABEL + "_" + KIND + ".mp3".
    static std::string SoundFile(const std::string& folder, const std::string& label,
                                 const std::string& kind);
    // Each returns the playback it started (null when it only silenced the
    // channel), so that a caller can follow it to its end.
    rt::SoundChannelPtr PlayTitle(bool play, const std::string& label = "");
    rt::SoundChannelPtr PlayIntro(bool play, const std::string& label = "");
    void PlayDJ();
    void PlayGameSd(bool play, const std::string& label = "", int n = 0);
    void PlayMuBiao(bool play, const std::string& ignored = "");
    rt::SoundChannelPtr InitSound(const std::string& path);

    // Feedback: a random cheer (or fail) movie over the container; the button is locked meanwhile.
    void ShowCheer(bool isCheer, rt::Container* container, rt::Clip* button);

    // Loading.
    rt::LoadingSlotPtr LoadSwf(const std::string& path, rt::Container* container,
                               std::function<void(rt::ClipPtr)> completion = {});
    void UnloadSwf(rt::LoadingSlotPtr slot = nullptr);

    // Navigation requests, raised as bubbling events on the clip.
    void Back(rt::DisplayObject* clip);
    void LoadGameOrTanmi(const std::string& url, rt::DisplayObject* clip);

    // Helpers on elements.
    void SetMcEnable(rt::DisplayObject* clip, bool enabled);
    void SetArrayEnable(const std::vector<rt::DisplayObjectPtr>& clips, bool enabled);
    void SetTop(rt::DisplayObject* clip);
    void ClearMcChildren(rt::Container* clip);
    rt::ClipPtr CopyItem(rt::DisplayObject* source, const std::string& name, rt::Container* target);
    rt::ClipPtr CopyItemOri(rt::DisplayObject* source, const std::string& name,
                            rt::Container* target);
    void SetMcsFrame(const std::vector<rt::ClipPtr>& clips, int frame);
    void ResetBtnPos(const std::vector<rt::DisplayObjectPtr>& clips);
    template <class T>
    static std::vector<T> filterArray(const std::vector<T>& list) {
        std::vector<T> out;
        for (const auto& v : list)
            if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
        return out;
    }
    void creatFilter(rt::DisplayObject* clip);
    void removFilter(rt::DisplayObject* clip);
    void SetColor(rt::DisplayObject* clip, std::uint32_t colour);

    // Where the feedback movies and the sounds are, relative to mainDir (a
    // content checker builds the same paths).
    static constexpr const char* duiDir = "../Shared/Swfs/";
    static constexpr const char* cuoDir = "../Shared/Swfs/";
    static constexpr const char* sdSharedDir = "../Shared/Sounds/";
    static constexpr const char* sdIntroDir = "Sounds/";
    static constexpr int duiCount = 4;
    static constexpr int cuoCount = 2;

  private:
    void InitCheerOrFail();
    rt::SoundChannelPtr PlaySd(bool play, const std::string& folder, const std::string& label,
                               const std::string& kind);
    void StopChannel();
    void loadCheerOrFail(bool isCheer, rt::Container* container, rt::Clip* button);
    // LoadSwf's work after its trace line; feedback movies pass keepsSlot false
    // so that tmpLoader keeps naming the activity screen.
    rt::LoadingSlotPtr load(const std::string& path, rt::Container* container,
                            std::function<void(rt::ClipPtr)> completion, bool keepsSlot);
    std::string GetItemClass(const rt::DisplayObject& object) const;

    std::vector<std::string> duiNames, cuoNames;
    rt::SoundChannelPtr channel;
};

}  // namespace tadpole
