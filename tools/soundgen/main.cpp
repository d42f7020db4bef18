// soundgen RECIPE.json OUT.wav: renders one sound recipe to a 16-bit mono WAV.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "recipe.h"
#include "synth.h"
#include "wav.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundgen RECIPE.json OUT.wav\n";
        return 2;
    }
    const std::filesystem::path recipePath = argv[1];
    const std::filesystem::path outPath = argv[2];
    try {
        std::ifstream in(recipePath);
        if (!in) throw std::runtime_error("cannot open the recipe");
        // Comments are allowed, so a recipe can say which layer is the breeze and which the bird.
        const auto json = nlohmann::json::parse(in, nullptr, true, true);
        const soundgen::Recipe recipe = soundgen::parseRecipe(json);
        const auto bytes = soundgen::encodeWav(soundgen::render(recipe), soundgen::kSampleRate);

        // Write aside and rename, so an interrupted build never leaves a truncated clip that
        // looks newer than its recipe.
        if (outPath.has_parent_path()) std::filesystem::create_directories(outPath.parent_path());
        const std::filesystem::path partial = outPath.string() + ".partial";
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out) throw std::runtime_error("cannot write " + partial.string());
        }
        std::filesystem::rename(partial, outPath);
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << recipePath.string() << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
