#include "RunProcedure.h"

#include "LayoutRules.h"
#include "ProcedureParser.h"

#include "ObjectProperties.h"

#include "Failure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The geometry while the procedure runs, all in twips; for a line its ends X1, Y1, X2, Y2 in place of the four.
struct Geometry {
    double left, top, width, height, innerWidth, innerHeight;
    bool childAssigned = false;
};

// Where the geometry holds each of the four, in Move's order; a line's ends stand in for them.
constexpr std::array<double Geometry::*, 4> Held{&Geometry::left, &Geometry::top, &Geometry::width, &Geometry::height};

constexpr double Geometry::*held(SizeProperty property) {
    return Held[moveArgumentIndex(property)];
}

// A line's ends from its box.
Geometry lineEnds(const LayoutObject& line, double left, double top, double width, double height) {
    return {line.leftward ? left + width : left,
            line.upward ? top + height : top,
            line.leftward ? left : left + width,
            line.upward ? top : top + height,
            0,
            0};
}

// VB aligns a bar to an edge of the form before the form's Resize event: it takes the growth of the client
// area along the edge, and a bar at the bottom or right moves with that edge.
void alignBars(const FormLayout& layout, std::vector<Geometry>& geometry, double growthX, double growthY) {
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        const LayoutObject& o = layout.objects[i];
        Geometry& g = geometry[i];
        if (stretchesWithForm(o, true)) {
            g.width = std::max(0.0, g.width + growthX);
            g.innerWidth = std::max(0.0, g.innerWidth + growthX);
            if (o.align == 2)
                g.top += growthY;
        } else if (stretchesWithForm(o, false)) {
            g.height = std::max(0.0, g.height + growthY);
            g.innerHeight = std::max(0.0, g.innerHeight + growthY);
            if (o.align == 4)
                g.left += growthX;
        }
    }
}

class Run {
public:
    Run(const FormLayout& layout, const std::vector<ProcedureExpr>& exprs, ClientSize client,
        const std::vector<Placement>& before)
        : m_layout(layout), m_exprs(exprs) {
        m_geometry.reserve(layout.objects.size());
        for (const LayoutObject& o : layout.objects)
            m_geometry.push_back(isVbLine(o)
                                     ? lineEnds(o, o.row.OBJLEFT, o.row.OBJTOP, o.row.OBJWIDTH, o.row.OBJHEIGHT)
                                     : Geometry{double(o.row.OBJLEFT), double(o.row.OBJTOP), double(o.row.OBJWIDTH),
                                                double(o.row.OBJHEIGHT), double(o.innerWidth), double(o.innerHeight)});
        for (const Placement& p : before) {
            if (p.object >= m_geometry.size() || layout.objects[p.object].align != 0)
                continue;
            Geometry& g = m_geometry[p.object];
            if (isVbLine(layout.objects[p.object])) {
                g = lineEnds(layout.objects[p.object], p.left, p.top, p.width, p.height);
                continue;
            }
            g.innerWidth += double(p.width) - g.width;
            g.innerHeight += double(p.height) - g.height;
            g = {double(p.left), double(p.top), double(p.width), double(p.height), g.innerWidth, g.innerHeight};
        }
        Geometry& form = m_geometry.front();
        alignBars(layout, m_geometry, double(client.width) - form.innerWidth, double(client.height) - form.innerHeight);
        form.innerWidth = double(client.width);
        form.innerHeight = double(client.height);
    }

    // False once an Exit Sub ran.
    bool execute(const ProcedureStatement& s) {
        m_line = s.line;
        for (size_t v : s.declared)
            if (v >= m_variables.size())
                m_variables.resize(v + 1, 0.0);
        if (!s.conditional)
            return act(s.then);
        if (s.lessThan.empty())
            return true;
        bool holds = false;
        for (const auto& [a, b] : s.lessThan)
            holds = holds || value(a) < value(b);
        return act(holds ? s.then : s.otherwise);
    }

    const std::vector<Geometry>& geometry() const { return m_geometry; }

private:
    [[noreturn]] void fail(int number, const QString& what) const { procedureFailure(number, m_line, what); }

    double perUnit(ScaleUnit unit) const {
        const int32_t twips = twipsPerUnit(unit);
        if (twips == 0)
            fail(ProcedureFailure::NotSupported,
                 QCoreApplication::translate("fenwold-layout", "twip とピクセル以外の ScaleMode には対応していません"));
        return twips;
    }

