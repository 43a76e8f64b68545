#pragma once

#include <QString>

#include <cstdint>

// What the dialog's load keeps of the object and its owner; twips. Only the load assigns them.
struct DialogVariables {
    QString TargetLabel;
    int32_t OBJHeight1 = 0;
    int32_t OBJLeft1 = 0;
    int32_t OBJTop1 = 0;
    int32_t OBJWidth1 = 0;
    QString OwnerOBJ;
    // The owner's control-array index, NoneMark when it has none; the code writes Owner(index).
    QString OwnerINDEX;
    QString OWNERTYPE;
    int32_t OBJHeight2 = 0;
    int32_t OBJWidth2 = 0;

    friend bool operator==(const DialogVariables&, const DialogVariables&) = default;
};
