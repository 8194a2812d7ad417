#pragma once

class frmMuziek;

// The music procedures; they work on the player of the hidden music form (its load handler runs
// them on itself). Tunes come from the Geluid folder of the current directory.
namespace Muziek {
// The start-up tune "cooleys.mid", playing.
void StartMuziek(frmMuziek &form);
// Stops the music when the player reports playing (2), starts it when it reports stopped (0);
// any other state leaves it alone.
void MuziekAanUit(frmMuziek &form);
// Stops, takes the tune whose number the form holds, and plays it.
void KiesMuziek(frmMuziek &form);
} // namespace Muziek
