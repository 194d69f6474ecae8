#include "app/desktop/draw/glyphs.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Quorvath::Desktop {
namespace {

constexpr int TextureSide = 2048;
/// Large enough for whole pixels to measure a width finely.
constexpr int MeasuringSize = 1000;

std::string FindFont(std::string_view file)
{
    // Where Debian, Fedora and Arch keep it.
    constexpr std::array Folders = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu-sans-fonts",
                                    "/usr/share/fonts/TTF"};
    for (const std::filesystem::path folder : Folders) {
        if (std::error_code error; std::filesystem::exists(folder / file, error))
            return folder / file;
    }
    throw std::runtime_error(fmt::format("The font {}/{} is missing.", Folders[0], file));
}

/// Small text is made at its very size. Large text may be shrunk a little, so that growing it does not fill the
/// texture.
int RasterSize(float size)
{
    constexpr int ExactUpTo = 64;
    constexpr int Step = 16;
    constexpr int Largest = 320;
    const int rounded = std::clamp(RoundToInt(size), 1, Largest);
    return rounded <= ExactUpTo ? rounded : (rounded + Step - 1) / Step * Step;
}

/// How much of each pixel a character covers, from the top row down, inside a clear border.
struct Bitmap {
    glm::ivec2 size{0};
    /// The top left corner, from the pen.
    Vec2 corner;
    std::vector<std::uint8_t> cover;
};

}  // namespace

class Glyphs::Font {
public:
    explicit Font(std::string_view file)
    {
        const std::string path = FindFont(file);
        font_ = TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), MeasuringSize) : nullptr;
        if (!font_)
            throw std::runtime_error(fmt::format("The font {} cannot be read: {}.", path, TTF_GetError()));
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    ~Font()
    {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    float Advance(char32_t character)
    {
        int advance = 0;
        TTF_SetFontSize(font_, MeasuringSize);
        TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringSize;
    }

    Bitmap Render(char32_t character, int size)
    {
        int left = 0, right = 0, bottom = 0, top = 0;
        TTF_SetFontSize(font_, size);
        TTF_GlyphMetrics32(font_, character, &left, &right, &bottom, &top, nullptr);
        // In a shaded surface each pixel is one byte, which is its cover.
        SDL_Surface* surface = TTF_RenderGlyph32_Shaded(font_, character, {255, 255, 255, 255}, {0, 0, 0, 255});
        if (!surface)
            return {};

        // The surface is as tall as a line; only the rows that the character touches are kept.
        const int baseline = std::max(TTF_FontAscent(font_), top);
        const int firstRow = std::clamp(baseline - top - 1, 0, surface->h);
        const int rowCount = std::clamp(baseline - bottom + 1, firstRow, surface->h) - firstRow;
        Bitmap bitmap{{surface->w + 2, rowCount + 2}, Vec2(std::min(left, 0) - 1, baseline - firstRow + 1)};
        bitmap.cover.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
        for (std::ptrdiff_t row = 0; row < rowCount; ++row) {
            std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + (firstRow + row) * surface->pitch,
                        surface->w, bitmap.cover.begin() + (row + 1) * bitmap.size.x + 1);
        }
        SDL_FreeSurface(surface);
        return bitmap;
    }

private:
    TTF_Font* font_;
};

Glyphs::Glyphs() : fonts_{std::make_unique<Font>("DejaVuSans.ttf"), std::make_unique<Font>("DejaVuSans-Bold.ttf")}
{
    Bind();
    Gl::SetFilter(GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, TextureSide, TextureSide);
}

Glyphs::~Glyphs() = default;

float Glyphs::Advance(char32_t character, float size, bool isBold) const
{
    const auto [entry, isNew] = advances_.try_emplace({character, isBold});
    if (isNew)
        entry->second = fonts_[isBold]->Advance(character);
    return entry->second * size;
}

Glyphs::Glyph Glyphs::Find(char32_t character, float size, bool isBold)
{
    const int rasterSize = RasterSize(size);
    const auto [entry, isNew] = glyphs_.try_emplace({character, rasterSize, isBold});
    if (isNew && character != ' ')
        entry->second = Add(character, rasterSize, isBold);

    const Glyph& glyph = entry->second;
    const float scale = rasterSize == RoundToInt(size) ? 1 : size / static_cast<float>(rasterSize);
    return {{glyph.box.min * scale, glyph.box.max * scale}, glyph.picture};
}

void Glyphs::Clear()
{
    glyphs_.clear();
    nextPlace_ = {0, 0};
    rowHeight_ = 0;
    isFull_ = false;
}

Glyphs::Glyph Glyphs::Add(char32_t character, int size, bool isBold)
{
    const Bitmap bitmap = fonts_[isBold]->Render(character, size);
    if (nextPlace_.x + bitmap.size.x > TextureSide)
        nextPlace_ = {0, nextPlace_.y + std::exchange(rowHeight_, 0)};
    isFull_ |= nextPlace_.y + bitmap.size.y > TextureSide;
    if (isFull_ || bitmap.cover.empty())
        return {};

    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, nextPlace_.x, nextPlace_.y, bitmap.size.x, bitmap.size.y, GL_RED,
                    GL_UNSIGNED_BYTE, bitmap.cover.data());
    const Vec2 place = nextPlace_;
    const Vec2 extent = bitmap.size;
    nextPlace_.x += bitmap.size.x;
    rowHeight_ = std::max(rowHeight_, bitmap.size.y);

    // The bitmap's rows run downward, and the screen's upward.
    const Vec2 across(extent.x, 0);
    const Vec2 down(0, extent.y);
    return {{bitmap.corner - down, bitmap.corner + across},
            {(place + down) / float{TextureSide}, (place + across) / float{TextureSide}}};
}

}  // namespace Quorvath::Desktop
