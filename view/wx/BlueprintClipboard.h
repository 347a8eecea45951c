#pragma once
// The drawing's picture to the system clipboard.

class BlueprintPicture;

// Puts `picture` on the clipboard as SVG and as a bitmap. False, and the
// clipboard unchanged, when the bitmap cannot be made or the clipboard
// cannot be opened.
bool CopyBlueprintToClipboard(const BlueprintPicture& picture);
