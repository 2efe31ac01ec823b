#!/usr/bin/env python3
"""Fails when the sources include each other in a loop.

A unit is a .cpp file with its header (main_form.cpp and main_form.h are one unit); a
loop between units, inside a folder or across folders, means neither can be understood
or tested without the other. src/, tests/ and bench/ are read; an include names a unit
by its path below src/ or tests/.
"""
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([\w./]+)"')


def units(repo):
    graph = {}
    for top in ("src", "tests", "bench"):
        base = os.path.join(repo, top)
        for folder, _, files in os.walk(base):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                unit = os.path.splitext(os.path.relpath(path, base))[0]
                if top != "src":
                    unit = top + ":" + unit
                targets = graph.setdefault(unit, set())
                with open(path, errors="replace") as text:
                    for line in text:
                        match = INCLUDE.match(line)
                        if match:
                            target = os.path.splitext(match.group(1))[0]
                            if target != unit:
                                targets.add(target)
    return graph


def loops(graph):
    """The strongly connected components of more than one unit (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == node:
                            break
                    if len(component) > 1:
                        found.append(sorted(component))
            elif child not in index:
                index[child] = low[child] = len(index)
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(graph.get(child, ())))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return found


def main():
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    graph = units(repo)
    folders = {}
    for unit, targets in graph.items():
        for target in targets:
            a, b = unit.split("/")[0], target.split("/")[0]
            if a != b:
                folders.setdefault(a, set()).add(b)
    problems = [" <-> ".join(loop) for loop in loops(graph)]
    problems += ["folders " + " <-> ".join(loop) for loop in loops(folders)]
    for problem in problems:
        print("check_include_cycles: include loop: " + problem, file=sys.stderr)
    if problems:
        return 1
    print("check_include_cycles: no include loops between files or folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
