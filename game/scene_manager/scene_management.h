#pragma once
// The scene router on every scene's "Main Camera": every scene change goes through it. It
// resolves the tutorial redirections, saves and tears down the hub on the way to the main menu,
// checks the stock gate in front of each mini-game and the store, shows the loading cover for two
// seconds, and marks the production controllers with the outcome of the scene being left when the
// map is loaded again. It also carries the main menu's music and sound switches.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/utility/back_key.h"

namespace game {

class MusicManager;
class SoundManager;

class SceneManagement : public engine::Component {
public:
    engine::Ref<MusicManager> music;
    engine::Ref<SoundManager> sound;
    engine::Ref<engine::GameObject> musicBtn;
    engine::Ref<engine::GameObject> soundBtn;
    engine::Ref<engine::RectTransform> innerPanel;

    void awake() override;
    // The Back key takes the scene's own way back (game/utility/back_key.h).
    void update() override { answerBackKey(); }

    void loadScene(const std::string& sceneName);
    void loadTutorialScene();
    void setMusic();
    void setSound();

private:
    engine::Sequence loadSceneWithDelay(std::string sceneName);
    void playClick();
    void tearDownHub();
    void restoreMainMenu();
    void showLoadingCover();
    void saveScrollPosition();
    void runReturnToMapProtocol();
};

}  // namespace game
