#!/usr/bin/env python3
"""How far `fenwold-cli plan` agrees with the Form_Resize procedures that developers wrote by hand.

    scripts/plan-agreement.py [FOLDER] [BUILD_DIR] [--list]     (FOLDER: ../shared/corpus, BUILD_DIR: build)

Each hand-written procedure is read symbolically: every Left, Top, Width, Height (X1, X2, Y1, Y2 of a line)
it assigns becomes a linear function of the form's growth across (W) and down (H). An axis the developer
anchors is one whose position or size changes with the owner; its word is `right` (`bottom`) when the
position takes the owner's whole growth and the size none, `width` (`height`) the other way round, and a
share otherwise (the parts of the growth that move and widen it), which the plan's share words (`left/2
width/2`) match within two hundredths. Two figures: the matching words over the axes they anchor, and over
the words of our plan on the same forms. A dev tool, not run by CI.
"""

import os
import re
import subprocess
import sys

AXES = {"h": ("right", "width"), "v": ("bottom", "height")}
POSITION = {"left": "h", "top": "v", "x1": "h", "y1": "v"}
SIZE = {"width": "h", "height": "v", "scalewidth": "h", "scaleheight": "v"}
LINE_FAR = {"x2": "h", "y2": "v"}


def decode(raw):
    for codec in ("cp932", "cp1252", "latin-1"):
        try:
            return raw.decode(codec)
        except UnicodeDecodeError:
            pass
    return raw.decode("latin-1")


# ---- the form's objects ------------------------------------------------------------------------------------


def read_objects(text):
    """Name (lower case, without index) -> list of (label, owner label, type); the form's name; and the Align of
    the form's bars (label lower case -> 1 top, 2 bottom, 3 left, 4 right)."""
    objects, stack, form = {}, [], None
    index_of, aligned = {}, {}
    for line in text.splitlines():
        s = line.strip()
        if s.startswith("Attribute VB_Name"):
            break
        m = re.match(r"Begin\s+(\S+)\s+(\S+)", s)
        if m and not s.startswith("BeginProperty"):
            stack.append([m.group(1), m.group(2), None, 0])
            continue
        m = re.match(r"Align\s*=\s*(\d+)", s)
        if m and stack:
            stack[-1][3] = int(m.group(1))
            continue
        m = re.match(r"Index\s*=\s*(\d+)", s)
        if m and stack:
            stack[-1][2] = m.group(1)
            continue
        if s == "End" and stack:
            kind, name, index, align = stack.pop()
            label = name if index is None else "%s(%s)" % (name, index)
            if not stack:
                form = name
                continue
            owner = stack[-1]
            owner_label = None
            if len(stack) > 1:
                owner_label = owner[1] if owner[2] is None else "%s(%s)" % (owner[1], owner[2])
            objects.setdefault(name.lower(), []).append((label, owner_label, kind))
            index_of[label.lower()] = (label, owner_label, kind)
            if align and len(stack) == 1:
                aligned[label.lower()] = align
    return objects, index_of, form, aligned


# ---- the procedure's text ----------------------------------------------------------------------------------


def strip_comment(line):
    out, quoted = [], False
    for ch in line:
        if ch == '"':
            quoted = not quoted
        if ch == "'" and not quoted:
            break
        out.append(ch)
    return "".join(out)


def split_colons(line):
    parts, cur, quoted = [], [], False
    for ch in line:
        if ch == '"':
            quoted = not quoted
        if ch == ":" and not quoted:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(ch)
    parts.append("".join(cur))
    return parts


def logical_lines(body):
    joined, lines = "", []
    for raw in body.splitlines():
        line = strip_comment(raw).rstrip()
        if line.endswith(" _"):
            joined += line[:-1] + " "
            continue
        joined += line
        lines.append(joined)
        joined = ""
    lines.append(joined)
    out = []
    for line in lines:
        line = re.sub(r"^\s*\d+\s*:?", "", line)  # a line number
        if re.match(r"^\s*[A-Za-z_]\w*:\s*$", line):  # a label
            continue
        m = re.match(r"^\s*If\s+(.*?)\s+Then\s+(.+)$", line, re.I)
        if m:
            # One-line If: what it does when its test holds; the Else part too, as either may run.
            rest = re.split(r"\s+Else\s+", m.group(2), flags=re.I)
            for part in rest:
                out.extend(s.strip() for s in split_colons(part))
            continue
        out.extend(s.strip() for s in split_colons(line))
    return [s for s in out if s]


