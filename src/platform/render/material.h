#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/asset.h"

namespace Quorvath {

template <class T>
struct MaterialEntry {
    std::string name;
    T value{};
};

/// How a surface looks: named properties, keywords and tags. Every material has the four properties that drawing heeds;
/// it gains any other by being given it.
class Material : public Asset {
public:
    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    std::string shader = "Standard";
    /// "_Color": multiplies the mesh's colours. Its alpha counts only in the transparent queue.
    Color color = Colors::White;
    /// "_EmissionColor": light of its own, all over the mesh.
    Color emission = Colors::Black;
    /// "_DissolveAmount" and "_Cutoff": each eats the surface away, from 0 (whole) to 1 (gone).
    float dissolve = 0;
    float cutoff = 0;
    int renderQueue = OpaqueQueue;

    std::vector<MaterialEntry<float>> floats;
    std::vector<MaterialEntry<Color>> colors;
    std::vector<MaterialEntry<std::string>> tags;
    std::vector<std::string> keywords;

    bool HasProperty(std::string_view property) const;
    /// A property that it lacks reads as zero.
    float GetFloat(std::string_view property) const;
    int GetInt(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    void SetInt(std::string_view property, int value);
    void SetColor(std::string_view property, Color value);

    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool isOn);

    std::string GetTag(std::string_view tag) const;
    /// An empty value clears the tag.
    void SetTag(std::string_view tag, std::string_view value);

    /// Takes everything but the name. For a new copy there is CopyAsset.
    void CopyFrom(const Material& other);

    bool IsTransparent() const { return renderQueue >= TransparentQueue; }
};

}  // namespace Quorvath
