/*
 * Remembers each item's starting position and scale, and turns the object that a drag releases
 * back into its index for the screen. Init must run first, because PutBack and the drop callback
 * both rely on the lists it fills.
 */
#include "Codes/practice/ItemDrag.h"

namespace tadpole {

ItemDrag::ItemDrag() {
    hold_.onDrop([this](const rt::DisplayObjectPtr& item) { Dropped(*item); });
}

void ItemDrag::Init(std::vector<rt::ClipPtr> items, std::function<void(std::size_t)> dropped) {
    hold_.clear();
    items_ = std::move(items);
    dropped_ = std::move(dropped);
    starts_.clear();
    for (const auto& item : items_) {
        // A null item still gets a default Start, so starts_[i] keeps describing items_[i].
        starts_.push_back(item ? Start{item->x(), item->y(), item->scaleX(), item->scaleY()}
                               : Start{});
        hold_.add(item);
    }
}

void ItemDrag::Dropped(const rt::DisplayObject& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == &item) {
            if (dropped_) dropped_(i);
            return;
        }
}

void ItemDrag::Stop() { hold_.end(); }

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