def procedures(text):
    subs = {}
    for m in re.finditer(r"^[ \t]*(?:Private |Public |Friend )?(?:Sub|Function)\s+(\w+)\s*\(([^)]*)\)(.*?)^[ \t]*End (?:Sub|Function)",
                         text, re.M | re.S | re.I):
        subs[m.group(1).lower()] = m.group(3)
    return subs


# ---- linear values -----------------------------------------------------------------------------------------
# A value is a dict {"W": a, "H": b, "c": constant} or None when not linear in the growth.


def const(c):
    return {"W": 0.0, "H": 0.0, "c": float(c)}


def add(a, b, sign=1.0):
    if a is None or b is None:
        return None
    return {k: a[k] + sign * b[k] for k in a}


def mul(a, b):
    if a is None or b is None:
        return None
    if a["W"] == 0 and a["H"] == 0:
        return {k: b[k] * a["c"] for k in b}
    if b["W"] == 0 and b["H"] == 0:
        return {k: a[k] * b["c"] for k in a}
    return None


def div(a, b):
    if a is None or b is None or b["W"] != 0 or b["H"] != 0 or b["c"] == 0:
        return None
    return {k: a[k] / b["c"] for k in a}


TOKEN = re.compile(r"\s*(?:(\d+(?:\.\d*)?|\.\d+)[#!&@]?|(\.?[A-Za-z_][\w]*(?:\s*\([^()]*\))?(?:\.[A-Za-z_]\w*(?:\s*\([^()]*\))?)*)|(<>|<=|>=|[-+*/\\()=<>,&^]))")


