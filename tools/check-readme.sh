#!/usr/bin/env bash
# Checks that the documents say what is there, cheaply (no build, no window):
# - README.md: every command of a code block marked runnable (an HTML
#   comment "<!-- runnable -->" on the line before its fence) runs and
#   ends with 0, from the checkout's folder, in a home and data folder of
#   its own, with Qt's offscreen platform, each within 60 seconds; every
#   path it names (in backticks or as a link) that starts at a folder or
#   file of the checkout, or at build/, exists.
# - docs/architecture.md: every class it names (KX…, with its member
#   where it names one as Class::member) is declared in the sources, every
#   library is declared with kx_add_library, every folder exists.
# Run it after a build: the runnable commands use build/bin/.
#   tools/check-readme.sh [<build folder>]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
cd "$root"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$root" "$build" "$work" <<'PY'
import os, re, subprocess, sys

root, build, work = sys.argv[1:4]
failures = []

def fail(message):
    failures.append(message)
    print("FAIL: " + message)

# Files of the checkout, for paths and class names.
try:
    tracked = subprocess.run(["git", "ls-files"], cwd=root, capture_output=True, text=True,
                             check=True).stdout.split("\n")
except (OSError, subprocess.CalledProcessError):
    tracked = [os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root)
               if "/.git" not in d for f in fs]
tracked = [t for t in tracked if t]
top_level = {t.split("/")[0] for t in tracked} | {"build"}

def repo_path(token):
    """The token as a path of the checkout, or None when it names none."""
    token = token.strip().rstrip(".,;:)")
    if not token or any(c in token for c in "<>*$~ {}|\"'") or "://" in token:
        return None
    first = token.split("/")[0]
    if first not in top_level or ("/" not in token and "." not in token):
        return None
    if first == "build" and build != "build":
        token = build + token[len("build"):]
    return token

def exists(path):
    return os.path.exists(os.path.join(root, path))

# --- README.md -----------------------------------------------------------
readme = open(os.path.join(root, "README.md"), encoding="utf-8").read()
lines = readme.split("\n")
commands = []
i = 0
while i < len(lines):
    if lines[i].strip() == "<!-- runnable -->" and i + 1 < len(lines) and lines[i + 1].startswith("```"):
        i += 2
        while i < len(lines) and not lines[i].startswith("```"):
            line = lines[i].strip()
            if line and not line.startswith("#"):
                commands.append(line)
            i += 1
    i += 1
if not commands:
    fail("README.md marks no runnable command")
environment = dict(os.environ, HOME=os.path.join(work, "home"), TAV_DATA_HOME=os.path.join(work, "data"),
                   XDG_RUNTIME_DIR=os.path.join(work, "runtime"), QT_QPA_PLATFORM="offscreen")
for folder in ("home", "data", "runtime"):
    os.makedirs(os.path.join(work, folder), mode=0o700, exist_ok=True)
for command in commands:
    run = command
    if build != "build":
        run = re.sub(r"(^|\s)build/", lambda m: m.group(1) + build + "/", run)
    try:
        result = subprocess.run(["bash", "-c", run], cwd=root, env=environment, capture_output=True,
                                text=True, timeout=60)
        if result.returncode != 0:
            fail("README.md: `%s` ended with %d: %s" % (command, result.returncode,
                                                       (result.stderr or result.stdout).strip()[-300:]))
        else:
            print("ok: " + command)
    except subprocess.TimeoutExpired:
        fail("README.md: `%s` did not end within 60 s" % command)

named = re.findall(r"`([^`\n]+)`", readme) + re.findall(r"\]\(([^)\s]+)\)", readme)
for token in sorted(set(named)):
    for part in token.split():
        path = repo_path(part)
        if path and not exists(path):
            fail("README.md names %s, which is missing" % path)

# --- docs/architecture.md -----------------------------------------------
architecture = open(os.path.join(root, "docs/architecture.md"), encoding="utf-8").read()
sources = [t for t in tracked if t.endswith((".h", ".cpp", ".cmake")) or t.endswith("CMakeLists.txt")]
by_base = {}
for t in sources:
    by_base.setdefault(os.path.splitext(os.path.basename(t))[0], []).append(t)
libraries = set()
declared = set()
for t in sources:
    text = open(os.path.join(root, t), encoding="utf-8", errors="replace").read()
    libraries.update(re.findall(r"kx_add_library\((\w+)", text))
    if t.endswith(".h"):
        declared.update(re.findall(r"^\s*(?:class|struct)\s+(?:\w+\s+)?(KX\w+)\b[^;]*$", text, re.M))

def files_of(name):
    return [t for base, ts in by_base.items() if base == name or base.startswith(name) for t in ts]

for name, member in sorted(set(re.findall(r"\b((?:KX|Ui_)\w+)(?:::(\w+))?", architecture))):
    if name not in by_base and name not in declared and name not in libraries:
        fail("docs/architecture.md names %s, which is no class, file or library" % name)
        continue
    if member:
        found = any(re.search(r"\b%s\b" % re.escape(member),
                              open(os.path.join(root, f), encoding="utf-8", errors="replace").read())
                    for f in files_of(name))
        if not found:
            fail("docs/architecture.md names %s::%s, which is not there" % (name, member))
for token in sorted(set(re.findall(r"`([^`\n]+)`", architecture))):
    path = repo_path(token)
    if path and not exists(path):
        fail("docs/architecture.md names %s, which is missing" % path)

if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("documents checked: %d commands, README paths, architecture names" % len(commands))
PY
