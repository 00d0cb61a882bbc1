/*
 * Keeps at most one partner and one line on each element, and accepts a pair only when both
 * records agree. Starting a line wipes the starting element's record, and finishing it overwrites
 * the record at both ends. Former partners are not updated, so PartnerOf has to filter out their
 * stale links before Check compares with the key.
 */
#include "framework/Games/Link_Single.h"

namespace tadpole {

namespace {

const char* const kLink = "link";
const char* const kLine = "line";

std::shared_ptr<rt::Shape> lineOf(const rt::DisplayObject& btn) {
    return std::dynamic_pointer_cast<rt::Shape>(btn.prop(kLine).asObject());
}

}  // namespace

void Link_Single::Init(const std::string& name, std::vector<int> ans, rt::Clip* c) {
    ansArray = std::move(ans);
    InitElements(name, ansArray.size(), c);
    // Runs after InitElements, since KeyProblem needs the container and name set there.
    CheckKey();
}

void Link_Single::CheckKey() const {
    const int n = static_cast<int>(ansArray.size());
    for (int i = 0; i < n; ++i)
        if (ansArray[static_cast<std::size_t>(i)] >= n) {
            KeyProblem("Link_Single", "entry " + std::to_string(i) + " is " +
                                          std::to_string(ansArray[static_cast<std::size_t>(i)]) +
                                          ", not an element index 0.." + std::to_string(n - 1));
            return;
        }
}

void Link_Single::BeginAt(rt::DisplayObject& btn) {
    // Starting from an element breaks its own pair only: the old partner
    // keeps its record (and the name of a line no longer shown).
    btn.setProp(kLink, rt::Value());
    if (!btn.prop(kLine).isNull()) {
        // The line may already have been deleted from the other end, because the old partner keeps
        // its record of it.
        drawLine.DelLine(lineOf(btn));
        btn.setProp(kLine, rt::Value());
    }
}

void Link_Single::Join(rt::DisplayObject& start, int s, rt::DisplayObject& btn, int e) {
    start.setProp(kLink, e);
    // Only the end element can still hold an old line; BeginAt has already removed the starting
    // element's. It must go before the property is overwritten, or the reference to it is lost.
    if (!btn.prop(kLine).isNull()) drawLine.DelLine(lineOf(btn));
    btn.setProp(kLink, s);
    const rt::Value newLine(rt::DisplayObjectPtr(drawLine.GetCrtLine()));
    start.setProp(kLine, newLine);
    btn.setProp(kLine, newLine);
}

void Link_Single::ClearRecord(rt::DisplayObject& btn) {
    btn.setProp(kLink, rt::Value());
    btn.setProp(kLine, rt::Value());
}

// Join 0 with 1, then 2 with 1: element 0 still says 1, but 1 now says 2, so PartnerOf(0) is -1
// and PartnerOf(2) is 1.
int Link_Single::PartnerOf(std::size_t i) const {
    const auto& elements = Btns();
    if (i >= elements.size() || !elements[i]) return -1;
    const rt::Value& link = elements[i]->prop(kLink);
    const int j = link.asInt();
    if (!link.isNumber() || j < 0 || j >= static_cast<int>(elements.size())) return -1;
    const auto& partner = elements[static_cast<std::size_t>(j)];
    if (!partner) return -1;
    const rt::Value& back = partner->prop(kLink);
    return back.isNumber() && back.asInt() == static_cast<int>(i) ? j : -1;
}

bool Link_Single::Check() const {
    for (std::size_t i = 0; i < ansArray.size(); ++i)
        if (ansArray[i] >= 0 && PartnerOf(i) != ansArray[i]) return false;
    return true;
}

}  // namespace tadpole
