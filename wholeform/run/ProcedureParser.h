#pragma once

#include "FormLayout.h"
#include "ProcedureProperty.h"
#include "ProcedureTokens.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The statements of a Form_Resize procedure in the subset that writeProcedure writes, as values.

// An object named in the text: a control by its place in FormLayout::objects, the form, or Screen.
inline constexpr int64_t MeObject = -1;
inline constexpr int64_t ScreenObject = -2;

struct ProcedureExpr {
    enum class Kind { Number, Read, Variable, Negate, Add, Subtract, Multiply, Divide };
    Kind kind = Kind::Number;
    double number = 0;
    int64_t object = 0;
    ProcedureProperty property = ProcedureProperty::Left;
    // The local variable of a Variable.
    size_t variable = 0;
    size_t a = 0, b = 0;
};

// What a statement does; its values are places in the statement's expressions.
struct ProcedureAction {
    enum class Kind { None, ExitSub, SetProperty, SetVariable, Move };
    Kind kind = Kind::None;
    int64_t object = 0;
    ProcedureProperty property = ProcedureProperty::Left;
    size_t variable = 0;
    // SetProperty and SetVariable: values[0]; Move: Left, Top, Width, Height, the first `count` of them.
    std::array<size_t, 4> values{};
    size_t count = 0;
};

struct ProcedureStatement {
    int64_t line = 0;
    // An If: the action runs when any "left < right" holds, else the other one. An If that tests the form's
    // state (minimized) never holds here.
    bool conditional = false;
    std::vector<std::pair<size_t, size_t>> lessThan;
    ProcedureAction then;
    ProcedureAction otherwise;
    // A Dim: the variables it declares, by their places.
    std::vector<size_t> declared;
};

// Reads the text line by line and hands each statement over as soon as it is parsed, its expressions in
// exprs until the next one. Throws Failure with the line: ProcedureFailure::TextError for any text outside
// the subset, ObjectRequired for a name the form does not have, NotSupported for an unknown property.
void parseProcedure(const QString& text, const FormLayout& layout, std::vector<ProcedureExpr>& exprs,
                    const std::function<void(const ProcedureStatement&)>& onStatement);

// Throws the failure of a procedure's text or run on that line.
[[noreturn]] void procedureFailure(int number, int64_t line, const QString& what);
