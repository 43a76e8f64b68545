#include "ProcedureParser.h"

#include "CodeNameIndex.h"
#include "LayoutRules.h"
#include "ProcedureFailure.h"

#include "Failure.h"
#include "ObjectLabel.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace {

std::optional<ProcedureProperty> propertyNamed(const QString& name) {
    static const QHash<QString, ProcedureProperty> names = [] {
        QHash<QString, ProcedureProperty> byName;
        for (const ProcedurePropertyFacts& facts : ProcedureProperties)
            byName.insert(QString::fromUtf16(facts.name), facts.property);
        return byName;
    }();
    const auto found = names.constFind(name);
    return found == names.constEnd() ? std::nullopt : std::optional<ProcedureProperty>(*found);
}

class Parser {
public:
    Parser(const FormLayout& layout, std::vector<ProcedureExpr>& exprs) : m_exprs(exprs), m_objects(layout) {}

    ProcedureStatement statement(std::vector<ProcedureToken> tokens, int64_t line) {
        m_tokens = std::move(tokens);
        m_next = 0;
        m_line = line;
        ProcedureStatement s;
        s.line = line;
        if (accept(u"Dim")) {
            do
                s.declared.push_back(declare());
            while (accept(u","));
        } else if (accept(u"If")) {
            s.conditional = true;
            if (isMinimizedTest()) {
                m_next = m_tokens.size();
                return s;
            }
            do {
                const size_t left = expression();
                expect(u"<");
                s.lessThan.emplace_back(left, expression());
            } while (accept(u"Or"));
            expect(u"Then");
            s.then = action();
            if (s.then.kind != ProcedureAction::Kind::ExitSub && accept(u"Else"))
                s.otherwise = action();
        } else {
            s.then = action();
            if (s.then.kind == ProcedureAction::Kind::ExitSub)
                textError(QCoreApplication::translate("fenwold-layout", "Exit Sub は If の中にだけ書けます"));
        }
        if (m_next != m_tokens.size())
            textError(QCoreApplication::translate("fenwold-layout", "文の終わりに余分な \"%1\" があります")
                          .arg(m_tokens[m_next].text));
        return s;
    }

private:
    [[noreturn]] void textError(const QString& what) const {
        procedureFailure(ProcedureFailure::TextError, m_line, what);
    }

    bool peek(QStringView text, size_t ahead = 0) const {
        return m_next + ahead < m_tokens.size() && m_tokens[m_next + ahead].text == text;
    }
    bool accept(QStringView text) {
        if (!peek(text))
            return false;
        ++m_next;
        return true;
    }
    void expect(QStringView text) {
        if (!accept(text))
            textError(QCoreApplication::translate("fenwold-layout", "\"%1\" がありません").arg(text.toString()));
    }
    const ProcedureToken& take(ProcedureToken::Kind kind, const QString& what) {
        if (m_next >= m_tokens.size() || m_tokens[m_next].kind != kind)
            textError(QCoreApplication::translate("fenwold-layout", "%1 がありません").arg(what));
        return m_tokens[m_next++];
    }

    // The one test of the form's state that the procedure holds: never true in a run.
    bool isMinimizedTest() const {
        static const QStringList words{"Me", ".", "WindowState", "=", "vbMinimized", "Then", "Exit", "Sub"};
        if (m_tokens.size() != size_t(words.size()) + 1)
            return false;
        for (qsizetype i = 0; i < words.size(); ++i)
            if (!peek(words[i], size_t(i)))
                return false;
        return true;
    }

    // "name As Single": VB names ignore letter case.
    size_t declare() {
        const QString name =
            take(ProcedureToken::Kind::Name, QCoreApplication::translate("fenwold-layout", "変数名")).text;
        expect(u"As");
        expect(u"Single");
        const QString key = labelKey(name);
        if (m_variables.contains(key) || m_objects.find(name) >= 0 || propertyNamed(name) || name == u"Me" ||
            name == u"Screen")
            textError(QCoreApplication::translate("fenwold-layout", "%1 は既に使われている名前です").arg(name));
        const size_t place = size_t(m_variables.size());
        m_variables.insert(key, place);
        return place;
    }

