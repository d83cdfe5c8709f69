#pragma once

// Unloads every loaded form, each once, then ends the program.  Unload events
// may show or unload other forms, or call this again: the program still ends
// exactly once.
void UnloadAllForms();
