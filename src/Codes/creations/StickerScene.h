#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/Base.h"
#include "framework/ElementNeeds.h"
#include "framework/Games/Drag_Free_Copy_Tanmi3.h"

namespace tadpole {

// What one lesson set's sticker scene hands the sticker book.
struct StickerConfig {
    int set = 0;
    std::vector<int> limits = {};  // copies per source btn0 …; its length is the source count
    std::vector<double> scales = {1, 1};
    double rotateStep = -1;  // degrees per click on btnRotate
    bool raiseOnPress = false;
};

// The creation screen (`tanmi2`): the child decorates the scene with stickers
// from the panel `btnMenu` opens. Nothing is judged; `btnPrev` leads back to
// the exploration. Every lesson set's screen is this one with its own config.
class StickerScene : public Base {
  public:
    StickerScene(StickerConfig config, std::string problem = "");

    static const std::vector<StickerConfig>& configs();
    // The config a creation movie of lesson set `set` plays (its params may
    // borrow another set's); null when there is none, with `problem` said.
    static const StickerConfig* find(int set, const nlohmann::json& params, std::string& problem);

    // The elements the sticker book of this config looks for: the button that
    // opens the panel and the sources on it ("panelHost/btn0" …).
    static ElementNeeds elements(const StickerConfig& config);

    const Drag_Free_Copy_Tanmi3& stickers() const { return game; }

  protected:
    void init() override;
    void Restart();

  private:
    StickerConfig config_;
    std::string problem_;
    Drag_Free_Copy_Tanmi3 game;
};

}  // namespace tadpole
