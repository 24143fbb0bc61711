// The loader's bar covers the game scene's pictures: decoded and handed to the renderer while the
// loader runs, so the game scene's first frame draws only pictures uploaded before it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/RunReset.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/GameScenePreload.h"
#include "app/templates/LoaderScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/RecordingRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "services/compliance/AntiAddictionUIKit.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"

namespace {

using namespace engine;

// Notes which textures were prepared and which the current frame draws.
class PrepareRecorder : public RecordingRenderer {
public:
    std::set<const Texture*> prepared;
    std::set<const Texture*> drawn;
    void Prepare(const std::shared_ptr<const Texture>& texture) override {
        if (texture) prepared.insert(texture.get());
    }
    void BeginFrame(Color clear) override {
        drawn.clear();
        RecordingRenderer::BeginFrame(clear);
    }
    void DrawImage(const std::shared_ptr<const Texture>& texture, const Rect& source, const Quad& dest,
                   Color tint) override {
        if (texture && texture->name != "label") drawn.insert(texture.get());
        RecordingRenderer::DrawImage(texture, source, dest, tint);
    }
};

class LoaderPreloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::RunReset();
        Resources::ResetShared();  // the generated assets beside the test program
        testsupport::FreshHeadlessPlatform();
        AudioBackend::Install(nullptr);
        NxaNative::Compliance::AntiAddictionUIKit::Reset();
        auto r = std::make_unique<PrepareRecorder>();
        renderer = r.get();
        Renderer::Install(std::move(r));
        draw = ScopedHook(FramePhase::Render, [this] { canvas.DrawFrame(*renderer, Color::black()); });
        SettingsStore::Shared().SetInt("agree", 1);
        GameScene::Register();
        templates::LoaderScene::Register();
        // Headless decoders, noting which sounds are decoded.
        Decoders decoders = Decoders::Headless();
        decoders.audio = [headless = decoders.audio, this](const AssetFile& file) {
            decodedSounds.insert(file.path);
            return headless(file);
        };
        Resources::Shared().SetDecoders(std::move(decoders));
        SceneManager::sceneLoaded().Connect([this](Scene& s) {
            if (s.name() == GameScene::kName) {
                preparedBeforeGame = preparedAtFrameEnd;
                soundsBeforeGame = decodedSounds;
            }
        });
        SceneManager::LoadScene(templates::LoaderScene::kName);
    }
    void TearDown() override {
        draw = ScopedHook();
        app::RunReset();
        Renderer::Install(nullptr);
        Platform::Install(nullptr);
        Resources::ResetShared();
    }

    SharedStoreSandbox store;
    PrepareRecorder* renderer = nullptr;
    CanvasRenderer canvas;
    ScopedHook draw;
    FixedStepDriver driver;
    std::set<const Texture*> preparedAtFrameEnd, preparedBeforeGame;
    std::set<std::string> decodedSounds, soundsBeforeGame;
};

TEST_F(LoaderPreloadTest, TheGameScenesFirstFrameDrawsOnlyPicturesPreparedDuringTheLoader) {
    bool inGame = false;
    for (int f = 0; f < 300 && !inGame; ++f) {
        preparedAtFrameEnd = renderer->prepared;
        driver.RunFrames(1);
        inGame = SceneManager::GetActiveScene().name() == GameScene::kName;
    }
    ASSERT_TRUE(inGame);
    // The frame the scene is built in, and the next (its Start calls open the home screen).
    for (int frame = 0; frame < 2; ++frame) {
        if (frame > 0) driver.RunFrames(1);
        ASSERT_FALSE(renderer->drawn.empty()) << "the game scene draws pictures";
        for (const Texture* t : renderer->drawn)
            EXPECT_TRUE(preparedBeforeGame.count(t)) << "\"" << t->name << "\" not prepared during the loader";
    }
    // Every skin and background a level may pick is among them.
    for (const std::string& path : GameScenePreload::Atlases()) {
        const auto atlas = Resources::Shared().LoadSpriteAtlas(path);
        ASSERT_NE(atlas, nullptr) << path;
        EXPECT_TRUE(preparedBeforeGame.count(atlas->GetSprites().front()->texture.get())) << path;
    }
    for (const std::string& path : GameScenePreload::Pictures()) {
        const auto sprite = Resources::Shared().LoadSprite(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_TRUE(preparedBeforeGame.count(sprite->texture.get())) << path;
    }
    // The level's music too: the first level's start no longer reads 3.4 MB in its frame.
    EXPECT_TRUE(soundsBeforeGame.count(GameScenePreload::kMusic)) << "the music is read during the loader";
    EXPECT_GE(GameScenePreload::Atlases().size(), 9u) << "ui, tile and the skins";
    EXPECT_GE(GameScenePreload::Pictures().size(), 5u) << "home and the board backgrounds";
}

}  // namespace
