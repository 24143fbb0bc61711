/*
 * Supplies the shared look of the window templates: colours, font sizes, sprites and ready-made
 * pieces from a single node up to a whole pop-up frame. Values come from theme.json where it has
 * usable ones and otherwise from the tables below. The larger builders are made of the smaller
 * ones, so a change in Picture or Label reaches buttons and frames too. The parsed theme and the
 * sprite caches are function-local statics shared by all callers.
 */
#include "app/templates/ThemeKit.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPopAnimate.h"
#include "ui/widgets/UIFullBleed.h"

using namespace engine;

namespace templates {
namespace {

// The theme as shipped, used where theme.json cannot be read.
const std::map<std::string, std::string> kColours{
    {"red", "#D7282F"},        {"redDark", "#8E1619"},   {"redLight", "#F45C4C"},  {"gold", "#F6C244"},
    {"goldDark", "#C4841A"},   {"goldLight", "#FFE9A6"}, {"cream", "#FFF6E4"},     {"creamDark", "#EED6AC"},
    {"brown", "#5C2A10"},      {"text", "#5C2A10"},      {"textOnRed", "#FFF6E4"}, {"green", "#3DAE5E"},
    {"blue", "#3B8FDB"},       {"grey", "#B0A398"},      {"greyDark", "#74685E"},  {"white", "#FFFFFF"},
    {"backdrop", "#1A0805B8"},
};
// Also the list of known roles: one that is in neither this table nor the theme gets 30.
const std::map<std::string, int> kSizes{{"title", 56}, {"heading", 42}, {"button", 36}, {"number", 48},
                                        {"body", 30},  {"small", 24},   {"tiny", 20}};

// Read and parsed on the first call, then kept for the rest of the run, so later edits to the file
// have no effect. A file that is missing, unparsable or not an object becomes an empty object, and
// callers then drop to the built-in values without a check of their own.
const nlohmann::json& Theme() {
    static const nlohmann::json theme = [] {
        const auto text = Resources::Shared().LoadText("theme.json");
        auto doc = text ? engine::Json::ParseValue(*text, "theme.json") : std::nullopt;
        return doc && doc->is_object() ? *doc : nlohmann::json::object();
    }();
    return theme;
}

// Dereferences without a check, so pass only objects created with a RectTransform.
RectTransform& RectOf(GameObject* go) { return *go->GetComponent<RectTransform>(); }

}  // namespace

Color ThemeKit::Colour(const std::string& name) {
    std::string hex;
    const auto& theme = Theme();
    // The contains tests must come first, because operator[] with an absent key is undefined on a
    // const json. They also return false when "colors" is not an object. An entry that isn't a
    // string falls through to the built-in table.
    if (theme.contains("colors") && theme["colors"].contains(name) && theme["colors"][name].is_string()) {
        hex = theme["colors"][name].get<std::string>();
    } else if (auto it = kColours.find(name); it != kColours.end()) {
        hex = it->second;
    }
    // A theme entry that is a string but not a valid colour ends up white, not as the built-in
    // colour of that name.
    return Color::FromHex(hex).value_or(Color::white());
}

int ThemeKit::FontSize(const std::string& role) {
    // A text size past this makes label pictures of gigabytes.
    constexpr double kLargest = 400;
    auto it = kSizes.find(role);
    const int fallback = it != kSizes.end() ? it->second : 30;
    const auto& theme = Theme();
    if (!theme.contains("fontSizes") || !theme["fontSizes"].contains(role)) return fallback;
    const auto& value = theme["fontSizes"][role];
    // Fractions are cut off, so 24.7 gives 24, while 0.5 and 401 are refused and take the
    // fallback.
    if (value.is_number() && value.get<double>() >= 1 && value.get<double>() <= kLargest) return value.get<int>();
    // Remembers the roles already warned about, since labels ask for the same few roles over and
    // over.
    static std::set<std::string> reported;
    if (reported.insert(role).second) {
        Log::Warning("theme.json: font size \"{}\" = {} is not a number from 1 to {}; {} is used", role,
                     value.dump().substr(0, 40), kLargest, fallback);
    }
    return fallback;
}

std::shared_ptr<const engine::Sprite> ThemeKit::Sprite(const std::string& name) {
    // Holds the finished sprites, borders included, so repeated requests for a name share one
    // object for as long as the atlas stays the same.
    static std::map<std::string, std::shared_ptr<const engine::Sprite>> cache;
    static std::set<std::string> missing;
    // Sprites of an atlas that was unloaded since would draw a picture nobody prepared.
    static std::weak_ptr<const engine::SpriteAtlas> cacheOf;
    const auto atlas = Resources::Shared().LoadSpriteAtlas("atlas/ui");
    // The atlas is compared on every call, and a different or absent one empties the cache before
    // any lookup. The weak pointer lets this function recognise the atlas without itself keeping
    // it loaded.
    if (!atlas || cacheOf.lock() != atlas) {
        cacheOf = atlas;
        cache.clear();
    }
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto base = atlas ? atlas->GetSprite(name) : nullptr;
    // A failed lookup isn't cached, so the name is tried again next time and works once the atlas
    // has it. Only the warning is limited to one per name.
    if (!base) {
        if (missing.insert(name).second) Log::Warning("Window templates: no sprite \"{}\" in \"atlas/ui\"", name);
        return nullptr;
    }
    std::shared_ptr<const engine::Sprite> result = base;
    // The generator writes the nine-slice borders beside the rectangles. Read once per atlas: the
    // description is large, and a window template asks for dozens of sprites.
    struct Border {
        float left, right, top, bottom;
    };
    static std::weak_ptr<const engine::SpriteAtlas> bordersOf;
    static std::map<std::string, Border> borders;
    // The atlas is recorded before the description is read, so an unreadable description is not
    // tried again for this atlas; its sprites then go without these borders.
    if (bordersOf.lock() != atlas) {
        bordersOf = atlas;
        borders.clear();
        if (const auto text = Resources::Shared().LoadText("atlas/ui.atlas.json")) {
            const auto doc = engine::Json::ParseValue(*text, "atlas/ui.atlas.json").value_or(nlohmann::json());
            if (doc.is_object() && doc.contains("sprites") && doc["sprites"].is_array())
                for (const auto& sprite : doc["sprites"]) {
                    if (!sprite.is_object() || !sprite.contains("border") || !sprite["border"].is_object()) continue;
                    const auto& b = sprite["border"];
                    // The first entry of a name counts.
                    borders.emplace(sprite.value("name", ""), Border{b.value("left", 0.0f), b.value("right", 0.0f),
                                                                     b.value("top", 0.0f), b.value("bottom", 0.0f)});
                }
        }
    }
    if (const auto it = borders.find(name); it != borders.end()) {
        // The atlas hands out a shared const sprite, so the borders go on a copy and the atlas's
        // own object stays as it was.
        auto copy = std::make_shared<engine::Sprite>(*base);
        copy->borderLeft = it->second.left;
        copy->borderRight = it->second.right;
        copy->borderTop = it->second.top;
        copy->borderBottom = it->second.bottom;
        result = copy;
    }
    cache[name] = result;
    return result;
}

GameObject* ThemeKit::Node(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    RectOf(go).SetSizeDelta(size);
    RectOf(go).SetAnchoredPosition(at);
    return go;
}

GameObject* ThemeKit::Stretch(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    // Anchors at opposite corners with a zero size delta make the node exactly as large as its
    // parent, and it follows when the parent is resized.
    RectOf(go).SetAnchors({0, 0}, {1, 1});
    RectOf(go).SetSizeDelta({0, 0});
    return go;
}

GameObject* ThemeKit::Anchored(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    // Equal anchors pin the node to one point, so its size is absolute. Anchor (1, 0) with offset
    // (-74, 100), for instance, means 74 left of the parent's right edge and 100 above its bottom.
    RectOf(go).SetAnchors(anchor, anchor);
    RectOf(go).SetSizeDelta(size);
    RectOf(go).SetAnchoredPosition(at);
    return go;
}

// Adds the Image even when the sprite is missing, so callers can always use the returned
// reference. The default white tint leaves the sprite's colours unchanged.
Image& ThemeKit::Picture(GameObject* go, const std::string& sprite, Color tint) {
    Image& image = go->AddComponent<Image>();
    auto s = Sprite(sprite);
    image.SetSprite(s);
    if (s && s->hasBorder()) image.SetType(Image::Type::Sliced);
    image.SetColor(tint);
    return image;
}

Image& ThemeKit::HomeBackground(GameObject* go) {
    Image& background = go->AddComponent<Image>();
    if (auto texture = Resources::Shared().LoadTexture("bg/home")) {
        // Sprite before "::" finds the engine's type, as functions are ignored in that position.
        // Elsewhere in this class the plain name means the ThemeKit::Sprite function, hence
        // engine::Sprite in its body.
        background.SetSprite(Sprite::Whole(texture, "home"));
    } else {
        background.SetColor(Colour("redDark"));
    }
    return background;
}

Text& ThemeKit::Label(GameObject* go, const std::string& text, const std::string& role, Color colour,
                      TextAnchor align) {
    Text& t = go->AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(FontSize(role));
    t.SetColor(colour);
    t.SetAlignment(align);
    // Text must not take touches, or a label lying over a button would catch the taps meant for
    // it.
    t.SetRaycastTarget(false);
    if (role == "title" || role == "heading" || role == "button") t.SetFontStyle(FontStyle::Bold);
    return t;
}

Button& ThemeKit::TextButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                             const std::string& colour, const std::string& text, std::function<void()> onClick) {
    GameObject* go = Node(name, parent, at, size);
    // The colour word becomes part of the sprite name, "gold" giving "button_gold", so it has to
    // match a sprite in the atlas and not merely a theme colour.
    Picture(go, "button_" + colour);
    Button& button = go->AddComponent<Button>();
    // An empty function is left out, because calling one would throw.
    if (onClick) button.onClick().AddListener(std::move(onClick));
    GameObject* label = Stretch("label", &go->transform());
    RectOf(label).SetAnchoredPosition({0, 4});  // the button's face sits above its rim
    // Gold and grey faces are pale, so they take brown text instead of the cream used on the
    // others.
    const bool light = colour == "gold" || colour == "grey";
    Label(label, text, "button", light ? Colour("brown") : Colour("textOnRed"));
    return button;
}

