#!/usr/bin/env python3
"""Runs tools/check-layers on small made-up trees: each tree holds one fault
the check must report (or none), then on the real tree, which must be clean."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'check-layers')
LAYERS = '''sorvanta_core_layer(base)
sorvanta_core_layer(lottery USES base)
sorvanta_core_layer(session USES lottery)  # base through lottery
'''

# (name, files of the tree, text every fault line set must hold; None = clean)
CASES = [
    ('clean tree', {
        'src/core/base/a.h': '#include <vector>\n',
        'src/core/lottery/b.h': '#include "core/base/a.h"\n',
        'src/core/session/c.h': '#include "core/base/a.h"\n#include "core/lottery/b.h"\n',
        'src/cli/d.cpp': '#include "core/session/c.h"\n',
    }, None),
    ('upward include', {
        'src/core/base/a.h': '#include "core/session/c.h"\n',
        'src/core/lottery/b.h': '', 'src/core/session/c.h': '',
    }, 'src/core/base/a.h:1: base may not include "core/session/c.h"'),
    ('Qt in core', {
        'src/core/base/a.h': '', 'src/core/lottery/b.h': '#include <QString>\n',
        'src/core/session/c.h': '',
    }, 'core includes Qt header <QString>'),
    ('desktop header in the command line', {
        'src/core/base/a.h': '', 'src/core/lottery/b.h': '', 'src/core/session/c.h': '',
        'src/cli/d.cpp': '#include "gui/ui/main_frame.h"\n',
    }, 'the command line may not include "gui/ui/main_frame.h"'),
    ('internal header used outside its layer', {
        'src/core/base/a.h': '', 'src/core/lottery/b.h': '',
        'src/core/session/internal/access.h': '', 'src/core/session/c.cpp': '#include "core/session/internal/access.h"\n',
        'src/gui/w.cpp': '#include "core/session/internal/access.h"\n',
    }, 'src/gui/w.cpp:1: "core/session/internal/access.h" is internal to session'),
    ('undeclared folder', {
        'src/core/base/a.h': '', 'src/core/lottery/b.h': '', 'src/core/session/c.h': '',
        'src/core/extra/e.h': '',
    }, 'src/core/extra is not declared as a layer'),
]


def make_tree(root, files, layers=LAYERS):
    os.makedirs(os.path.join(root, 'src', 'core'))
    with open(os.path.join(root, 'src', 'core', 'CMakeLists.txt'), 'w') as f:
        f.write(layers)
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)


def run(root):
    r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return r.returncode, r.stdout


def main():
    failures = []
    for name, files, expected in CASES:
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, files)
            code, out = run(root)
        ok = (code == 0 and out == '') if expected is None else (code == 1 and expected in out)
        print(f"{'ok  ' if ok else 'FAIL'} {name}" + ('' if ok else f': exit {code}, output {out!r}'))
        if not ok:
            failures.append(name)

    with tempfile.TemporaryDirectory() as root:
        make_tree(root, {'src/core/base/a.h': '', 'src/core/lottery/b.h': ''},
                  'sorvanta_core_layer(base USES lottery)\nsorvanta_core_layer(lottery USES base)\n')
        code, out = run(root)
    ok = code == 1 and 'layer cycle' in out
    print(f"{'ok  ' if ok else 'FAIL'} cycle" + ('' if ok else f': {out!r}'))
    if not ok:
        failures.append('cycle')

    code, out = run(os.path.join(os.path.dirname(__file__), '..', '..'))
    print(f"{'ok  ' if code == 0 else 'FAIL'} the source tree" + ('' if code == 0 else ':\n' + out))
    if code != 0:
        failures.append('the source tree')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