class Evaluator:
    def __init__(self, objects, index_of, form, subs, aligned=None):
        self.objects, self.index_of, self.form, self.subs = objects, index_of, form.lower() if form else "", subs
        self.aligned = aligned or {}
        self.values = {}  # (label lower, property) -> value
        self.variables = {}
        self.withs = []
        self.loops = set()
        self.depth = 0
        self.branches = []

    # A reference: the objects it names and the property, or a form size.
    def labels(self, name):
        """The object labels a written name (with or without an index) stands for."""
        m = re.match(r"^(\w+)\s*(?:\((.*)\))?$", name.strip())
        if not m:
            return []
        base, index = m.group(1).lower(), m.group(2)
        if base not in self.objects:
            return []
        entries = self.objects[base]
        if index is not None and re.match(r"^\d+$", index.strip()):
            return [e[0] for e in entries if e[0].lower() == "%s(%s)" % (base, index.strip())]
        return [e[0] for e in entries]

    def reference(self, text):
        parts = [p.strip() for p in re.split(r"\.(?![^(]*\))", text)]
        if parts and parts[0] == "":
            parts = ([self.withs[-1]] if self.withs else ["me"]) + parts[1:]
        if parts[0].lower() in ("me", self.form) and len(parts) > 1:
            parts = parts[1:]
            if len(parts) == 1:
                return ("form", parts[0].lower())
        if len(parts) == 1:
            return ("name", parts[0])
        if len(parts) == 2:
            return ("object", parts[0], parts[1].lower())
        return None

    def read(self, text):
        ref = self.reference(text)
        if ref is None:
            return None
        if ref[0] == "form" or (ref[0] == "name" and ref[1].lower() in ("scalewidth", "scaleheight", "width", "height")):
            prop = ref[1].lower()
            if prop in ("scalewidth", "width"):
                return {"W": 1.0, "H": 0.0, "c": 0.0}
            if prop in ("scaleheight", "height"):
                return {"W": 0.0, "H": 1.0, "c": 0.0}
            return const(0)
        if ref[0] == "name":
            name = ref[1].lower()
            if name in self.variables:
                return self.variables[name]
            return const(0)
        base, prop = ref[1], ref[2]
        if base.lower() == "screen":
            return const(15)
        labels = self.labels(base)
        if not labels:
            return const(0)
        if prop in ("scalewidth", "scaleheight"):
            prop = prop[5:]
        value = self.values.get((labels[0].lower(), prop))
        # VB keeps a bar it aligns as long as the form along its edge.
        align = self.aligned.get(labels[0].lower(), 0)
        if value is None and ((align in (1, 2) and prop == "width") or (align in (3, 4) and prop == "height")):
            return {"W": 1.0, "H": 0.0, "c": 0.0} if prop == "width" else {"W": 0.0, "H": 1.0, "c": 0.0}
        return value if value is not None else const(0)

    def expression(self, text):
        tokens = []
        pos = 0
        while pos < len(text):
            m = TOKEN.match(text, pos)
            if not m or m.end() == pos:
                if text[pos:].strip() == "":
                    break
                return None
            tokens.append(m.groups())
            pos = m.end()
        self.tokens, self.at = tokens, 0
        try:
            value = self.sum()
        except (IndexError, ValueError):
            return None
        return value if self.at == len(self.tokens) else None

    def peek(self):
        return self.tokens[self.at][2] if self.at < len(self.tokens) else None

    def sum(self):
        value = self.product()
        while self.peek() in ("+", "-"):
            op = self.tokens[self.at][2]
            self.at += 1
            value = add(value, self.product(), 1.0 if op == "+" else -1.0)
        return value

    def product(self):
        value = self.unary()
        while self.peek() in ("*", "/", "\\"):
            op = self.tokens[self.at][2]
            self.at += 1
            right = self.unary()
            value = mul(value, right) if op == "*" else div(value, right)
        return value

    def unary(self):
        if self.peek() == "-":
            self.at += 1
            return mul(const(-1), self.unary())
        if self.peek() == "+":
            self.at += 1
            return self.unary()
        return self.atom()

    def atom(self):
        number, name, op = self.tokens[self.at]
        self.at += 1
        if number is not None:
            return const(float(number))
        if op == "(":
            value = self.sum()
            if self.peek() != ")":
                raise ValueError
            self.at += 1
            return value
        if name is not None:
            if re.match(r"^(?:Int|Fix|CLng|CInt|CSng|Abs|IIf|Val)\s*\(", name, re.I):
                return None
            return self.read(name)
        raise ValueError

    # Assignments ----------------------------------------------------------------------------------------

    def assign(self, target, prop, value):
        for label in self.labels(target):
            if not self.keeps(self.values.get((label.lower(), prop)), value):
                self.values[(label.lower(), prop)] = value

    def target_of(self, text):
        ref = self.reference(text)
        if ref is None or ref[0] != "object":
            return None
        return ref[1], ref[2]

    def statement(self, s):
        low = s.lower()
        m = re.match(r"^with\s+(.+)$", s, re.I)
        if m:
            self.withs.append(m.group(1).strip())
            return
        if low == "end with":
            if self.withs:
                self.withs.pop()
            return
        m = re.match(r"^(?:call\s+)?(\w+)\s*(?:\(\s*\))?$", s, re.I)
        if m and m.group(1).lower() in self.subs and self.depth < 4:
            self.depth += 1
            self.run(self.subs[m.group(1).lower()])
            self.depth -= 1
            return
        m = re.match(r"^((?:\.|[\w.() ]+?)?[\w)]*)\.Move\s+(.+)$", s, re.I) or re.match(r"^(\.)?Move\s+(.+)$", s, re.I)
        if m:
            target = m.group(1) or ""
            if target in ("", "."):
                target = self.withs[-1] if self.withs else "me"
            args = [a.strip() for a in split_args(m.group(2))]
            ref = self.reference(target + ".x")
            if ref and ref[0] == "object":
                for prop, arg in zip(("left", "top", "width", "height"), args):
                    if arg:
                        self.assign(ref[1], prop, self.expression(arg))
            return
        m = re.match(r"^(?:Set\s+|Let\s+)?([.\w() ]+?)\s*=\s*(.+)$", s, re.I)
        if not m:
            return
        lhs, rhs = m.group(1).strip(), m.group(2)
        value = self.expression(rhs)
        target = self.target_of(lhs)
        if target is not None:
            if target[1] in ("left", "top", "width", "height", "x1", "x2", "y1", "y2"):
                self.assign(target[0], target[1], value)
            return
        if re.match(r"^\w+$", lhs) and not self.keeps(self.variables.get(lhs.lower()), value):
            self.variables[lhs.lower()] = value

    def run(self, body):
        for s in logical_lines(body):
            if re.match(r"^(?:For|Next|Do|Loop|While|Wend)\b", s, re.I):
                continue
            if re.match(r"^(?:If\b.*\bThen|Select\s+Case\b)", s, re.I):
                self.branches.append(0)
            elif re.match(r"^(?:Else|ElseIf\b.*|Case\b.*)$", s, re.I) and self.branches:
                self.branches[-1] += 1
            elif re.match(r"^End\s+(?:If|Select)$", s, re.I) and self.branches:
                self.branches.pop()
            else:
                self.statement(s)

    def keeps(self, old, new):
        """In a later branch of an If or Select, the value for a larger form stays: a branch that runs only
        below some size (or when minimized) says less about how the layout follows the form."""
        later = any(b > 0 for b in self.branches)
        return later and old is not None and (old["W"] or old["H"]) and (new is None or not (new["W"] or new["H"]))


