#include "Codes/practice/ItemDrag.h"

#include "runtime/input/Stage.h"

namespace tadpole {

void ItemDrag::Init(std::vector<rt::ClipPtr> items, std::function<void(std::size_t)> dropped) {
    Stop();
    listeners_.clear();
    items_ = std::move(items);
    dropped_ = std::move(dropped);
    starts_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = items_[i];
        starts_.push_back(item ? Start{item->x(), item->y(), item->scaleX(), item->scaleY()}
                               : Start{});
        listeners_.add(item, rt::events::Press, [this, i](rt::Event&) { Press(i); });
    }
}

void ItemDrag::Press(std::size_t i) {
    const auto& item = items_[i];
    rt::Stage* stage = item->stage();
    if (!stage) return;
    stage->startDrag(item);
    held_ = item;
    release_.arm([this, i] {
        Stop();
        if (dropped_) dropped_(i);
    });
}

void ItemDrag::Stop() {
    release_.disarm();
    auto item = held_.lock();
    held_.reset();
    if (!item) return;
    if (rt::Stage* stage = item->stage(); stage && stage->dragged() == item) stage->stopDrag();
}

void ItemDrag::PutBack() {
    Stop();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]) continue;
        items_[i]->setPosition(starts_[i].x, starts_[i].y);
        items_[i]->setScaleX(starts_[i].scaleX);
        items_[i]->setScaleY(starts_[i].scaleY);
    }
}

}  // namespace tadpole
