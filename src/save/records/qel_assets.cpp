#include "save/records/qel_assets.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Qel_Version, FIELDS(version));

REFLECT_ENUM(Qel_InternEnums::Language, English, ChineseSimplified, ChineseTraditional, French, Spanish);
REFLECT(Qel_InternEnums);
REFLECT_ENUM(Qel_Languages::Language_Type, Core);
REFLECT(Qel_Languages, FIELDS(languageType, languages));

REFLECT(Qel_MenuLoc::SingleLocal, FIELDS(name, local));
REFLECT(Qel_MenuLoc::Texts, FIELDS(name, text));
REFLECT(Qel_MenuLoc::Toggles, FIELDS(name, header, valTrue, valFalse));
REFLECT(Qel_MenuLoc::Prompts, FIELDS(name, header, message, buttons));
REFLECT(Qel_MenuLoc::Sections, FIELDS(name, local, text, texts, buttons, toggles, prompts, singleValues));
REFLECT(Qel_MenuLoc::Window, FIELDS(name, sections));
REFLECT(Qel_MenuLoc::Languages, FIELDS(name, windows));
REFLECT(Qel_MenuLoc::Localization, FIELDS(languages));
REFLECT(Qel_MenuLoc, FIELDS(localization));

REFLECT(Qel_MenusLocData::Dictionary, FIELDS(asset, menuLoc));
REFLECT(Qel_MenusLocData, FIELDS(currentLanguage, dictionary));

}  // namespace Quorvath