    // The units the object's own Left, Top, Width and Height are in: those of its owner's inside.
    double outerUnit(int64_t object) const {
        return perUnit(m_layout.objects[m_layout.objects[size_t(object)].owner].innerUnit);
    }

    void requireProperty(int64_t object, ProcedureProperty property) const {
        const LayoutObject& o = m_layout.objects[size_t(object)];
        const ProcedurePropertyFacts& facts = factsOf(property);
        bool has = false;
        switch (facts.kind) {
        case PropertyKind::Box:
            has = object > 0 && !isVbLine(o) && hasRunTimeProperty(o, facts.size);
            break;
        case PropertyKind::LineEnd:
            has = isVbLine(o);
            break;
        case PropertyKind::Scale:
            has = o.hasScale;
            break;
        case PropertyKind::Screen:
            break;
        }
        if (!has)
            fail(ProcedureFailure::NotSupported,
                 QCoreApplication::translate("fenwold-layout",
                                             "オブジェクトはこのプロパティをサポートしていません: %1 (%2)")
                     .arg(codeName(m_layout, size_t(object)), o.row.OBJTYPE));
    }

    double read(int64_t object, ProcedureProperty property) const {
        const ProcedurePropertyFacts& facts = factsOf(property);
        if (object == ScreenObject) {
            if (facts.kind != PropertyKind::Screen)
                fail(ProcedureFailure::NotSupported,
                     QCoreApplication::translate("fenwold-layout", "Screen のこのプロパティは使えません"));
            return TwipsPerPixel;
        }
        const int64_t o = object == MeObject ? 0 : object;
        // Screen's properties are no other object's: this fails for them.
        requireProperty(o, property);
        const Geometry& g = m_geometry[size_t(o)];
        if (facts.kind == PropertyKind::Scale)
            return (facts.size == SizeProperty::Width ? g.innerWidth : g.innerHeight) /
                   perUnit(m_layout.objects[size_t(o)].innerUnit);
        return g.*held(facts.size) / outerUnit(o);
    }

    double value(size_t index) const {
        const ProcedureExpr& e = m_exprs[index];
        switch (e.kind) {
        case ProcedureExpr::Kind::Number:
            return e.number;
        case ProcedureExpr::Kind::Read:
            return read(e.object, e.property);
        case ProcedureExpr::Kind::Variable:
            return m_variables[e.variable];
        case ProcedureExpr::Kind::Negate:
            return -value(e.a);
        case ProcedureExpr::Kind::Add:
            return value(e.a) + value(e.b);
        case ProcedureExpr::Kind::Subtract:
            return value(e.a) - value(e.b);
        case ProcedureExpr::Kind::Multiply:
            return value(e.a) * value(e.b);
        case ProcedureExpr::Kind::Divide: {
            const double divisor = value(e.b);
            if (divisor == 0)
                fail(ProcedureFailure::DivisionByZero,
                     QCoreApplication::translate("fenwold-layout", "0 で除算しました"));
            return value(e.a) / divisor;
        }
        }
        return 0;
    }

    // A value fit for the property, in the object's own units.
    double checked(int64_t object, ProcedureProperty property, double v) const {
        requireProperty(object, property);
        const QString target = codeName(m_layout, size_t(object));
        if (!std::isfinite(v))
            fail(ProcedureFailure::InvalidValue,
                 QCoreApplication::translate("fenwold-layout", "プロパティの値が不正です: %1").arg(target));
        const bool size = isSize(property);
        if (size && v < 0)
            fail(ProcedureFailure::InvalidValue,
                 QCoreApplication::translate("fenwold-layout", "プロパティの値が不正です: %1 の %2 が負になります (%3)")
                     .arg(target, QString::fromUtf16(factsOf(property).name))
                     .arg(v));
        if (size && m_geometry[size_t(object)].childAssigned)
            fail(
                ProcedureFailure::OwnerAfterChild,
                QCoreApplication::translate("fenwold-layout", "%1 の大きさを、その中のオブジェクトより後に変えています")
                    .arg(target));
        return v;
    }

