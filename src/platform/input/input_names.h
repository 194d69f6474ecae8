#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/input.h"

namespace Quorvath {

/// Every name of a button or an axis, numbered from 0, and the controls that the logical ones are made of.
class InputNames {
public:
    static constexpr int Unknown = -1;

    /// On one device, `source` times `weight` counts toward `target`.
    struct Link {
        InputDevice device;
        int target;
        int source;
        float weight;
    };

    static const InputNames& Get();

    int Count() const { return static_cast<int>(devices_.size()); }
    int Find(std::string_view name) const;
    bool IsOn(int id, InputDevice device) const;
    /// A source is never a target of a later link.
    const std::vector<Link>& Links() const { return links_; }

private:
    InputNames();

    void AddKeyboard();
    void AddPad();
    int Add(InputDevice device, std::string_view name);
    /// `names`, like `positive` below, holds names with commas between them.
    void AddAll(InputDevice device, std::string_view names);
    void Combine(InputDevice device, std::string_view name, std::string_view positive, std::string_view negative = {});

    std::unordered_map<std::string_view, int> ids_;
    /// One bit for each device that has the name.
    std::vector<unsigned> devices_;
    std::vector<Link> links_;
};

}  // namespace Quorvath
