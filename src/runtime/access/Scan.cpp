/*
 * Moves a highlight over targets held as groups of indices. With group_ empty the highlight is on
 * a whole group and at_ counts groups; with group_ set it is on one target and at_ counts within
 * that group. select() steps into a group, and next() and previous() step back out at its ends.
 * When one group holds all the targets, group_ is 0 and the first level is skipped.
 */
#include "runtime/access/Scan.h"

#include <cmath>
#include <limits>

namespace rt {

std::optional<std::size_t> Scan::indexOf(const Target& t) const {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (sameTarget(targets_[i], t)) return i;
    return std::nullopt;
}

// Keeps the highlight in place across a refresh: the target it stood on, or the first of its
// group, is copied before the old list goes and looked up in the new one.
void Scan::setTargets(std::vector<Target> targets, bool grouped) {
    std::optional<Target> was;
    const bool wasInside = group_.has_value() && !flat();
    if (const Target* c = current())
        was = *c;
    else if (!groups_.empty() && at_ < groups_.size() && !group(at_).empty())
        was = targets_[group(at_).front()];

    targets_ = std::move(targets);
    groups_.clear();
    // Few enough targets form one group; otherwise a row of kMostAtOnce + 1 becomes two groups,
    // the second holding one target.
    if (!grouped || targets_.size() <= kMostAtOnce) {
        if (!targets_.empty()) {
            groups_.emplace_back();
            for (std::size_t i = 0; i < targets_.size(); ++i) groups_.back().push_back(i);
        }
    } else {
        // Rows, each cut into pieces of at most kMostAtOnce.
        for (auto& row : rowsOf(targets_))
            for (std::size_t i = 0; i < row.size(); i += kMostAtOnce)
                groups_.emplace_back(row.begin() + static_cast<std::ptrdiff_t>(i),
                                     row.begin() + static_cast<std::ptrdiff_t>(
                                                       std::min(row.size(), i + kMostAtOnce)));
    }
    const auto again = was ? indexOf(*was) : std::nullopt;
    if (again)
        standOn(*again, wasInside);
    else
        restart();
}

void Scan::standOn(std::size_t index, bool inside) {
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (std::size_t i = 0; i < group(g).size(); ++i) {
            if (group(g)[i] != index) continue;
            if (flat()) {
                group_ = 0;
                at_ = i;
            } else if (inside) {
                group_ = g;
                at_ = i;
            } else {
                group_.reset();
                at_ = g;
            }
            return;
        }
    restart();
}

bool Scan::standOnObject(const DisplayObject& object) {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].object.get() == &object) {
            standOn(i, true);
            return true;
        }
    return false;
}

void Scan::restart() {
    at_ = 0;
    if (flat())
        group_ = 0;
    else
        group_.reset();
}

void Scan::next() {
    if (groups_.empty()) return;
    if (!group_) {
        at_ = (at_ + 1) % groups_.size();
        return;
    }
    // Past the last target of group 2 among groups 0 to 2, the highlight lands on the whole of
    // group 0.
    if (++at_ < group(*group_).size()) return;
    if (flat()) {
        at_ = 0;
        return;
    }
    // Past the row's last target: on to the next row.
    at_ = (*group_ + 1) % groups_.size();
    group_.reset();
}

void Scan::previous() {
    if (groups_.empty()) return;
    if (!group_) {
        // Adding the size first keeps the unsigned index from going below zero.
        at_ = (at_ + groups_.size() - 1) % groups_.size();
        return;
    }
    if (at_ > 0) {
        --at_;
        return;
    }
    if (flat()) {
        at_ = group(0).size() - 1;
        return;
    }
    // Backs out to the group just left, not to the one before it.
    at_ = *group_;
    group_.reset();
}

void Scan::down() { toRow(+1); }

void Scan::up() { toRow(-1); }

void Scan::toRow(int step) {
    const Target* c = current();
    const auto rows = rowsOf(targets_);
    // Without one group spanning several rows, up and down act as previous() and next().
    if (!c || !flat() || rows.size() < 2) {
        if (step > 0)
            next();
        else
            previous();
        return;
    }
    std::size_t r = 0;
    while (r + 1 < rows.size() && targets_[rows[r].front()].row != c->row) ++r;
    const long n = static_cast<long>(rows.size());
    // With three rows, up from row 0 gives (0 - 1 + 3) % 3 = 2, the last row; the signed type
    // keeps the -1 meaningful.
    const auto& to = rows[static_cast<std::size_t>((static_cast<long>(r) + step + n) % n)];
    const double x = c->box.x + c->box.width / 2;
    std::size_t best = to.front();
    double bestGap = std::numeric_limits<double>::infinity();
    for (std::size_t i : to) {
        const Rect& b = targets_[i].box;
        const double gap = std::abs(b.x + b.width / 2 - x);
        // A tie keeps the earlier target. From a centre of 150, centres at 100 and 190 are 50 and
        // 40 away, so the second wins.
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    at_ = best;  // flat: the one group holds every target in order
}

// Null can also mean that the highlight has just stepped into a group; a group of one skips that
// step and gives its target at once.
const Target* Scan::select() {
    if (groups_.empty()) return nullptr;
    if (!group_) {
        const auto& g = group(at_);
        if (g.size() == 1) return &targets_[g.front()];
        group_ = at_;
        at_ = 0;
        return nullptr;
    }
    return current();
}

const Target* Scan::current() const {
    if (!group_ || *group_ >= groups_.size() || at_ >= group(*group_).size()) return nullptr;
    return &targets_[group(*group_)[at_]];
}

// The target select() would return now, found without moving the highlight.
const Target* Scan::selectable() const {
    if (const Target* c = current()) return c;
    if (group_ || at_ >= groups_.size() || group(at_).size() != 1) return nullptr;
    return &targets_[group(at_).front()];
}

const Target* Scan::standing() const {
    if (const Target* c = current()) return c;
    if (group_ || at_ >= groups_.size() || group(at_).empty()) return nullptr;
    return &targets_[group(at_).front()];
}

Rect Scan::box() const {
    if (const Target* c = current()) return c->box;
    if (group_ || at_ >= groups_.size()) return {};
    Rect r;
    for (std::size_t i : group(at_)) r = r.united(targets_[i].box);
    return r;
}

bool Scan::covers(std::size_t index) const {
    if (const Target* c = current()) return c == &targets_[index];
    if (group_ || at_ >= groups_.size()) return false;
    for (std::size_t i : group(at_))
        if (i == index) return true;
    return false;
}

// Groups of 3, 1 and 2 give 3 + 3 + 0 + 2 = 8: one stop for each group, then the targets inside
// those with more than one.
std::size_t Scan::roundLength() const {
    if (flat()) return targets_.size();
    std::size_t n = groups_.size();
    for (const auto& g : groups_) n += g.size() > 1 ? g.size() : 0;
    return n;
}

}  // namespace rt
