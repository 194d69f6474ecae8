#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>

#include "app/desktop/draw/gl.h"
#include "platform/ui/draw_list.h"

namespace Quorvath::Desktop {

/// The fonts, and a texture that holds each character at each size at which it has been shown.
class Glyphs : public TextMetrics {
public:
    struct Glyph {
        /// In pixels from the pen.
        Rect box;
        /// In fractions of the texture.
        Rect picture;
    };

    /// Throws when a font is missing.
    Glyphs();
    ~Glyphs() override;

    float Advance(char32_t character, float size, bool isBold) const override;
    /// Empty when the character is blank, or the texture is full.
    Glyph Find(char32_t character, float size, bool isBold);

    bool IsFull() const { return isFull_; }
    /// Forgets every glyph.
    void Clear();
    void Bind() const { Gl::Bind(Gl::Unit::Picture, texture_); }

private:
    class Font;

    Glyph Add(char32_t character, int size, bool isBold);

    /// Regular and bold.
    std::array<std::unique_ptr<Font>, 2> fonts_;
    /// At a size of 1.
    mutable std::map<std::pair<char32_t, bool>, float> advances_;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;

    Gl::Texture texture_;
    /// Glyphs are laid side by side in rows.
    glm::ivec2 nextPlace_{0};
    int rowHeight_ = 0;
    bool isFull_ = false;
};

}  // namespace Quorvath::Desktop
