/*
 * Turns JSON text into a record by reacting to parser events one at a time. ReadJson() starts the
 * reader with the record itself as the place for the next value. From then on key() points that
 * place at a field, and Take() hands it to the value event that follows, or makes a new element
 * when a list is open. Containers are pushed on a stack as they open and popped as they close. A
 * handler that returns false ends the parse and leaves its message in `problem_`.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/reflect/json.h"
#include "platform/reflect/value.h"

namespace Quorvath::Reflect {
namespace {

/// Takes the parser's events straight into the record, without a document in between.
class JsonReader final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    JsonReader(const Type& type, void* record) : next_{&type, record} {}

    const std::string& Problem() const { return problem_; }

    // Null fits no field, not even an optional one, so it passes only where nothing wants the
    // value.
    bool null() override { return !Take().type || Refuse("null"); }

    bool boolean(bool value) override
    {
        const Place place = Take();
        if (place.Is(Kind::Bool))
            *static_cast<bool*>(place.address) = value;
        return !place.type || place.Is(Kind::Bool) || Refuse("true or false");
    }

    bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Number(value); }

    bool string(string_t& value) override
    {
        const Place place = Take();
        if (place.Is(Kind::Text))
            *static_cast<std::string*>(place.address) = value;
        return !place.type || place.Is(Kind::Text) || Refuse("a text");
    }

    bool start_object(std::size_t) override
    {
        // Take() runs before the push and so still sees the enclosing container. A place without a
        // type is pushed too, which keeps everything nested below an unknown key without one.
        const Place place = open_.emplace_back(Take());
        return !place.type || place.Is(Kind::Record) || Refuse("an object");
    }

    bool key(string_t& name) override
    {
        const Place record = open_.back();
        const Field* field = record.type ? record.type->FindField(name) : nullptr;
        next_ = field ? Place{&field->type(), field->In(record.address)} : Place{};
        if (field)
            lastKey_ = field->name;
        return true;
    }

    bool start_array(std::size_t) override
    {
        const Place place = open_.emplace_back(Take());
        // Emptied first, so that elements from a default or from an earlier use of the same key do
        // not stay in front of the new ones.
        if (place.Is(Kind::List))
            place.type->resize(place.address, 0);
        return !place.type || place.Is(Kind::List) || Refuse("an array");
    }

    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool binary(binary_t&) override { return Refuse("binary data"); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        // A number such as 1e999, which no double can hold, ends here with this id.
        constexpr int NumberOverflow = 406;
        problem_ =
            fmt::format("{} at byte {}", error.id == NumberOverflow ? "a number too big" : "not valid JSON", position);
        return false;
    }

private:
    /// Where a value belongs; without a type for a value that no field wants.
    struct Place {
        const Type* type = nullptr;
        void* address = nullptr;

        bool Is(Kind kind) const { return type && type->kind == kind; }
    };

    Place Take()
    {
        // The exchange clears `next_`, so a key serves one value only. In an open list the place
        // is a new last element: with two present, Grow() resizes to three and gives index 2. An
        // optional is filled at once, so the handlers see the type of its content.
        Place place = std::exchange(next_, {});
        if (!open_.empty() && open_.back().Is(Kind::List))
            place = Grow(open_.back(), open_.back().type->count(open_.back().address) + 1);
        return place.Is(Kind::Optional) ? Grow(place, 1) : place;
    }

    static Place Grow(Place holder, std::size_t count)
    {
        holder.type->resize(holder.address, count);
        return {&holder.type->element(), holder.type->at(holder.address, count - 1)};
    }

    bool Number(double value)
    {
        const Place place = Take();
        if (!place.type)
            return true;
        const bool isNumber = place.Is(Kind::Integer) || place.Is(Kind::Real) || place.Is(Kind::Enumeration);
        return (isNumber && WriteNumber(*place.type, place.address, value)) ||
               Refuse(fmt::format("the number {}", value));
    }

    bool Close()
    {
        open_.pop_back();
        return true;
    }

    bool Refuse(std::string_view found)
    {
        // Before the first known key only the outermost value can be refused: `[1]` gives "the
        // text holds an array, not an object".
        problem_ = lastKey_.empty() ? fmt::format("the text holds {}, not an object", found)
                                    : fmt::format("\"{}\" cannot hold {}", lastKey_, found);
        return false;
    }

    Place next_;
    // Growing a list may move its elements, yet these places stay good: an outer list grows again
    // only after the containers inside it have closed.
    std::vector<Place> open_;
    // Views the field's reflected name, since the parser's string need not outlast the key() call.
    // Unknown keys leave it as it was.
    std::string_view lastKey_;
    std::string problem_;
};

}  // namespace

// Fields are written while the text is still being parsed, so a failure can leave `record` half
// filled; FromJson() passes a fresh one for that reason.
Outcome ReadJson(const Type& type, void* record, std::string_view text)
{
    if (text.empty())
        return Outcome::Failure("the text is empty");
    // The parser would take a zero byte for the end and overlook whatever follows it.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        return Outcome::Failure(fmt::format("not valid JSON at byte {}", zero + 1));

    JsonReader reader(type, record);
    return nlohmann::ordered_json::sax_parse(text, &reader) ? Outcome::Success() : Outcome::Failure(reader.Problem());
}

}  // namespace Quorvath::Reflect
