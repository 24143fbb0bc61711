/*
 * Builds font atlases on demand and keeps them in a static list, searched by file name. A font
 * that cannot be read or loaded is replaced by ImGui's default font, so the caller gets a usable
 * atlas either way.
 */
#include "engine/console/imgui/ConsoleFontAtlas.h"

#include <imgui.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The error_code overload reports a bad path as false instead of throwing.
bool Readable(const std::string& file) {
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec) && std::ifstream(file).good();
}

}  // namespace

ImFontAtlas* ConsoleFontAtlas::Shared(const std::string& fontFile) {
    struct Built {
        std::string file;
        ImFontAtlas atlas;
        // ImGui keeps a pointer to the ranges until the atlas is built, so they live beside it.
        ImVector<ImWchar> ranges;
    };
    // Held by pointer so that atlas addresses already handed out stay valid when the vector grows.
    static std::vector<std::unique_ptr<Built>> built;
    // Unreadable names all become the empty key and share one default atlas.
    const std::string file = Readable(fontFile) ? fontFile : std::string();
    for (auto& b : built) {
        if (b->file == file) return &b->atlas;
    }
    auto b = std::make_unique<Built>();
    b->file = file;
    const auto began = std::chrono::steady_clock::now();
    ImFontConfig config;
    config.SizePixels = kPixels;
    config.OversampleH = 1;
    if (file.empty()) {
        if (!fontFile.empty()) Log::Warning("Console: cannot read the font {}; ASCII only", fontFile);
        b->atlas.AddFontDefault(&config);
    } else {
        ImFontGlyphRangesBuilder ranges;
        ranges.AddRanges(b->atlas.GetGlyphRangesChineseSimplifiedCommon());
        // The console's own Chinese lines, whatever the common set leaves out.
        ranges.AddText("成功！获得红包直接获得钱记录清除游戏时长需要配置窗口显示数量");
        ranges.BuildRanges(&b->ranges);
        if (!b->atlas.AddFontFromFileTTF(file.c_str(), kPixels, &config, b->ranges.Data)) {
            Log::Warning("Console: the font {} did not load; ASCII only", file);
            // The entry keeps the file's name, so later calls get this fallback without trying the
            // font again.
            b->atlas.AddFontDefault(&config);
        }
    }
    b->atlas.Build();
    Log::Info("Console font atlas built in {} ms",
              std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count());
    built.push_back(std::move(b));
    return &built.back()->atlas;
}

}  // namespace engine
