#pragma once
// Renders a recipe to samples in [-1, 1] at kSampleRate.
#include <vector>

#include "recipe.h"

namespace soundgen {

// Envelope level at time t (seconds from the note's start) of a note held for `held` seconds.
double envelopeLevel(const Envelope& envelope, double held, double t);

// Mixes every event, wraps loop tails onto the start, and scales so the loudest sample is
// recipe.peak. A silent recipe stays silent.
std::vector<float> render(const Recipe& recipe);

}  // namespace soundgen
