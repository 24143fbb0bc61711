/*
 * Resolves text keys to strings through one hash table per language, filled from two line-based
 * text resources. Instance finds the component and runs init, which parses the word table, then
 * the section file, and ends in setLanguage. That call settles the language, saves it and emits
 * the signals that make listeners query again. getValue reads the current language's table, then
 * the default language's, and ends with the missing-translation text. Signals and the cached
 * instance are class-wide, while tables and language belong to the component.
 */
#include "foundation/i18n/I18N.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"

using namespace engine;

namespace NxaUtils::I18n {
namespace {

// Splits at \n, \r or \r\n and drops empty lines, which is why the parsers can read character 0 of
// a line without a length check. The views point into text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // Runs one step past the end so that a last line without a line break is pushed too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        if (i > start) out.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return out;
}

// Empty fields are kept so that column positions hold, and the result has at least one field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// The two characters backslash and n become a line break.
std::string BreakLines(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A language outside this list gives nullopt, which sends init to _defaultLang.
std::optional<std::string_view> DeviceLanguageCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "EN";
        case SystemLanguage::French: return "FR";
        case SystemLanguage::German: return "DE";
        case SystemLanguage::Japanese: return "JP";
        case SystemLanguage::Korean: return "KO";
        case SystemLanguage::Portuguese: return "PT";
        case SystemLanguage::Russian: return "RU";
        case SystemLanguage::Spanish: return "ES";
        case SystemLanguage::ChineseSimplified: return "ZH";
        case SystemLanguage::ChineseTraditional: return "TW";
        default: return std::nullopt;
    }
}

}  // namespace

I18N* I18N::Instance() {
    if (I18N* live = _instance.get()) return live;
    I18N* found = FindObjectOfType<I18N>(true);
    if (found == nullptr) {
        static bool warned = false;
        if (!warned) Log::Warning("I18N: no I18N component in the scene; texts stay as they are");
        warned = true;
        return nullptr;
    }
    // Must be set before init: init emits OnLanguageChanged, and listeners call Instance again.
    // With the handle still empty they would find the component anew and start a nested init.
    _instance = found;
    found->init();
    return found;
}

void I18N::OnDestroy() {
    // Another I18N being destroyed must not clear the handle to the cached one.
    if (_instance.get() == this) _instance.reset();
}

void I18N::init() {
    // Old entries have to go first, or a second init would stop at the repeated-key check.
    _availableLangs.clear();
    for (Table& t : _langs) t.clear();
    bool ok = true;
    if (const auto words = Resources::Shared().LoadText(_langWordFile)) {
        ok = _parseWordLanguage(*words);
    } else {
        Log::Error("I18N: no word table at \"{}\"", _langWordFile);
    }
    // A malformed word table skips the section file as well; a missing one does not, because ok
    // starts out true.
    if (ok && !_langSectionFile.empty()) {
        if (const auto sections = Resources::Shared().LoadText(_langSectionFile))
            _parseSectionLanguage(*sections);
        else
            Log::Error("I18N: no section file at \"{}\"", _langSectionFile);
    }

    std::optional<std::string> code;
    const SettingsStore& store = SettingsStore::Shared();
    if (_LangSave && store.HasKey(GAME_LANG)) {
        code = store.GetString(GAME_LANG);
    } else {
        const SystemLanguage device = Platform::Current().Language();
        Log::Info("本机语言是:{}", engine::ToString(device));
        if (const auto mapped = DeviceLanguageCode(device)) code = std::string(*mapped);
    }
    // The default is applied only when there is no code or the code does not parse.
    if (!code || !setLanguage(*code)) setLanguage(_defaultLang);
}

// The first line names the languages, and field k of a row belongs to the kth code recognised
// there, so the language columns must directly follow the key column. With EN and FR a row needs
// three fields. Lines not starting with ^ are skipped; after an error the rows already stored
// stay.
bool I18N::_parseWordLanguage(std::string_view text) {
    const auto lines = Lines(text);
    if (lines.empty()) return true;
    for (std::string_view field : Fields(lines[0]))
        if (const auto code = ParseLanguageCode(field)) _availableLangs.push_back(*code);
    const size_t columns = _availableLangs.size();
    for (size_t n = 1; n < lines.size(); ++n) {
        if (lines[n][0] != '^') continue;
        const auto fields = Fields(lines[n]);
        const std::string key(fields[0]);
        if (fields.size() < 1 + columns) {
            Log::Error("I18N: word table line {} has {} fields, {} needed: {}", n + 1, fields.size(), 1 + columns, key);
            return false;
        }
        for (size_t k = 1; k <= columns; ++k) {
            Table& table = TableOf(_availableLangs[k - 1]);
            if (table.count(key)) {
                Log::Error("I18N: word table line {} repeats the key {}", n + 1, key);
                return false;
            }
            // An empty cell is stored as one space, because getValue treats an empty string as
            // missing and would show the default language's text instead.
            table.emplace(key, fields[k].empty() ? std::string(" ") : std::string(fields[k]));
        }
    }
    return true;
}

