#pragma once
// The scene "Gallery": every reusable widget live on swipeable pages, each with its name, and a
// language switch that changes every localised text, font and picture at once. For maintainers:
// any widget can be seen without playing up to it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/i18n/LanguageCode.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine
class UIPageView;

namespace app {

class GalleryScene : public engine::Component {
public:
    static constexpr const char* kName = "Gallery";
    static constexpr int kPages = 6;
    // The page shown first (--gallery-page).
    static inline int startPage = 0;

    static void Register();
    static void Build(engine::Scene& scene);

    UIPageView* pages() const;
    void SetLanguage(NxaUtils::I18n::LanguageCode code);

protected:
    void Start() override;

private:
    void ShowLanguage();
    void ShowCoveredEdges();
    void ShowNear(int page);

    engine::Handle<UIPageView> pages_;
    engine::Handle<engine::GameObject> languages_;
};

}  // namespace app
