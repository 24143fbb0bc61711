#pragma once
// The World scene's localised pieces: a text mesh and a sprite standing on the table that follow
// the language, and a button in the tray's canvas that steps through 简体中文, English and 繁體中文.
namespace engine {
class Transform;
}

class WorldI18NSample {
public:
    static void Build(engine::Transform* world, engine::Transform* canvas);
};
