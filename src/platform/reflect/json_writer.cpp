/*
 * Walks a value by its reflected type and appends indented JSON to one string. Write() picks the
 * form by kind and is called again for fields, elements and the content of optionals, so nested
 * data becomes recursion. A null address takes the same path, which is how an absent record still
 * prints its fields. Open(), BeginMember() and Close() share the depth and the empty flag, from
 * which commas and line breaks follow.
 */
#include <fmt/format.h>

#include <iterator>

#include "platform/core/text.h"
#include "platform/reflect/json.h"
#include "platform/reflect/value.h"

namespace Quorvath::Reflect {
namespace {

/// A null address stands for an absent value, which is written as its type's zero.
class JsonWriter {
public:
    void Write(const Type& type, const void* address)
    {
        switch (type.kind) {
        case Kind::Bool: text_ += address && *static_cast<const bool*>(address) ? "true" : "false"; break;
        case Kind::Integer:
        case Kind::Enumeration: text_ += fmt::format_int(address ? ReadInteger(type, address) : 0).c_str(); break;
        case Kind::Real: WriteReal(type, address ? ReadNumber(type, address) : 0); break;
        case Kind::Text: WriteText(address ? std::string_view(*static_cast<const std::string*>(address)) : ""); break;
        case Kind::Record: WriteRecord(type, address); break;
        case Kind::List: WriteList(type, address); break;
        case Kind::Optional:
            // An empty optional integer gives 0 and not null, because JsonReader refuses null for
            // a known field.
            Write(type.element(), address && type.count(address) ? type.at(address, 0) : nullptr);
            break;
        default: text_ += "null"; break;
        }
    }

    std::string TakeText() { return std::move(text_); }

private:
    static constexpr std::size_t IndentWidth = 4;

    static bool IsData(const Type& type)
    {
        // Leans on the order of `Kind`, where Reference, Callbacks and Opaque come last; a new
        // kind of data must go before them. A list is judged by its elements, so a list of
        // references is left out as well.
        return type.kind == Kind::List ? IsData(type.element()) : type.kind < Kind::Reference;
    }

    void WriteReal(const Type& type, double number)
    {
        // Marks where this number begins, since the text before it may hold a point or an "e" of
        // its own. A float is formatted as a float to keep it short: 0.1f as a double would give
        // 0.10000000149011612.
        const std::size_t start = text_.size();
        if (!std::isfinite(number))
            text_ += '0';
        else if (type.size == sizeof(float))
            fmt::format_to(std::back_inserter(text_), "{}", static_cast<float>(number));
        else
            fmt::format_to(std::back_inserter(text_), "{}", number);
        // Keeps reals recognisable: 3 becomes 3.0, while 1e+20 stays as it is.
        if (text_.find_first_of(".e", start) == std::string::npos)
            text_ += ".0";
    }

    void WriteText(std::string_view rest)
    {
        text_ += '"';
        while (!rest.empty()) {
            const char32_t character = TakeCharacter(rest);
            // Only the backslash is added here; the character itself follows through the last
            // branch below.
            if (character == '"' || character == '\\')
                text_ += '\\';
            if (character == '\n')
                text_ += "\\n";
            else if (character < ' ')
                text_ += fmt::format("\\u{:04x}", static_cast<int>(character));
            else
                AppendCharacter(text_, character);
        }
        text_ += '"';
    }

    void WriteRecord(const Type& type, const void* record)
    {
        Open('{');
        for (const Field& field : type.fields) {
            if (!IsData(field.type()))
                continue;
            BeginMember();
            text_.append(1, '"').append(field.name).append("\": ");
            Write(field.type(), record ? field.In(record) : nullptr);
        }
        Close('}');
    }

    void WriteList(const Type& type, const void* list)
    {
        Open('[');
        for (std::size_t index = 0; list && index < type.count(list); ++index) {
            BeginMember();
            Write(type.element(), type.at(list, index));
        }
        Close(']');
    }

    void Open(char bracket)
    {
        text_ += bracket;
        ++depth_;
        isEmpty_ = true;
    }

    void BeginMember()
    {
        if (!std::exchange(isEmpty_, false))
            text_ += ',';
        NewLine();
    }

    void Close(char bracket)
    {
        // The depth drops first, so that the bracket lines up with the line that opened it.
        --depth_;
        if (!std::exchange(isEmpty_, false))
            NewLine();
        text_ += bracket;
    }

    void NewLine() { text_.append(1, '\n').append(depth_ * IndentWidth, ' '); }

    std::string text_;
    std::size_t depth_ = 0;
    // One flag serves all depths: BeginMember() clears it before a nested value opens, and Close()
    // leaves it false for the outer container, which has a member by then.
    bool isEmpty_ = false;
};

}  // namespace

std::string WriteJson(const Type& type, const void* record)
{
    JsonWriter writer;
    writer.Write(type, record);
    return writer.TakeText();
}

}  // namespace Quorvath::Reflect
