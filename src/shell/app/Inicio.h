#pragma once

class QApplication;

// Runs the program: start-up, then the main window's event loop.
int ExecutaPrograma(QApplication& app);