    // A name not followed by "." or "(" is a local variable.
    bool atVariable() const {
        return m_next < m_tokens.size() && m_tokens[m_next].kind == ProcedureToken::Kind::Name && !peek(u".", 1) &&
               !peek(u"(", 1);
    }
    size_t variable() {
        const QString name =
            take(ProcedureToken::Kind::Name, QCoreApplication::translate("fenwold-layout", "変数名")).text;
        const auto found = m_variables.constFind(labelKey(name));
        if (found == m_variables.constEnd())
            textError(QCoreApplication::translate("fenwold-layout", "変数 %1 が宣言されていません").arg(name));
        return *found;
    }

    int64_t object() {
        const QString name =
            take(ProcedureToken::Kind::Name, QCoreApplication::translate("fenwold-layout", "オブジェクト名")).text;
        if (name == u"Me")
            return MeObject;
        if (name == u"Screen")
            return ScreenObject;
        QString label = name;
        if (accept(u"(")) {
            label +=
                u'(' +
                take(ProcedureToken::Kind::Number, QCoreApplication::translate("fenwold-layout", "インデックス")).text +
                u')';
            expect(u")");
        }
        const int64_t found = m_objects.find(label);
        if (found < 0)
            procedureFailure(
                ProcedureFailure::ObjectRequired, m_line,
                QCoreApplication::translate("fenwold-layout", "オブジェクトが必要です: フォームに %1 がありません")
                    .arg(label));
        return found;
    }

    std::pair<int64_t, std::optional<ProcedureProperty>> member() {
        const int64_t o = object();
        expect(u".");
        const QString name =
            take(ProcedureToken::Kind::Name, QCoreApplication::translate("fenwold-layout", "プロパティ名")).text;
        if (name == u"Move")
            return {o, std::nullopt};
        const std::optional<ProcedureProperty> property = propertyNamed(name);
        if (!property)
            procedureFailure(
                ProcedureFailure::NotSupported, m_line,
                QCoreApplication::translate("fenwold-layout", "オブジェクトはこのプロパティをサポートしていません: %1")
                    .arg(name));
        return {o, property};
    }

    ProcedureAction action() {
        ProcedureAction a;
        if (accept(u"Exit")) {
            expect(u"Sub");
            a.kind = ProcedureAction::Kind::ExitSub;
            return a;
        }
        if (atVariable()) {
            a.kind = ProcedureAction::Kind::SetVariable;
            a.variable = variable();
            expect(u"=");
            a.values[0] = expression();
            a.count = 1;
            return a;
        }
        const auto [o, property] = member();
        if (o < 0 || (property && !isAssignable(*property)))
            textError(QCoreApplication::translate(
                "fenwold-layout",
                "代入できるのはコントロールの Left Top Width Height、線の X1 Y1 X2 Y2 と変数だけです"));
        a.object = o;
        if (!property) {
            a.kind = ProcedureAction::Kind::Move;
            do {
                if (a.count == a.values.size())
                    textError(QCoreApplication::translate("fenwold-layout", "Move の引数が多すぎます"));
                a.values[a.count++] = expression();
            } while (accept(u","));
            return a;
        }
        a.kind = ProcedureAction::Kind::SetProperty;
        a.property = *property;
        expect(u"=");
        a.values[0] = expression();
        a.count = 1;
        return a;
    }

    size_t add(ProcedureExpr e) {
        m_exprs.push_back(e);
        return m_exprs.size() - 1;
    }
    size_t binary(ProcedureExpr::Kind kind, size_t a, size_t b) {
        ProcedureExpr e;
        e.kind = kind;
        e.a = a;
        e.b = b;
        return add(e);
    }

