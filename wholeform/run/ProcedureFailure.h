#pragma once

// Failure numbers of a procedure run, as VB would raise them where it has one.
// Where VB has none, the number is one of ours above VB's own.
namespace ProcedureFailure {
inline constexpr int TextError = 1001;       // a line outside the language the writer uses
inline constexpr int OwnerAfterChild = 1002; // an owner resized after an object inside it
inline constexpr int DivisionByZero = 11;    // division by zero
inline constexpr int InvalidValue = 380;     // a negative width or height: invalid property value
inline constexpr int ObjectRequired = 424;   // a name the form does not have
inline constexpr int NotSupported = 438;     // a property the object does not have
} // namespace ProcedureFailure
