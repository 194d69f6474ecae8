#pragma once

#include <string>
#include <vector>

#include "platform/scene/asset.h"

namespace Quorvath {

/// The version that a new save file is stamped with.
class Qel_Version : public Asset {
public:
    std::string version;
};

/// The languages that menu texts know of.
class Qel_InternEnums : public Asset {
public:
    enum class Language { English, ChineseSimplified, ChineseTraditional, French, Spanish };
};

/// The languages that menu texts are written in. Like the two assets below, it is for authoring: the game reads none.
class Qel_Languages : public Asset {
public:
    enum class Language_Type { Core };

    Language_Type languageType = Language_Type::Core;
    std::vector<std::string> languages;
};

/// One menu's texts in every language.
class Qel_MenuLoc : public Asset {
public:
    struct SingleLocal {
        std::string name;
        std::string local;
    };

    struct Texts {
        std::string name;
        std::string text;
    };

    struct Toggles {
        std::string name;
        std::string header;
        std::string valTrue;
        std::string valFalse;
    };

    struct Prompts {
        std::string name;
        std::string header;
        std::string message;
        std::vector<SingleLocal> buttons;
    };

    struct Sections {
        std::string name;
        std::string local;
        std::string text;
        std::vector<Texts> texts;
        std::vector<SingleLocal> buttons;
        std::vector<Toggles> toggles;
        std::vector<Prompts> prompts;
        std::vector<SingleLocal> singleValues;
    };

    struct Window {
        std::string name;
        std::vector<Sections> sections;
    };

    struct Languages {
        std::string name;
        std::vector<Window> windows;
    };

    struct Localization {
        std::vector<Languages> languages;
    };

    Localization localization;
};

/// The chosen language, and the texts of every menu.
class Qel_MenusLocData : public Asset {
public:
    struct Dictionary {
        std::string asset;
        Ref<Qel_MenuLoc> menuLoc;
    };

    Qel_InternEnums::Language currentLanguage = Qel_InternEnums::Language::English;
    std::vector<Dictionary> dictionary;
};

}  // namespace Quorvath
