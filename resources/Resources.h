#pragma once
// The program's dialog resources: the XRC files of this folder, compiled
// into the program. Call once after wx has started, before the first dialog
// is loaded; later calls do nothing.
void LoadProgramResources();
