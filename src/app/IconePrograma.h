#pragma once

class QIcon;

// The program's own icon: every window of the program, the MDI windows inside the
// main window included, shows it in its frame. Drawn in code, at the sizes window
// frames and task bars ask for, so that the program needs no picture file.
QIcon IconePrograma();
