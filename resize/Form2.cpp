// Placeholder until the dialog lands.
#include "Form2.h"

class Form2Window {};

Form2::Form2(const Module1& selection, QString databasePath)
    : m_selection(selection), m_databasePath(std::move(databasePath)) {}
Form2::~Form2() = default;
void Form2::Show() {}
