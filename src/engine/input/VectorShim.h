#pragma once

// Stand-in 2-D/3-D vectors until the scene-object core's math types are merged.
namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const Vector3&) const = default;
};

}  // namespace engine
