#pragma once
// The scene's translation tables: a tab-separated word table and an optional section file for
// long texts, the game language (the saved one, else the device's, else English) and lookups by
// key. Labels, pictures and sounds carrying the I18N components follow every language change.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "foundation/i18n/I18NFonts.h"
#include "foundation/i18n/LanguageCode.h"

namespace NxaUtils::I18n {

class I18N : public engine::Component {
public:
    static constexpr const char* GAME_LANG = "game_language";
    static inline LanguageCode _defaultLang = LanguageCode::EN;
    // Class-wide, like the component they announce.
    static inline engine::Signal<LanguageCode> OnLanguageChanged;
    static inline engine::Signal<const I18NFonts*> OnFontChanged;

    // Set per scene object.
    bool _keepDebugLanguage = false;
    bool _LangSave = true;
    LanguageCode _gameLang = LanguageCode::EN;
    std::string _noTranslationText = "Translation missing for {0}";
    std::string _langWordFile;     // resource path of the word table
    std::string _langSectionFile;  // resource path of the section file, may be empty
    bool _useCustomFonts = false;
    std::vector<I18NFonts> _langFonts;

    // The scene's I18N, its tables built on first use; null (logged once) when the scene has none.
    static I18N* Instance();

    LanguageCode gameLang() const { return _gameLang; }
    bool useCustomFonts() const { return _useCustomFonts; }
    // The current language's font entry when fonts are used, else null.
    const I18NFonts* customFont() const {
        return _useCustomFonts && _currentCustomFont ? &*_currentCustomFont : nullptr;
    }
    const std::vector<LanguageCode>& availableLangs() const { return _availableLangs; }

    // False (logged) for a name that is not a language code.
    bool setLanguage(std::string_view langCode);
    void setLanguage(LanguageCode langCode);

    std::string getValue(std::string_view key) const { return getValue(key, {}, ""); }
    // With parameters the text is a format string ({0}, {1}, ...); without, double quotes go.
    std::string getValue(std::string_view key, const std::vector<std::string>& parameters,
                         std::string_view defText) const;

    // Builds the tables from the two resources and chooses the language.
    void init();
    // Parse into the tables; false (logged) when a line stops the loading.
    bool _parseWordLanguage(std::string_view text);
    bool _parseSectionLanguage(std::string_view text);

    // {0}, {1}... replaced by the parameters; "{{" and "}}" are braces.
    static std::string Format(std::string_view format, const std::vector<std::string>& parameters);

protected:
    void OnDestroy() override;

private:
    using Table = std::unordered_map<std::string, std::string>;
    const Table& TableOf(LanguageCode code) const { return _langs[static_cast<size_t>(code)]; }
    Table& TableOf(LanguageCode code) { return _langs[static_cast<size_t>(code)]; }

    static inline engine::Handle<I18N> _instance;

    std::array<Table, kLanguageCount> _langs;
    std::vector<LanguageCode> _availableLangs;
    std::optional<I18NFonts> _currentCustomFont;
};

}  // namespace NxaUtils::I18n