def split_args(text):
    args, depth, cur = [], 0, []
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        if ch == "," and depth == 0:
            args.append("".join(cur))
            cur = []
        else:
            cur.append(ch)
    args.append("".join(cur))
    return args


def growth(value, axis):
    return 0.0 if value is None else value["W" if axis == "h" else "H"]


def near(a, b):
    return abs(a - b) < 0.02


def same_word(a, b):
    """Two words of one axis agree: the same whole word, or shares within two hundredths."""
    if isinstance(a, tuple) and isinstance(b, tuple):
        return near(a[1], b[1]) and near(a[2], b[2])
    return a is not None and a == b


def hand_words(evaluator, index_of):
    """(label, axis) -> word, or ("share", moves, widens) as parts of the owner's growth, for every axis the
    developer anchors."""
    by_label = {}
    for (label, prop), value in evaluator.values.items():
        by_label.setdefault(label, {})[prop] = value
    words = {}
    for label, props in by_label.items():
        entry = index_of.get(label)
        if entry is None:
            continue
        owner = entry[1]
        line = entry[2] == "VB.Line"
        for axis in ("h", "v"):
            owner_growth = 1.0
            if owner is not None:
                o = evaluator.values.get((owner.lower(), "width" if axis == "h" else "height"))
                if growth(o, axis) > 0.01:
                    owner_growth = growth(o, axis)
            if line:
                near_end = props.get("x1" if axis == "h" else "y1")
                far_end = props.get("x2" if axis == "h" else "y2")
                p = growth(near_end, axis)
                s = growth(far_end, axis) - p
                if near_end is None and far_end is None:
                    continue
            else:
                pos = props.get("left" if axis == "h" else "top")
                size = props.get("width" if axis == "h" else "height")
                if pos is None and size is None:
                    continue
                p, s = growth(pos, axis), growth(size, axis)
            if abs(p) < 0.01 and abs(s) < 0.01:
                continue
            position_word, size_word = AXES[axis]
            word = ("share", p / owner_growth, s / owner_growth)
            if near(p, owner_growth) and abs(s) < 0.01:
                word = position_word
            elif near(s, owner_growth) and abs(p) < 0.01:
                word = size_word
            words[(label, axis)] = word
    return words


