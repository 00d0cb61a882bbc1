/*
 * Holds a text with its font, size, colour, alignment and a box set by the caller. The box alone
 * decides bounds and hit area, so neither follows the text's length or size.
 */
#pragma once
#include <cstdint>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

class TextField : public DisplayObject {
  public:
    enum class Align { Left, Center, Right };

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& font() const { return font_; }
    void setFont(std::string f);
    double size() const { return size_; }
    void setSize(double s);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c);
    Align align() const { return align_; }
    void setAlign(Align a);
    double width() const { return width_; }
    double height() const { return height_; }
    void setBox(double w, double h);

    Rect localBounds() const override { return {0, 0, width_, height_}; }
    // The whole box takes hits, edges included: with the default 100 by 30 box, (100, 30) hits
    // even where no letter is.
    bool hitShapeLocal(Point local) const override { return localBounds().contains(local); }

  private:
    std::string text_, font_ = "DejaVu Sans";
    double size_ = 20;
    std::uint32_t color_ = 0;
    Align align_ = Align::Left;
    double width_ = 100, height_ = 30;
};

}  // namespace rt
