#pragma once

#include <optional>

// The sizes Form1's resize rule gives its controls for an outer window size, all in twips as the
// toolkit's floating values. Nothing when the window is narrower than 6645 or lower than 6225.
struct MainWindowFit {
    float cmdPWidth;
    float lstFormsWidth;
    float cmdFWidth;
    float lstObjWidth;
    float lstObjHeight;
    float cmdEWidth;
    float cmdETop;
};

std::optional<MainWindowFit> FitForOuterSize(float outerWidth, float outerHeight);
