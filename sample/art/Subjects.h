#pragma once

#include "art/Output.h"

// Each subject has a file of its own, and is drawn on a thread of its own.
namespace Trunel::Art {

void DrawTitle(const Output& output);
void DrawMenu(const Output& output);
void DrawTown(const Output& output);
void DrawWorld(const Output& output);
void DrawBattle(const Output& output);

} // namespace Trunel::Art