// A ^ line sets the key for the CODE and text lines below it, up to the next ^ line. Texts
// overwrite entries of the word table under the same key; an empty text, or one before the first
// key, is ignored.
bool I18N::_parseSectionLanguage(std::string_view text) {
    std::string key;
    const auto lines = Lines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (line[0] == '^') {
            key = std::string(line);
            continue;
        }
        const auto fields = Fields(line);
        const auto code = ParseLanguageCode(fields[0]);
        if (fields.size() < 2 || !code) {
            Log::Error("I18N: section file line {} is not CODE<TAB>TEXT: {}", n + 1, line);
            return false;
        }
        if (!key.empty() && !fields[1].empty()) TableOf(*code)[key] = std::string(fields[1]);
    }
    return true;
}

bool I18N::setLanguage(std::string_view langCode) {
    const auto code = ParseLanguageCode(langCode);
    if (!code) {
        Log::Error("I18N: \"{}\" is not a language code", langCode);
        return false;
    }
    setLanguage(*code);
    return true;
}

void I18N::setLanguage(LanguageCode langCode) {
    // With the flag on, the _gameLang set on the component stays, but it is still saved and
    // announced below.
    if (_keepDebugLanguage) {
        Log::Info("Using Game language,{}", ToString(langCode));
    } else if (!ToString(langCode).empty()) {
        _gameLang = langCode;
    } else {
        _gameLang = _defaultLang;
        Log::Error("Language {} not recognized! Using default language.", static_cast<int>(langCode));
    }
    SettingsStore::Shared().SetString(GAME_LANG, ToString(_gameLang));
    // Sent before the font entry is replaced, so customFont() still returns the former entry to
    // these listeners; the new one arrives with OnFontChanged.
    OnLanguageChanged.Emit(_gameLang);
    _currentCustomFont.reset();
    if (_useCustomFonts) {
        const auto it = std::find_if(_langFonts.begin(), _langFonts.end(),
                                     [this](const I18NFonts& f) { return f.lang == _gameLang; });
        if (it != _langFonts.end()) _currentCustomFont = *it;
        // Null tells listeners to return to their own settings. The pointer refers to a member
        // that the next language change resets, so it should not be kept.
        OnFontChanged.Emit(_currentCustomFont ? &*_currentCustomFont : nullptr);
    }
}

std::string I18N::getValue(std::string_view key, const std::vector<std::string>& parameters,
                           std::string_view defText) const {
    const std::string k(key);
    std::string value;
    const Table& own = TableOf(_gameLang);
    if (const auto it = own.find(k); it != own.end()) value = it->second;
    if (value.empty()) {
        if (key.empty()) return "";
        const Table& fallback = TableOf(_defaultLang);
        if (const auto it = fallback.find(k); it != fallback.end() && !it->second.empty())
            value = it->second;
        else
            value = Format(_noTranslationText, {k});
    }
    // Done before the parameters go in, so a backslash and n inside a parameter stay as they are.
    value = BreakLines(value);
    if (!parameters.empty()) return Format(value, parameters);
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    return value;
}

// Works in one pass, so braces inside an inserted parameter are not expanded. With the single
// parameter 3, "{0}/{1}" gives "3/{1}" and a warning, and "{{0}}" gives "{0}". Braces around
// anything but digits are copied unchanged.
std::string I18N::Format(std::string_view format, const std::vector<std::string>& parameters) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = format.find('}', i);
            size_t index = 0;
            bool number = close != std::string_view::npos && close > i + 1;
            for (size_t j = i + 1; number && j < close; ++j) {
                if (format[j] < '0' || format[j] > '9')
                    number = false;
                else
                    index = index * 10 + static_cast<size_t>(format[j] - '0');
            }
            if (number && index < parameters.size()) {
                out += parameters[index];
                i = close;
                continue;
            }
            if (number) Log::Warning("I18N: no parameter {} for \"{}\"", index, format);
        }
        out += c;
    }
    return out;
}

}  // namespace NxaUtils::I18n
