#pragma once

// The music procedures; they work on the player of the hidden music form, loading that form
// first when it is not loaded yet. Tunes come from the Geluid folder of the current directory.
namespace Muziek {
// The start-up tune "cooleys.mid", playing.
void StartMuziek();
// Stops the music when the player reports playing (2), starts it when it reports stopped (0);
// any other state leaves it alone.
void MuziekAanUit();
// Stops, takes the tune whose number txtMuziek holds, and plays it.
void KiesMuziek();
} // namespace Muziek
