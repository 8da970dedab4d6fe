#pragma once

// Installs QDesktopServices as the opener of documents, pages and help
// (see platform/Desktop.h). The start-up calls it once.
void InstalaAbridorQt();
