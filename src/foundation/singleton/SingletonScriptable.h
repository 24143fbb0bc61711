#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/store/Json.h"
#include "foundation/singleton/TypeName.h"

namespace NxaUtils {

// A configuration asset read once from the JSON text resource "config/<TypeName>", preferring
// "config/<TypeName>_Android"; a blank T when neither exists. Changes made at run time are not
// written back.
template <engine::JsonRecord T>
class SingletonScriptable {
public:
    static T& Instance() {
        if (!m_instance) m_instance = std::make_unique<T>(LoadAsset());
        return *m_instance;
    }
    static std::string GetPath() { return "config/" + TypeName<T>(); }
    static void Load() {}
    static void Destroy() { m_instance.reset(); }

private:
    static T LoadAsset() {
        const std::string path = GetPath();
        if (!path.empty()) {
            // An asset that does not parse is logged and passed over like a missing one.
            for (const std::string& candidate : {path + "_Android", path}) {
                auto text = engine::Resources::Shared().LoadText(candidate);
                if (!text) continue;
                if (auto asset = engine::Json::FromJson<T>(*text, candidate)) return std::move(*asset);
            }
        }
        return T{};
    }

    static inline std::unique_ptr<T> m_instance;
};

}  // namespace NxaUtils
