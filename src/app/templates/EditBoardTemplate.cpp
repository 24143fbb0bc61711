/*
 * Assembles the board editor's object tree and wires its controls to UIEditMain and BoardDrawer,
 * which hold the behaviour. Make adds UIEditMain to the root first, then the drawer on a child,
 * and the builder helpers fill in their public references. Button presses travel as short words to
 * OnButtonDown, finished text goes to the OnEdit and OnEndEdit methods, and the chips call the
 * drawer's setters. The callbacks hold a Handle and test it before the call, so a press whose
 * target no longer resolves does nothing.
 */
#include "app/templates/EditBoardTemplate.h"

#include <string>

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "play/UIEditMain.h"
#include "play/editor/BoardDrawer.h"
#include "play/editor/EditFiguresPanel.h"

using namespace engine;

namespace templates {
namespace {

// Positions are from the canvas centre; rows are placed by their distance from the top edge.
constexpr float FromTop(float top) { return 640 - top; }

const Color kBackground{0.15f, 0.09f, 0.07f, 1};
const Color kPanel{0.22f, 0.13f, 0.10f, 1};
const Color kCellRim{0.36f, 0.27f, 0.22f, 1};

// Dereferences the lookup at once, so `go` must already carry a RectTransform. It is called here
// only on nodes made by ThemeKit::Stretch.
RectTransform& RectOf(GameObject* go) { return *go->GetComponent<RectTransform>(); }

Text& LabelAt(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& text,
              const std::string& role, Color colour, TextAnchor align = TextAnchor::MiddleCenter) {
    return ThemeKit::Label(ThemeKit::Node(name, parent, at, size), text, role, colour, align);
}

// The font size is set after ThemeKit::TextButton has built the button. This relies on a child
// called "label" that carries a Text: the lookup is used without a test, so renaming that child in
// ThemeKit would break every button made here.
Button& SmallButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& colour,
                    const std::string& text, int fontSize, std::function<void()> onClick) {
    Button& b = ThemeKit::TextButton(name, parent, at, size, colour, text, std::move(onClick));
    b.transform().Find("label")->gameObject().GetComponent<Text>()->SetFontSize(fontSize);
    return b;
}

// Lays two text areas over one background, one for the typed text and one for the hint. Both get
// the same insets, font size and alignment; change them together, or the text will seem to jump
// when typing starts.
InputField& Field(const std::string& name, Transform* parent, Vector2 at, Vector2 size, int fontSize,
                  const std::string& hint, TextAnchor align = TextAnchor::MiddleLeft) {
    GameObject* go = ThemeKit::Node(name, parent, at, size);
    Image& back = ThemeKit::Picture(go, "panel_inner");
    InputField& field = go->AddComponent<InputField>();
    field.SetTargetGraphic(&back);
    GameObject* textArea = ThemeKit::Stretch("text", &go->transform());
    RectOf(textArea).SetOffsetMin({12, 6});
    RectOf(textArea).SetOffsetMax({-12, -6});
    Text& text = ThemeKit::Label(textArea, "", "body", ThemeKit::Colour("brown"), align);
    text.SetFontSize(fontSize);
    // Text taller than the box is cut off instead of running over the controls below.
    text.SetVerticalOverflow(Text::VerticalOverflow::Truncate);
    GameObject* hintArea = ThemeKit::Stretch("placeholder", &go->transform());
    RectOf(hintArea).SetOffsetMin({12, 6});
    RectOf(hintArea).SetOffsetMax({-12, -6});
    Text& placeholder = ThemeKit::Label(hintArea, hint, "body", ThemeKit::Colour("grey"), align);
    placeholder.SetFontSize(fontSize);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    return field;
}

// A chip that stays lit while chosen; the chips of one group exclude each other.
Toggle& Chip(const std::string& name, Transform* parent, Vector2 at, const std::string& text, ToggleGroup& group,
             bool on, std::function<void()> onChosen) {
    // The size is fixed, and callers place chips 110 or 114 apart, which leaves gaps of 6 or 10.
    GameObject* go = ThemeKit::Node(name, parent, at, {104, 64});
    Image& back = ThemeKit::Picture(go, "button_grey");
    GameObject* lit = ThemeKit::Stretch("on", &go->transform());
    Image& light = ThemeKit::Picture(lit, "button_gold");
    light.SetRaycastTarget(false);
    // Created after the gold layer so that the caption is drawn on top of it in both states.
    GameObject* label = ThemeKit::Stretch("label", &go->transform());
    RectOf(label).SetAnchoredPosition({0, 3});
    ThemeKit::Label(label, text, "small", ThemeKit::Colour("brown")).SetFontSize(26);
    Toggle& toggle = go->AddComponent<Toggle>();
    toggle.SetTargetGraphic(&back);
    toggle.SetGraphic(&light);
    // The starting state is set silently and the listener is added last, so building a chip never
    // calls onChosen.
    toggle.SetIsOnWithoutNotify(on);
    toggle.SetGroup(&group);
    // When the choice moves, the chip that goes dark also reports a change, with isOn false. The
    // test lets only the newly lit chip call onChosen.
    toggle.onValueChanged().AddListener([onChosen = std::move(onChosen)](bool isOn) {
        if (isOn) onChosen();
    });
    return toggle;
}

// Builds the drawing area from top to bottom. The references go to `drawer`, except for the hint
// line, which UIEditMain owns.
void BuildDrawer(GameObject* root, BoardDrawer& drawer, UIEditMain& main) {
    Handle<BoardDrawer> d(&drawer);
    // `press` takes a word and returns the callback for it. Only the pointer is captured, so the
    // word must outlive the button; the string literals used below do.
    auto press = [d](const char* word) {
        return [d, word] {
            if (d) d->OnButtonDown(word);
        };
    };
    Transform* t = &root->transform();

    // FromTop(132) is 640 - 132 = 508, so this line sits 508 above the canvas centre.
    Text& status = LabelAt("status", t, {0, FromTop(132)}, {680, 48}, "", "body", Color::white());
    status.SetFontStyle(FontStyle::Bold);
    drawer.blockInfoText = &status;
    main.drawHint = &LabelAt("hint", t, {0, FromTop(172)}, {680, 32}, UIEditMain::kDrawHint, "small",
                             ThemeKit::Colour("goldLight"));

    GameObject* content = ThemeKit::Node("content", t, {0, FromTop(470)},
                                         {EditBoardTemplate::kGridWidth, EditBoardTemplate::kGridHeight});
    // Clear but hit: presses on the grid and between its cells reach the drawer, not what lies below.
    ThemeKit::Picture(content, "white", Color::clear());
    drawer.boardContent = &content->transform();
    // No cells are made here. The drawer gets the parent and the recipe, and has to create and
    // size the cells itself.
    drawer.cellTemplate = Template("EditCell", &EditBoardTemplate::MakeCell);

    // Size: minus, the typed value, plus.
    struct SizeRow {
        const char* caption;
        const char* field;
        const char* sub;
        const char* add;
        float x;
    };
    // One pass for each dimension, with positions measured from the row's own x. For -175 the
    // caption lands at -305, minus at -235, the field at -145 and plus at -55.
    for (const SizeRow& r : {SizeRow{"宽", "width", "width_sub", "width_add", -175},
                             SizeRow{"高", "height", "height_sub", "height_add", 175}}) {
        const float y = FromTop(790);
        LabelAt(std::string(r.field) + "Caption", t, {r.x - 130, y}, {60, 64}, r.caption, "heading", Color::white());
        SmallButton(r.sub, t, {r.x - 60, y}, {76, 72}, "red", "−", 40, press(r.sub));
        InputField& field = Field(r.field, t, {r.x + 30, y}, {88, 64}, 34, "", TextAnchor::MiddleCenter);
        field.SetContentType(InputField::ContentType::IntegerNumber);
        // Two characters make 99 the largest size that can be typed; any tighter limit is up to
        // the drawer.
        field.SetCharacterLimit(2);
        // Compared as std::string because == between two char pointers would compare addresses.
        // The result is captured by value, since `r` is gone once the loop ends.
        const bool width = std::string(r.field) == "width";
        field.onEndEdit().AddListener([d, width](const std::string& text) {
            if (!d) return;
            if (width) {
                d->OnEditBoardWidth(text);
            } else {
                d->OnEditBoardHeight(text);
            }
        });
        SmallButton(r.add, t, {r.x + 120, y}, {76, 72}, "red", "+", 40, press(r.add));
    }

    // Brushes: what the primary button paints, and the shape.
    const float chipsY = FromTop(866);
    // The zero-sized node exists only to carry the group. Tool 1 and shape 0 are lit at the start
    // without any setter being called, so the drawer's own defaults must agree with `true` here
    // and `i == 0` below.
    auto& tools = ThemeKit::Node("tools", t, {0, 0}, {0, 0})->AddComponent<ToggleGroup>();
    Chip("tool_tile", t, {-288, chipsY}, "画方块", tools, true, [d] {
        if (d) d->SetDrawTool(1);
    });
    Chip("tool_empty", t, {-178, chipsY}, "画空格", tools, false, [d] {
        if (d) d->SetDrawTool(0);
    });
    auto& shapes = ThemeKit::Node("shapes", t, {0, 0}, {0, 0})->AddComponent<ToggleGroup>();
    const char* shapeNames[] = {"单格", "田字", "十字", "全部"};
    for (int i = 0; i < 4; ++i) {
        // `i` is both the place in the row and the value sent to SetDrawShape, so reordering
        // shapeNames changes what each chip selects. The centres are -56, 58, 172 and 286.
        Chip("shape_" + std::to_string(i), t, {-56 + 114.0f * i, chipsY}, shapeNames[i], shapes, i == 0, [d, i] {
            if (d) d->SetDrawShape(i);
        });
    }

    struct Action {
        const char* word;
        const char* text;
        const char* colour;
    };
    const Action actions[] = {
        {"save", "保存", "gold"}, {"copy", "复制", "blue"}, {"paste", "粘贴", "blue"}, {"close", "收起", "grey"}};
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -255, -85, 85 and 255; with buttons 156 wide that leaves 14 between
        // them. The word serves as node name and as command.
        SmallButton(actions[i].word, t, {-255 + 170.0f * i, FromTop(942)}, {156, 72}, actions[i].colour,
                    actions[i].text, 32, press(actions[i].word));
    }
}

