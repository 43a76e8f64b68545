#include "MainWindowFit.h"

std::optional<MainWindowFit> FitForOuterSize(float outerWidth, float outerHeight) {
    if (outerWidth < 6645.0f || outerHeight < 6225.0f)
        return std::nullopt;
    MainWindowFit fit;
    fit.cmdPWidth = outerWidth - 210.0f;
    fit.lstFormsWidth = outerWidth - 270.0f;
    fit.cmdFWidth = outerWidth - 210.0f;
    fit.lstObjWidth = outerWidth - 270.0f;
    fit.lstObjHeight = outerHeight - 4365.0f;
    fit.cmdEWidth = outerWidth - 210.0f;
    fit.cmdETop = outerHeight - 885.0f;
    return fit;
}
