#pragma once
namespace engine {

// Verbs that touch scene objects by name, as a finger would:
//   tap NAME | press NAME | move NAME | drag NAME to NAME SECONDS
//   path x1 y1 x2 y2 ... SECONDS | circle X Y RADIUS TURNS SECONDS | pinch FACTOR SECONDS
//   expect active OBJECT true|false
// `circle` presses at the top of the circle round (X, Y), goes round it TURNS times (clockwise
// when positive, as a finger turns a wheel) at an even pace, one step a frame, and lets go.
// A name may be a path of child names or indices ("StoreTimer/1"). UI elements are touched at
// the centre of their rectangle, sprites at the centre of their bounds, anything else at its
// position.
void registerPointerScriptVerbs();

}  // namespace engine
