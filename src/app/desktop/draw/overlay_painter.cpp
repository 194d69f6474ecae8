/*
 * Turns debug markers and the interface's draw list into one array of coloured triangles, cut into
 * batches by clip rectangle, and draws them with a single program. Each paint fetches the list,
 * builds the vertices from scratch and submits them. A batch knows just its first vertex, so
 * vertices must be appended in drawing order; the markers go in first and therefore lie
 * underneath.
 */
#include "app/desktop/draw/overlay_painter.h"

#include "platform/core/text.h"
#include "platform/render/debug_draw.h"
#include "platform/render/mesh.h"

namespace Quorvath::Desktop {
namespace {

constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 picturePlace;
layout(location = 2) in vec4 color;
out vec2 picturePoint;
out vec4 tint;

void main()
{
    picturePoint = picturePlace;
    tint = color;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// Shapes and glyphs share this program, so a change between them needs no new draw call. A glyph's
// picture holds its coverage in red. The level is given outright because automatic derivatives are
// undefined inside such a branch.
constexpr const char* FragmentSource = R"(
in vec2 picturePoint;
in vec4 tint;
uniform sampler2D picture;
out vec4 result;

void main()
{
    result = tint;
    if (picturePoint.x >= 0.0)
        result.a *= textureLod(picture, picturePoint, 0.0).r;
}
)";

/// The two triangles of a rectangle, as fractions of its sides.
const std::array<Vec2, 6> QuadCorners = {{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

}  // namespace

OverlayPainter::OverlayPainter() : program_("", VertexSource, FragmentSource)
{
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    Gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, picturePoint));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPainter::Paint(const Camera* camera, glm::ivec2 screenSize)
{
    screenSize_ = screenSize;
    BuildDrawList(list_, glyphs_);
    Build(camera);
    // Clearing the glyphs makes the picture places already written to the vertices stale, so
    // everything is built again. This happens once per paint, even if the second build fills the
    // picture too.
    if (glyphs_.IsFull()) {
        glyphs_.Clear();
        Build(camera);
    }
    glViewport(0, 0, screenSize.x, screenSize.y);
    Submit();
}

void OverlayPainter::Build(const Camera* camera)
{
    vertices_.clear();
    // The markers need a batch that spans the screen, and AddCommand relies on there being a last
    // batch to compare with.
    batches_.assign(1, {{{0, 0}, screenSize_}, 0});
    if (camera)
        AddMarkers(*camera);
    for (const DrawList::Command& command : list_.commands)
        AddCommand(command);
}

void OverlayPainter::AddMarkers(const Camera& camera)
{
    constexpr float CaptionSize = 14;
    for (const auto& [from, to, color] : DebugDraw::Segments())
        AddLine(from, to, color, camera);
    for (const auto& [position, text] : DebugDraw::Captions()) {
        if (const Vec3 seen = camera.WorldToScreen(position); seen.z > camera.nearClip)
            AddText({seen, CaptionSize, false, Colors::White}, text);
    }
}

void OverlayPainter::AddLine(Vec3 from, Vec3 to, Color color, const Camera& camera)
{
    constexpr float Width = 1.5f;
    const float fromDepth = camera.WorldToViewport(from).z;
    const float toDepth = camera.WorldToViewport(to).z;
    if (std::max(fromDepth, toDepth) < camera.nearClip)
        return;
    // Points behind the near plane would project to the wrong side, so the line is cut there.
    // Depths of -1 and 3 with the plane at 1 give the middle. The crossing is used just when the
    // ends lie on different sides, so equal depths do no harm.
    const Vec3 crossing = Lerp(from, to, InverseLerp(fromDepth, toDepth, camera.nearClip));
    const Vec2 start = camera.WorldToScreen(fromDepth < camera.nearClip ? crossing : from);
    const Vec2 along = Vec2(camera.WorldToScreen(toDepth < camera.nearClip ? crossing : to)) - start;
    const Vec2 across = Normalized({-along.y, along.x, 0}) * Width;
    for (const Vec2& corner : QuadCorners)
        AddVertex(start + along * corner.x + across * (corner.y - 0.5f), color);
}

void OverlayPainter::AddCommand(const DrawList::Command& command)
{
    // The batch must be opened before the command's vertices are added, since it records where
    // they will begin.
    if (command.clip != batches_.back().clip)
        batches_.push_back({command.clip, vertices_.size()});
    for (std::size_t index = command.first; index < command.first + command.count; ++index) {
        if (command.kind == DrawList::Kind::Text)
            AddText(list_.runs[index], list_.TextOf(list_.runs[index]));
        else
            AddVertex(list_.vertices[index].position, list_.vertices[index].color);
    }
}

void OverlayPainter::AddText(const DrawList::TextRun& run, std::string_view text)
{
    Vec2 pen = run.origin;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        // On whole pixels, a glyph is as crisp as it was made.
        if (const auto [box, picture] = glyphs_.Find(character, run.size, run.isBold); !box.IsEmpty()) {
            // Rounding applies to the drawn place and not to the pen, so errors do not add up
            // along the line.
            for (const Vec2& corner : QuadCorners)
                AddVertex(glm::round(pen) + box.At(corner), run.color, picture.At(corner));
        }
        pen.x += glyphs_.Advance(character, run.size, run.isBold);
    }
}

void OverlayPainter::AddVertex(Vec2 pixel, Color color, Vec2 picturePoint)
{
    // Maps pixels to clip space: on a screen 1920 wide, 0 becomes -1, 960 becomes 0 and 1920
    // becomes 1.
    vertices_.push_back({pixel / screenSize_ * 2.0f - 1.0f, picturePoint, Packed(color)});
}

void OverlayPainter::Submit()
{
    program_.Use();
    glyphs_.Bind();
    glBindVertexArray(layout_);
    Gl::Fill(GL_ARRAY_BUFFER, buffer_, vertices_);
    glEnable(GL_BLEND);
    // Colours blend by the source's alpha, while the alpha of the target stays as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t index = 0; index < batches_.size(); ++index) {
        const Rect clip = batches_[index].clip.Overlap({{0, 0}, screenSize_});
        if (clip.IsEmpty())
            continue;
        // Both corners are rounded rather than the size, so clips that touch still share an edge:
        // 10.4 to 20.6 becomes 10 to 21, which is 11 wide.
        const glm::ivec2 corner = glm::round(clip.min);
        const glm::ivec2 size = glm::ivec2(glm::round(clip.max)) - corner;
        const std::size_t end = index + 1 < batches_.size() ? batches_[index + 1].first : vertices_.size();
        glScissor(corner.x, corner.y, size.x, size.y);
        Gl::DrawArrays(GL_TRIANGLES, batches_[index].first, end - batches_[index].first);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace Quorvath::Desktop