    void set(int64_t object, ProcedureProperty property, double v) {
        Geometry& g = m_geometry[size_t(object)];
        const double twips = v * outerUnit(object);
        const ProcedurePropertyFacts& facts = factsOf(property);
        if (isAssignable(property)) {
            double& place = g.*held(facts.size);
            // A control's inside grows with it; a line's ends have none.
            if (isSize(property))
                (facts.size == SizeProperty::Width ? g.innerWidth : g.innerHeight) += twips - place;
            place = twips;
        }
        m_geometry[m_layout.objects[size_t(object)].owner].childAssigned = true;
    }

    bool act(const ProcedureAction& a) {
        switch (a.kind) {
        case ProcedureAction::Kind::None:
            return true;
        case ProcedureAction::Kind::ExitSub:
            return false;
        case ProcedureAction::Kind::SetVariable:
            m_variables[a.variable] = value(a.values[0]);
            return true;
        case ProcedureAction::Kind::SetProperty:
            set(a.object, a.property, checked(a.object, a.property, value(a.values[0])));
            return true;
        case ProcedureAction::Kind::Move:
            move(a);
            return true;
        }
        return true;
    }

    // Move takes Left and then, optionally, Top, Width and Height, all read before any is set; only objects
    // with a size have it.
    void move(const ProcedureAction& a) {
        const LayoutObject& o = m_layout.objects[size_t(a.object)];
        if (isVbLine(o) || !hasRunTimeProperty(o, SizeProperty::Width))
            fail(ProcedureFailure::NotSupported,
                 QCoreApplication::translate("fenwold-layout", "%1 (%2) には Move メソッドがありません")
                     .arg(codeName(m_layout, size_t(a.object)), m_layout.objects[size_t(a.object)].row.OBJTYPE));
        std::array<double, 4> values{};
        for (size_t i = 0; i < a.count; ++i)
            values[i] = checked(a.object, procedurePropertyOf(MoveArguments[i]), value(a.values[i]));
        for (size_t i = 0; i < a.count; ++i)
            set(a.object, procedurePropertyOf(MoveArguments[i]), values[i]);
    }

    const FormLayout& m_layout;
    const std::vector<ProcedureExpr>& m_exprs;
    std::vector<Geometry> m_geometry;
    std::vector<double> m_variables;
    int64_t m_line = 0;
};

int64_t rounded(double twips) {
    return std::llround(twips);
}

} // namespace

std::vector<Placement> runProcedure(const QString& text, const FormLayout& layout, ClientSize client) {
    return runProcedure(text, layout, client, {});
}

std::vector<Placement> runProcedure(const QString& text, const FormLayout& layout, ClientSize client,
                                    const std::vector<Placement>& before) {
    std::vector<ProcedureExpr> exprs;
    Run run(layout, exprs, client, before);
    // A failure of the run waits until the rest of the text parsed: a failure of the text wins.
    std::exception_ptr runFailure;
    bool running = true;
    parseProcedure(text, layout, exprs, [&](const ProcedureStatement& s) {
        if (!running)
            return;
        try {
            running = run.execute(s);
        } catch (const Failure&) {
            runFailure = std::current_exception();
            running = false;
        }
    });
    if (runFailure)
        std::rethrow_exception(runFailure);
    const auto sized = std::count_if(layout.objects.begin() + 1, layout.objects.end(),
                                     [](const LayoutObject& o) { return hasRunTimeSize(o); });
    std::vector<Placement> placements;
    placements.reserve(size_t(sized));
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        if (!hasRunTimeSize(layout.objects[i]))
            continue;
        const Geometry& g = run.geometry()[i];
        if (isVbLine(layout.objects[i]))
            placements.push_back({i, rounded(std::min(g.left, g.width)), rounded(std::min(g.top, g.height)),
                                  rounded(std::abs(g.width - g.left)), rounded(std::abs(g.height - g.top))});
        else
            placements.push_back({i, rounded(g.left), rounded(g.top), rounded(g.width), rounded(g.height)});
    }
    return placements;
}

std::vector<Placement> designPlacements(const FormLayout& layout) {
    const LayoutObject& form = layout.objects.front();
    return runProcedure(QStringLiteral("Private Sub %1()\r\nEnd Sub\r\n").arg(resizeProcedureName(layout)), layout,
                        {form.innerWidth, form.innerHeight});
}
