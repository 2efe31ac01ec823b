#!/usr/bin/env python3
"""Counts the function definitions in src/ and how many take the whole designer
aggregate (a parameter of type Tvx& or const Tvx&).

A definition is a name followed by a parameter list and a body, at any nesting; control
statements, lambdas and calls are not definitions. Prints "taking/total" and, with -v,
each function taking the aggregate as file:line name.
"""
import os
import re
import sys

KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "alignof",
            "decltype", "static_assert", "noexcept", "requires", "defined"}
DEFINITION = re.compile(
    r"(?<![\w.>])([A-Za-z_~][\w:~]*(?:operator\s*[^\s(]+)?)\s*\(([^;{}]*?)\)\s*"
    r"((?:const|noexcept|override|final|->\s*[\w:<>&*, ]+|\s)*)\s*"
    r"(?::[^;{}]*?)?\{")
AGGREGATE = re.compile(r"\bTvx\s*&")


def strip(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def definitions(path):
    with open(path, errors="replace") as source:
        text = strip(source.read())
    for match in DEFINITION.finditer(text):
        name = match.group(1)
        if name.split("::")[-1] in KEYWORDS:
            continue
        before = text[:match.start()].rstrip()
        # A call inside an expression or an initialiser is not a definition.
        if before.endswith(("=", "(", ",", "return", "?", ":", "&&", "||", "!")) and \
                not before.endswith("::"):
            continue
        line = text.count("\n", 0, match.start()) + 1
        yield line, name, bool(AGGREGATE.search(match.group(2)))


def main():
    verbose = "-v" in sys.argv[1:]
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    total = taking = 0
    for folder, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            for line, function, aggregate in definitions(path):
                total += 1
                if aggregate:
                    taking += 1
                    if verbose:
                        print(f"{os.path.relpath(path, src)}:{line}: {function}")
    print(f"{taking}/{total} functions take Tvx& ({100 * taking / max(total, 1):.1f} %)")


if __name__ == "__main__":
    main()
