#pragma once

class VbWindow;

// Runs the window's load, shows it modally and returns when the user has closed it. Until then no
// other window of the program takes input.
void ShowModal(VbWindow& window);

// Runs the window's load and shows it (the start-up window).
void ShowWindow(VbWindow& window);
