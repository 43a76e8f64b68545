#include "VbWords.h"

#include "LowerCase.h"

#include <QSet>

namespace {

QSet<QString> lowerCased(std::initializer_list<const char*> words) {
    QSet<QString> set;
    for (const char* word : words)
        set.insert(QString::fromLatin1(word).toLower());
    return set;
}

} // namespace

bool takenByVb(const QString& name) {
    static const QSet<QString> words = lowerCased(
        {// The keywords of the language.
         "AddressOf", "And", "Any", "As", "Boolean", "ByRef", "Byte", "ByVal", "Call", "Case", "CBool", "CByte", "CCur",
         "CDate", "CDbl", "CDec", "CInt", "CLng", "Close", "Const", "CSng", "CStr", "Currency", "CVar", "CVErr", "Date",
         "Debug", "Decimal", "Declare", "DefBool", "DefByte", "DefCur", "DefDate", "DefDbl", "DefDec", "DefInt",
         "DefLng", "DefObj", "DefSng", "DefStr", "DefVar", "Dim", "Do", "Double", "Each", "Else", "ElseIf", "Empty",
         "End", "EndIf", "Enum", "Eqv", "Erase", "Error", "Event", "Exit", "False", "For", "Friend", "Function", "Get",
         "Global", "GoSub", "GoTo", "If", "Imp", "Implements", "In", "Input", "Integer", "Is", "LBound", "Len", "LenB",
         "Let", "Like", "Line", "Lock", "Long", "Loop", "LSet", "Me", "Mod", "Name", "New", "Next", "Not", "Nothing",
         "Null", "Object", "On", "Open", "Option", "Optional", "Or", "ParamArray", "Preserve", "Print", "Private",
         "Property", "Public", "Put", "RaiseEvent", "ReDim", "Rem", "Resume", "Return", "RSet", "Seek", "Select", "Set",
         "Single", "Spc", "Static", "Step", "Stop", "String", "Sub", "Tab", "Then", "To", "True", "Type", "TypeOf",
         "UBound", "Unlock", "Until", "Variant", "Wend", "While", "Width", "With", "WithEvents", "Write", "Xor",
         // Statements and methods with a syntax of their own inside a form's module.
         "Circle", "PSet", "Scale", "Load", "Unload", "Attribute", "Mid", "MidB",
         // What the procedure itself refers to.
         "Screen", "vbMinimized"});
    return words.contains(lowerCase(name));
}