def plan_words(cli, path):
    out = subprocess.run([cli, "plan", path], capture_output=True, env=dict(os.environ, LANG="C"))
    if out.returncode != 0:
        return None
    words = {}
    for line in out.stdout.decode("utf-8", "replace").splitlines():
        if not line or line.startswith("'"):
            continue
        parts = line.split()
        label = parts[0].lower()
        shares = {}
        for w in parts[1:]:
            name, _, part = w.partition("*") if "*" in w else w.partition("/")
            axis = "h" if name in ("width", "right", "left") else "v"
            if not part:
                words[(label, axis)] = w
                continue
            numerator, _, denominator = ("1/" + part if "*" not in w else part).partition("/")
            moves, widens = shares.get(axis, (0.0, 0.0))
            value = float(numerator) / float(denominator)
            shares[axis] = (moves + value, widens) if name in ("left", "top") else (moves, widens + value)
        for axis, (moves, widens) in shares.items():
            whole = words.pop((label, axis), None)
            moves += 1.0 if whole in ("right", "bottom") else 0.0
            widens += 1.0 if whole in ("width", "height") else 0.0
            words[(label, axis)] = ("share", moves, widens)
    return words


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    listing = "--list" in sys.argv
    here = os.path.dirname(os.path.abspath(__file__))
    folder = args[0] if args else os.path.join(here, "..", "..", "shared", "corpus")
    build = args[1] if len(args) > 1 else os.path.join(here, "..", "build")
    cli = os.path.join(build, "bin", "fenwold-cli")
    if not os.path.isdir(folder):
        sys.exit("plan-agreement: no corpus at %s (give its folder as the first argument)" % folder)
    if not os.access(cli, os.X_OK):
        sys.exit("plan-agreement: no fenwold-cli at %s (build first, or give the build folder)" % cli)
    forms = anchored = matched = ours = ours_matched = whole = whole_matched = 0
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.lower().endswith(".frm"):
                continue
            path = os.path.join(root, name)
            text = decode(open(path, "rb").read())
            subs = procedures(text)
            body = subs.get("form_resize") or subs.get("mdiform_resize")
            if body is None:
                continue
            objects, index_of, form, aligned = read_objects(text)
            evaluator = Evaluator(objects, index_of, form, subs, aligned)
            evaluator.run(body)
            theirs = hand_words(evaluator, index_of)
            plan = plan_words(cli, path)
            if plan is None:
                continue
            forms += 1
            anchored += len(theirs)
            whole += sum(1 for word in theirs.values() if not isinstance(word, tuple))
            m = sum(1 for key, word in theirs.items() if same_word(word, plan.get(key)))
            matched += m
            whole_matched += sum(
                1 for key, word in theirs.items() if not isinstance(word, tuple) and same_word(word, plan.get(key)))
            ours += len(plan)
            ours_matched += sum(1 for key, word in plan.items() if same_word(theirs.get(key), word))
            if listing:
                rel = os.path.relpath(path, folder)
                print("%s: %d/%d anchored, %d/%d ours" % (rel, m, len(theirs), sum(1 for k, w in plan.items() if same_word(theirs.get(k), w)), len(plan)))
                shown = lambda w: "share %.2f %.2f" % (w[1], w[2]) if isinstance(w, tuple) else (w or "-")
                for key in sorted(set(theirs) | set(plan)):
                    if not same_word(theirs.get(key), plan.get(key)):
                        print("    %-28s %s  theirs %-16s ours %s" % (key[0], key[1], shown(theirs.get(key)), shown(plan.get(key))))
    if forms == 0:
        sys.exit("plan-agreement: no form under %s has a Form_Resize" % folder)
    print("%d forms with a hand-written Form_Resize" % forms)
    print("agreement over their anchored axes: %d/%d = %.1f %%" % (matched, anchored, 100.0 * matched / anchored))
    print("  of those that take all of the growth:  %d/%d = %.1f %%" % (whole_matched, whole, 100.0 * whole_matched / max(whole, 1)))
    print("  of those that take a share of it:      %d/%d = %.1f %%" % (matched - whole_matched, anchored - whole, 100.0 * (matched - whole_matched) / max(anchored - whole, 1)))
    print("agreement over our plan's words:    %d/%d = %.1f %%" % (ours_matched, ours, 100.0 * ours_matched / max(ours, 1)))


if __name__ == "__main__":
    main()
