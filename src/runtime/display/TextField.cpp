/*
 * Stores text field properties and reports a change only when a value really differs, so setting
 * the same text or box again costs no changed() call. The new value is stored before changed()
 * runs.
 */
#include "runtime/display/TextField.h"

namespace rt {

void TextField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed();
}

void TextField::setFont(std::string f) {
    if (f == font_) return;
    font_ = std::move(f);
    changed();
}

void TextField::setSize(double s) {
    if (s == size_) return;
    size_ = s;
    changed();
}

void TextField::setColor(std::uint32_t c) {
    if (c == color_) return;
    color_ = c;
    changed();
}

void TextField::setAlign(Align a) {
    if (a == align_) return;
    align_ = a;
    changed();
}

void TextField::setBox(double w, double h) {
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    changed();
}

}  // namespace rt
