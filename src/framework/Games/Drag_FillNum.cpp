/*
 * Deals labelled cards onto boxes and judges the result by text, not by card number. Init stores
 * the key, finds the text fields and records the start state, then ends in Restart, which puts
 * that state back. A drop changes only the card; the boxes' texts change when a check runs,
 * because Judge works out afresh what each box holds from the cards' current bounds. Cards, labels
 * and cardTexts share one index, as do areas, boxTexts and startTexts.
 */
#include "framework/Games/Drag_FillNum.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "framework/FoundElements.h"
#include "runtime/display/TextField.h"

namespace tadpole {

namespace {

const char* const kTrans = "trans";

// Numbers and texts compare as text: 4 -> "4", 2.5 -> "2.5".
std::optional<std::string> asText(const rt::Value& v) {
    if (v.isText()) return v.asText();
    if (!v.isNumber() || !std::isfinite(v.asNumber())) return std::nullopt;
    char buf[32];
    // Fifteen significant digits drop binary rounding noise: 0.1 + 0.2 becomes "0.3" and so
    // matches a key entry of 0.3.
    std::snprintf(buf, sizeof buf, "%.15g", v.asNumber());
    return std::string(buf);
}

std::string textOf(const std::string& prefix, std::size_t i) {
    return prefix + std::to_string(i) + "/txt";
}

}  // namespace

ElementNeeds Drag_FillNum::elements(const std::string& btnName, std::size_t cards,
                                    const std::string& areaName, std::size_t boxes) {
    ElementNeeds needs = PieceDrag::elements(btnName, cards, areaName, boxes);
    for (std::size_t i = 0; i < cards; ++i) needs.addText(textOf(btnName, i));
    for (std::size_t i = 0; i < boxes; ++i) needs.addText(textOf(areaName, i));
    return needs;
}

void Drag_FillNum::Init(const std::string& btnName, const std::string& areaName,
                        std::vector<rt::Value> cardLabels, std::vector<rt::Value> key,
                        rt::Clip* screen, bool transform) {
    // The key is stored first because its length is the number of boxes passed to Setup.
    ans = std::move(key);
    isTransform = transform;
    Setup(btnName, cardLabels.size(), areaName, ans.size(), screen);
    cardTexts.assign(btns.size(), nullptr);
    boxTexts.assign(areas.size(), nullptr);
    if (screen) {
        const FoundElements found(*screen, elements(btnName, btns.size(), areaName, areas.size()));
        for (std::size_t i = 0; i < btns.size(); ++i) cardTexts[i] = found.text(textOf(btnName, i));
        for (std::size_t i = 0; i < areas.size(); ++i)
            boxTexts[i] = found.text(textOf(areaName, i));
    }
    // A label that cannot be read stays empty, so its card over a box reads the same as no card
    // there.
    labels.assign(cardLabels.size(), "");
    for (std::size_t i = 0; i < cardLabels.size(); ++i) {
        if (auto text = asText(cardLabels[i]))
            labels[i] = *text;
        else
            Problem("label " + std::to_string(i) + " is neither a number nor a text");
    }
    for (std::size_t i = 0; i < btns.size(); ++i) {
        const auto& card = btns[i];
        if (!card) continue;
        // Must be recorded before the closing Restart, which reads it back. Restart and Dropped
        // rely on this order of the five entries.
        if (isTransform)
            card->setProp(kTrans, rt::Value::List{card->x(), card->y(), card->scaleX(),
                                                  card->scaleY(), card->rotation()});
        if (const auto& txt = cardTexts[i])
            txt->setText(labels[i]);
        else
            Problem("element " + card->name() + " has no text field txt");
    }
    // Taken before Restart writes these texts back into the boxes.
    startTexts.assign(areas.size(), "");
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i]) continue;
        if (const auto& txt = boxTexts[i])
            startTexts[i] = txt->text();
        else
            Problem("element " + areas[i]->name() + " has no text field txt");
    }
    for (std::size_t i = 0; i < ans.size(); ++i)
        if (!asText(ans[i]))
            Problem("answer key entry " + std::to_string(i) + " is neither a number nor a text");
    Restart();
}

void Drag_FillNum::Restart() {
    PutPiecesBack();
    if (isTransform)
        for (const auto& card : btns) {
            if (!card) continue;
            const auto& t = card->prop(kTrans).asList();
            // A card without the full five entries stays as PutPiecesBack left it.
            if (t.size() != 5) continue;
            card->setPosition(t[0].asNumber(), t[1].asNumber());
            card->setScaleX(t[2].asNumber());
            card->setScaleY(t[3].asNumber());
            card->setRotation(t[4].asNumber());
        }
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (const auto& txt = boxTexts[i]) txt->setText(startTexts[i]);
}

// Over a box the card takes the box's place, or its whole transform with isTransform. Elsewhere
// only entries 2 to 4 of the record are applied, so x and y stay where the card was dropped.
void Drag_FillNum::Dropped(rt::DisplayObject& card) {
    const int box = SlotUnder(card);
    if (box >= 0) {
        const auto& target = *areas[static_cast<std::size_t>(box)];
        if (isTransform)
            card.copyTransformFrom(target);
        else
            card.setPosition(target.x(), target.y());
        return;
    }
    if (!isTransform) return;
    // Back to its own turn and size, so a card taken out of a box does not
    // stay the box's size.
    const auto& t = card.prop(kTrans).asList();
    if (t.size() != 5) return;
    card.setScaleX(t[2].asNumber());
    card.setScaleY(t[3].asNumber());
    card.setRotation(t[4].asNumber());
}

// Init has already reported unreadable entries of the stored key, so this check does not repeat
// them; a key passed in is first seen by its own check.
bool Drag_FillNum::Check() { return Judge(ans, false); }

bool Drag_FillNum::Check(const std::vector<rt::Value>& key) { return Judge(key, true); }

// Works in two passes: first every box is filled with its card's label, then the key is compared,
// so a failed check still shows what the boxes hold.
bool Drag_FillNum::Judge(const std::vector<rt::Value>& key, bool report) {
    std::vector<std::string> held(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i]) continue;
        // The test is whether the card's bounds cover the box's origin, so one large card can
        // count for two boxes. With cards 1 and 3 labelled "5" and "7" over the same origin, the
        // box holds "7".
        const rt::Point origin = OriginOnStage(*areas[i]);
        // The highest-numbered card over the box's origin wins.
        for (std::size_t k = 0; k < btns.size(); ++k)
            if (btns[k] && btns[k]->stageBounds().contains(origin)) held[i] = labels[k];
        // A box with no card over it gets an empty text, which also wipes its start text until
        // Restart.
        if (const auto& txt = boxTexts[i]) txt->setText(held[i]);
    }
    // Comes after the boxes are written, so they update even when the key is turned away. The loop
    // below uses key positions as box indices and depends on this test.
    if (!KeyFits(key.size(), report)) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto want = asText(key[i]);
        if (!want) {
            if (report)
                Problem("answer key entry " + std::to_string(i) +
                        " is neither a number nor a text");
            return false;
        }
        // A missing box fails the check even where the key asks for an empty one.
        if (!areas[i] || held[i] != *want) return false;
    }
    return true;
}

}  // namespace tadpole
