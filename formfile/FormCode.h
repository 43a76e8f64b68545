#pragma once

#include "FormFileReader.h"

#include <QByteArrayView>

#include <cstdint>
#include <vector>

// One line of a form file: its number (from 1), its bytes without the line end, and where the next line begins.
struct FormFileLine {
    int64_t number = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

// What follows a form's description: the Attribute lines, from the one that holds the item ending the description
// on (VB writes them one after the other), and the code's lines after them.
struct FormCode {
    std::vector<FormFileLine> attributes;
    std::vector<FormFileLine> lines;
    // Where the code begins: the first line after the Attribute lines, the end of the file when there is none.
    qsizetype begin = 0;
};

// Splits the bytes of a form file from the line of its description's end (FormFileReader::descriptionEnd) on.
FormCode readFormCode(QByteArrayView bytes, const FormFilePlace& descriptionEnd);