void BuildCommandEditor(GameObject* root, UIEditMain& main) {
    Handle<UIEditMain> m(&main);
    Transform* t = &root->transform();
    // This picture still catches presses, so while the panel is open they don't reach the grid
    // underneath.
    ThemeKit::Picture(root, "panel");
    LabelAt("title", t, {0, 380}, {600, 60}, "移动脚本", "heading", ThemeKit::Colour("brown"));
    InputField& field =
        Field("commandField", t, {0, 230}, {620, 200}, 30, "例如 wait,1;left;keep,3", TextAnchor::UpperLeft);
    // One line however long: Return ends the edit; the box wraps what it shows.
    field.onEndEdit().AddListener([m](const std::string& text) {
        if (m) m->OnEndEditCommand(text);
    });
    main.commandField = &field;
    // This is help text only. If the set of script commands changes, it has to be edited by hand
    // to match.
    LabelAt("words", t, {0, -110}, {620, 420},
            "每次消除后走一步，步与步之间用 ; 分开，参数用 , 分开\n"
            "up / down / left / right：滑到一边；带数字时循环移动\n"
            "move,x,y：循环平移　align,x,y：按方向滑到边\n"
            "mirror：上下翻转　flip：左右翻转\n"
            "rotate,90：旋转（仅方形棋盘）\n"
            "vertical / horizontal：上下、左右交替\n"
            "random：随机一个方向\n"
            "wait,N：停 N 步　keep,N：重复上一步\n"
            "restart：从头再来　clear：忘掉上一个方向",
            "small", ThemeKit::Colour("brown"), TextAnchor::UpperLeft)
        .SetLineSpacing(1.25f);
    // Sends the same word as the footer's "command" button, so both arrive at UIEditMain as one
    // request.
    SmallButton("close", t, {0, -380}, {200, 72}, "grey", "收起", 32, [m] {
        if (m) m->OnButtonDown("command");
    });
}

}  // namespace