    size_t expression() {
        size_t left = term();
        for (;;) {
            if (accept(u"+"))
                left = binary(ProcedureExpr::Kind::Add, left, term());
            else if (accept(u"-"))
                left = binary(ProcedureExpr::Kind::Subtract, left, term());
            else
                return left;
        }
    }
    size_t term() {
        size_t left = unary();
        for (;;) {
            if (accept(u"*"))
                left = binary(ProcedureExpr::Kind::Multiply, left, unary());
            else if (accept(u"/"))
                left = binary(ProcedureExpr::Kind::Divide, left, unary());
            else
                return left;
        }
    }
    size_t unary() {
        if (accept(u"-")) {
            ProcedureExpr e;
            e.kind = ProcedureExpr::Kind::Negate;
            e.a = unary();
            return add(e);
        }
        return primary();
    }
    size_t primary() {
        if (accept(u"(")) {
            const size_t inner = expression();
            expect(u")");
            return inner;
        }
        ProcedureExpr e;
        if (m_next < m_tokens.size() && m_tokens[m_next].kind == ProcedureToken::Kind::Number) {
            bool ok = false;
            e.number = m_tokens[m_next++].text.toDouble(&ok);
            // VB takes a literal beyond a Long as a Double; the writer's never reach 2^53.
            if (!ok || e.number > 9007199254740992.0)
                textError(QCoreApplication::translate("fenwold-layout", "数値が大きすぎます"));
            return add(e);
        }
        if (atVariable()) {
            e.kind = ProcedureExpr::Kind::Variable;
            e.variable = variable();
            return add(e);
        }
        const auto [o, property] = member();
        if (!property)
            textError(QCoreApplication::translate("fenwold-layout", "Move は式の中に書けません"));
        e.kind = ProcedureExpr::Kind::Read;
        e.object = o;
        e.property = *property;
        return add(e);
    }

    std::vector<ProcedureExpr>& m_exprs;
    CodeNameIndex m_objects;
    QHash<QString, size_t> m_variables;
    std::vector<ProcedureToken> m_tokens;
    size_t m_next = 0;
    int64_t m_line = 0;
};

} // namespace

void procedureFailure(int number, int64_t line, const QString& what) {
    throw Failure(number, QCoreApplication::translate("fenwold-layout", "%1 行目: %2").arg(line).arg(what));
}

void parseProcedure(const QString& text, const FormLayout& layout, std::vector<ProcedureExpr>& exprs,
                    const std::function<void(const ProcedureStatement&)>& onStatement) {
    Parser parser(layout, exprs);
    const QString opening = QStringLiteral("Private Sub %1()").arg(resizeProcedureName(layout));
    enum class Where { Before, Inside, After } where = Where::Before;
    // Views of the text, not a copy of each line: a form of many objects gives a long procedure.
    int64_t number = 0;
    for (const QStringView raw : QStringTokenizer(text, u"\r\n")) {
        ++number;
        const QStringView line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (raw.contains(u'\n') || raw.contains(u'\r'))
            procedureFailure(ProcedureFailure::TextError, number,
                             QCoreApplication::translate("fenwold-layout", "行の区切りが CR LF ではありません"));
        if (where != Where::Inside) {
            if (where == Where::Before && line == opening) {
                where = Where::Inside;
                continue;
            }
            procedureFailure(ProcedureFailure::TextError, number,
                             where == Where::Before
                                 ? QCoreApplication::translate("fenwold-layout", "%1 で始まっていません").arg(opening)
                                 : QCoreApplication::translate("fenwold-layout", "End Sub の後に行があります"));
        }
        if (line.startsWith(u'\''))
            continue;
        if (line == u"End Sub") {
            where = Where::After;
            continue;
        }
        bool ok = false;
        std::vector<ProcedureToken> tokens = tokenizeLine(line, ok);
        if (!ok)
            procedureFailure(ProcedureFailure::TextError, number,
                             QCoreApplication::translate("fenwold-layout", "使えない文字があります"));
        exprs.clear();
        onStatement(parser.statement(std::move(tokens), number));
    }
    if (where != Where::After)
        procedureFailure(ProcedureFailure::TextError, number,
                         QCoreApplication::translate("fenwold-layout", "End Sub がありません"));
}