Button& ThemeKit::IconButton(const std::string& name, Transform* parent, Vector2 at, float diameter,
                             const std::string& colour, const std::string& icon, std::function<void()> onClick) {
    GameObject* go = Node(name, parent, at, {diameter, diameter});
    Picture(go, "button_round_" + colour);
    Button& button = go->AddComponent<Button>();
    if (onClick) button.onClick().AddListener(std::move(onClick));
    // The glyph takes 62% of the diameter, 62 units on a button of 100.
    GameObject* glyph = Node("icon", &go->transform(), {0, 3}, {diameter * 0.62f, diameter * 0.62f});
    Picture(glyph, icon).SetRaycastTarget(false);
    return button;
}

ThemeKit::Popup ThemeKit::PopupFrame(const std::string& name, Transform* parent, Vector2 panelSize,
                                     const std::string& title) {
    GameObject* root = Stretch(name, parent);
    // Created before the panel so that it lies beneath it. It remains a raycast target, which is
    // what stops touches from reaching the screen below.
    Image& backdrop = Backdrop(root);
    GameObject* panel = Node("content", &root->transform(), {0, 0}, panelSize);
    Picture(panel, "panel");
    // Centred 6 below the panel's top edge and 112 high, the ribbon sticks out 50 above the panel.
    // Its width follows the panel: 544 for one of 680.
    GameObject* ribbon = Anchored("ribbon", &panel->transform(), {0.5f, 1}, {0, -6}, {panelSize.x * 0.8f, 112});
    Picture(ribbon, "ribbon").SetRaycastTarget(false);
    GameObject* caption = Stretch("title", &ribbon->transform());
    RectOf(caption).SetAnchoredPosition({0, 8});
    Text& titleText = Label(caption, title, "heading", Colour("textOnRed"));

    UIPopAnimate& pop = WindowPop(root, &backdrop, panel, 0.35f);
    return {root, panel, &pop, &titleText};
}

Image& ThemeKit::Backdrop(GameObject* window) {
    GameObject* dark = Stretch("dark", &window->transform());
    dark->AddComponent<UIFullBleed>();
    return Picture(dark, "white", Colour("backdrop"));
}

UIPopAnimate& ThemeKit::WindowPop(GameObject* root, Image* backdrop, GameObject* content, float speedIn) {
    auto& pop = root->AddComponent<UIPopAnimate>();
    pop.darkImage = backdrop;
    pop.content = content;
    pop.isAutoEndAnimate = false;
    pop.isFadeOutDisable = true;
    // OutBack runs a little past full size before settling; InBack swells slightly before
    // shrinking away.
    pop.easePopIn = Ease::OutBack;
    pop.speedPopIn = speedIn;
    pop.speedPopOut = 0.25f;
    pop.easePopOut = Ease::InBack;
    return pop;
}

}  // namespace templates
