#pragma once
// The persistent object that carries "Music" and "Sound" across scenes; it also sets the
// application's frame-rate target.
#include "game/utility/singleton.h"

namespace game {

class SoundAndMusic : public Singleton<SoundAndMusic> {
public:
    static constexpr int kTargetFrameRate = 50;

    void start() override;
};

}  // namespace game
