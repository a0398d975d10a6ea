#!/usr/bin/env python3
"""Refuses the two kinds of static that have outlived what they point at.

- A display object in a static outlives the client, the stage and the GL context that it belongs
  to: a static may not hold a `Ref` of a class that derives from DisplayObject, alone or in a
  container.
- A static table built of `std::initializer_list` points at arrays that die with the expression
  that built the table. A static list of its own is sound: its array lives as long as it does.

A static here is any variable of namespace scope, and any declared `static` in a class or function.
The reading is by braces and semicolons, not a parser: a declaration of the form `T name(args);` is
taken for a function, and templates are not looked into. Nor are a static of a class or struct
whose members hold a display object, nor the body of a lambda that initializes an `auto` static:
class names are known by their last name only, and would be taken for one another.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
FOLDERS = ["src", "tools", "tests", "bench"]

COMMENT_OR_TEXT = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"(?P<tag>[^(]*)\(.*?\)(?P=tag)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
    re.S,
)
CLASS_NAME = re.compile(r"\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)")
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)(?:\s+final)?\s*:([^{;]*)\{")
BASE = re.compile(r"(?:public|protected|private|virtual|\s)*([\w:]+)")
HELD = re.compile(r"\b(?:Ref|make)\s*<\s*(?:const\s+)?([\w:]+)")
SCOPE_HEAD = re.compile(r"^\s*(?:inline\s+)?namespace\b|^\s*extern\s*$")
TYPE_HEAD = re.compile(r"\b(?:class|struct|union|enum)\b")
ALIAS = re.compile(r"^\s*(?:using|typedef|template|friend|static_assert|return)\b")
LABELS = re.compile(r"^\s*(?:(?:public|protected|private|default|case\s+[\w:]+)\s*:(?!:)\s*)*")
DIRECTIVE = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
STATIC = re.compile(r"^\s*(?:(?:inline|constexpr|const|thread_local)\s+)*static\b")


def blank(text):
    """Comments and literals as spaces, so that their braces and words count for nothing."""
    spaces = lambda m: re.sub(r"[^\n]", " ", m.group())  # noqa: E731
    return DIRECTIVE.sub(spaces, COMMENT_OR_TEXT.sub(spaces, text))


def sources():
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                yield path


def display_classes(texts):
    """DisplayObject and every class that derives from it, by its last name."""
    bases = {}
    for text in texts:
        for name, base_list in CLASS_HEAD.findall(text):
            depth, parts, part = 0, [], ""
            for char in base_list:
                depth += char == "<"
                depth -= char == ">"
                if char == "," and depth == 0:
                    parts.append(part)
                    part = ""
                else:
                    part += char
            parts.append(part)
            for base in parts:
                found = BASE.match(re.sub(r"<.*", "", base))
                if found and found.group(1):
                    bases.setdefault(name, set()).add(found.group(1).split("::")[-1])
    display = {"DisplayObject"}
    grew = True
    while grew:
        grew = False
        for name, of in bases.items():
            if name not in display and of & display:
                display.add(name)
                grew = True
    return display


def head_of(statement):
    """The declaration up to its initializer or parameters, and the character that ends it."""
    depth = 0
    for index, char in enumerate(statement):
        if char == "<":
            depth += 1
        elif char == ">" and depth:
            depth -= 1
        elif depth == 0 and char in "=({;":
            return statement[:index], char
    return statement, ";"


def declarations(text):
    """Yields (offset, head, owner) for each declaration of a variable that is static, and, with
    the name of its class as owner, for each member that is not."""
    scopes = []  # For each open brace: "namespace", the name of a class, or "" for code.
    start = 0
    for index, char in enumerate(text):
        if char not in "{};":
            continue
        statement = LABELS.sub("", text[start:index])
        scope = scopes[-1] if scopes else "namespace"
        is_static = scope == "namespace" or STATIC.match(statement)
        if char != "}" and (is_static or scope) and not ALIAS.match(statement):
            head, end = head_of(statement + char)
            if end != "(" and head.strip() and not TYPE_HEAD.search(head):
                if not SCOPE_HEAD.search(head):
                    owner = None if is_static else scope
                    if re.search(r"\bauto\b", head):
                        head += statement[len(head):]  # The type is the initializer's.
                    yield index - len(statement.lstrip()), head, owner
        if char == "{":
            head = text[start:index]
            named = CLASS_NAME.search(head)
            if SCOPE_HEAD.search(head):
                scopes.append("namespace")
            elif named and "=" not in head and "(" not in head:
                scopes.append(named.group(1))
            else:
                scopes.append("")
        elif char == "}" and scopes:
            scopes.pop()
        start = index + 1


def nested_list(head):
    """Whether a std::initializer_list stands inside another type's template arguments."""
    for found in re.finditer(r"\binitializer_list\b", head):
        before = head[: found.start()]
        if before.count("<") > before.count(">"):
            return True
    return False


def main():
    paths = [*sources(), *(pathlib.Path(arg).resolve() for arg in sys.argv[1:])]
    texts = {path: blank(path.read_text(encoding="utf-8")) for path in paths}
    display = display_classes(texts.values())
    found = {path: list(declarations(text)) for path, text in texts.items()}
    # Classes with a member list: copied into a table, it points at what built the copy.
    listing = {
        owner
        for entries in found.values()
        for _, head, owner in entries
        if owner and "initializer_list" in head
    }
    tables = re.compile(r"\b(?:%s)\b" % "|".join(sorted(listing))) if listing else None
    problems = []
    for path, entries in found.items():
        for offset, head, owner in entries:
            if owner:
                continue
            where = f"{path.relative_to(ROOT) if path.is_relative_to(ROOT) else path}:{texts[path].count(chr(10), 0, offset) + 1}"
            if nested_list(head) or (tables and tables.search(head)):
                problems.append(f"{where}: a static table of std::initializer_list")
            held = [name for name in HELD.findall(head) if name.split("::")[-1] in display]
            if held:
                problems.append(f"{where}: a static holds the display object {held[0]}")
    sys.exit("\n".join(problems) or None)


if __name__ == "__main__":
    main()