// The cell is given no size, so whoever creates it must set one; the stretched face then follows.
GameObject* EditBoardTemplate::MakeCell(Transform* parent) {
    GameObject* cell = GameObject::Create<RectTransform>("EditCell", parent);
    // Neither picture of a cell catches presses. They fall through to the clear picture on the
    // grid's content node.
    ThemeKit::Picture(cell, "white", kCellRim).SetRaycastTarget(false);
    GameObject* face = ThemeKit::Stretch("face", &cell->transform());
    // The rim shows between neighbours as grid lines.
    RectOf(face).SetOffsetMin({2, 2});
    RectOf(face).SetOffsetMax({-2, -2});
    ThemeKit::Picture(face, "white").SetRaycastTarget(false);
    return cell;
}

GameObject* EditBoardTemplate::Make(Transform* parent) {
    GameObject* root = ThemeKit::Stretch("UIEditMain", parent);
    ThemeKit::Picture(root, "white", kBackground);
    // Added before the drawer below exists, so the stored values are read before it draws them.
    auto& main = root->AddComponent<UIEditMain>();
    Handle<UIEditMain> m(&main);
    auto press = [m](const char* word) {
        return [m, word] {
            if (m) m->OnButtonDown(word);
        };
    };
    Transform* t = &root->transform();

    // Header and footer hang from the canvas edges, while the FromTop rows are fixed to its
    // centre. They fit together at a height of 1280, and on a taller canvas the gaps between them
    // grow.
    GameObject* header = ThemeKit::Anchored("header", t, {0.5f, 1}, {0, -50}, {720, 100});
    ThemeKit::Picture(header, "white", ThemeKit::Colour("redDark"));
    SmallButton("home", &header->transform(), {-262, 0}, {164, 72}, "grey", "返回", 32, press("home"));
    LabelAt("title", &header->transform(), {40, 0}, {400, 80}, "关卡编辑器", "heading", ThemeKit::Colour("goldLight"));

    GameObject* boardEdit = ThemeKit::Stretch("BoardEdit", t);
    auto& drawer = boardEdit->AddComponent<BoardDrawer>();
    BuildDrawer(boardEdit, drawer, main);
    main.rootBoardEdit = boardEdit;

    // The bot's figures for the board as drawn, beside the title.
    GameObject* figures = ThemeKit::Node("figures", &header->transform(), {262, 0}, {184, 84});
    ThemeKit::Picture(figures, "white", kPanel).SetRaycastTarget(false);
    auto& panel = figures->AddComponent<EditFiguresPanel>();
    panel.secondsText = &LabelAt("seconds", &figures->transform(), {0, 19}, {180, 40}, "", "small", Color::white());
    panel.tightnessText =
        &LabelAt("tightness", &figures->transform(), {0, -19}, {180, 40}, "", "small", ThemeKit::Colour("goldLight"));
    // The panel is given the object that carries the drawer, so boardEdit has to be built before
    // this point.
    panel.drawerRoot = boardEdit;

    GameObject* footer = ThemeKit::Anchored("footer", t, {0.5f, 0}, {0, 140}, {720, 280});
    ThemeKit::Picture(footer, "white", kPanel);
    Transform* f = &footer->transform();
    LabelAt("boardCaption", f, {-310, 80}, {80, 80}, "棋盘", "body", Color::white());
    InputField& board = Field("boardField", f, {40, 80}, {600, 88}, 19, "4x4:1111111111111111", TextAnchor::UpperLeft);
    board.onEndEdit().AddListener([m](const std::string& text) {
        if (m) m->OnEndEditBoard(text);
    });
    main.boardField = &board;

    LabelAt("pairsCaption", f, {-310, -2}, {80, 64}, "对数", "body", Color::white());
    InputField& pairs = Field("pairsField", f, {-205, -2}, {110, 60}, 30, "0", TextAnchor::MiddleCenter);
    pairs.SetContentType(InputField::ContentType::IntegerNumber);
    // Three characters allow at most 999 pairs.
    pairs.SetCharacterLimit(3);
    pairs.onEndEdit().AddListener([m](const std::string& text) {
        if (m) m->OnEndEditPairs(text);
    });
    main.pairsField = &pairs;
    LabelAt("commandCaption", f, {-100, -2}, {80, 64}, "脚本", "body", Color::white());
    Text& preview = LabelAt("commandPreview", f, {135, -2}, {390, 60}, "", "small", ThemeKit::Colour("goldLight"),
                            TextAnchor::MiddleLeft);
    // A long script wraps within 390 x 60 and the rest is cut, so it can't spill over the buttons
    // beneath.
    preview.SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
    preview.SetVerticalOverflow(Text::VerticalOverflow::Truncate);
    main.commandPreview = &preview;

    struct Action {
        const char* word;
        const char* text;
        const char* colour;
    };
    const Action actions[] = {{"board", "画板", "blue"},
                              {"command", "脚本", "blue"},
                              {"copy_all", "复制全部", "gold"},
                              {"paste_all", "粘贴全部", "gold"},
                              {"play", "试玩", "green"}};
    // Centres run from -276 to 276 in steps of 138. Buttons 130 wide leave gaps of 8 and reach 341
    // to either side, inside the footer's 360.
    for (int i = 0; i < 5; ++i) {
        Button& b = SmallButton(actions[i].word, f, {-276 + 138.0f * i, -86}, {130, 76}, actions[i].colour,
                                actions[i].text, 26, press(actions[i].word));
        // Only the play button's object is handed over, so UIEditMain can act on that button apart
        // from the others.
        if (std::string(actions[i].word) == "play") main.buttonTryPlay = &b.gameObject();
    }

    // Over the grid while open.
    GameObject* commandEdit = ThemeKit::Node("CommandEdit", t, {0, FromTop(555)}, {700, 890});
    // Built last among the root's children, because later siblings are drawn over earlier ones.
    // Centred at 85 and 890 tall, it reaches from 530 down to -360, which is where the footer
    // begins on a canvas 1280 high.
    BuildCommandEditor(commandEdit, main);
    main.rootCommandEdit = commandEdit;
    // Hidden only after its field has been wired, so UIEditMain already holds the reference when
    // the panel is first shown.
    commandEdit->SetActive(false);
    return root;
}

}  // namespace templates
