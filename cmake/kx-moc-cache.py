"""Runs Qt's moc through a cache of its outputs.

moc follows every include of a header to learn the macros and meta types
it needs: about 0.4 s per header, which the compiler cache does not keep.
The output depends on moc's arguments, the header and the files it
included (listed in moc's dependency file); an entry keeps the output, the
dependency file and a hash of every file it names, and is used only while
all of them hash alike. Paths of the checkout and the build folder are
kept as placeholders, so that another build folder of the same checkout
(the sanitizer builds) or another clone finds the entry too.

  kx-moc-cache.py <moc> <source dir> <build dir> <moc arguments...>

Anything that is not one header to one output (moc -h, say) goes to moc
as it is. The cache lives in $KX_MOC_CACHE, else beside the compiler
cache ($CCACHE_DIR/kx-moc), else in ~/.cache/kx-moc; an entry not used
for 30 days goes.
"""
import hashlib
import os
import subprocess
import sys
import tempfile
import time

FORMAT = b"kx-moc-cache 2\n"
# Entries not used for this long go, looked for at most once a day.
UNUSED_DAYS = 30
DAY_SECONDS = 24 * 3600
SOURCE_MARK = b"@KX_SOURCE@"
BUILD_MARK = b"@KX_BUILD@"


def run_moc(moc, arguments):
    os.execv(moc, [moc] + arguments)


def expanded(arguments):
    """The arguments with response files (@file) read in."""
    result = []
    for argument in arguments:
        if argument.startswith("@") and os.path.isfile(argument[1:]):
            with open(argument[1:], encoding="utf-8") as lines:
                result.extend(line.rstrip("\n") for line in lines if line.strip())
        else:
            result.append(argument)
    return result


class Call:
    """What one moc call reads and writes."""

    def __init__(self, arguments):
        self.output = None
        self.dep_file = None
        self.wants_dep_file = False
        self.inputs = []
        self.read_files = []
        takes_value = {"-o", "-I", "-F", "-D", "-U", "-M", "--compiler-flavor", "-p", "-f", "-b", "--include", "-n",
                       "--dep-file-path", "--dep-file-rule-name"}
        not_one_output = {"-E", "-h", "--help", "--help-all", "-v", "--version", "--output-json", "--collect-json"}
        self.cacheable = False
        index = 0
        while index < len(arguments):
            argument = arguments[index]
            if argument in not_one_output:
                return
            if argument in takes_value:
                value = arguments[index + 1]
                if argument == "-o":
                    self.output = value
                elif argument == "--dep-file-path":
                    self.dep_file = value
                elif argument == "--include":
                    self.read_files.append(value)
                index += 2
                continue
            if argument == "--output-dep-file":
                self.wants_dep_file = True
            elif not argument.startswith("-"):
                self.inputs.append(argument)
            index += 1
        if self.wants_dep_file and self.dep_file is None and self.output:
            self.dep_file = self.output + ".d"
        self.cacheable = bool(self.output) and len(self.inputs) == 1
        self.read_files.extend(self.inputs)


def cache_folder():
    if os.environ.get("KX_MOC_CACHE"):
        return os.environ["KX_MOC_CACHE"]
    if os.environ.get("CCACHE_DIR"):
        return os.path.join(os.environ["CCACHE_DIR"], "kx-moc")
    return os.path.join(os.path.expanduser("~"), ".cache", "kx-moc")


class Places:
    """Absolute paths of this checkout and build folder, and their marks."""

    def __init__(self, source, build):
        self.build = os.fsencode(os.path.realpath(build))
        self.source = os.fsencode(os.path.realpath(source))
        # Each folder as given and as resolved; the build folder may lie
        # inside the checkout: the longer path first.
        self.pairs = sorted({(os.fsencode(build), BUILD_MARK), (self.build, BUILD_MARK),
                             (os.fsencode(source), SOURCE_MARK), (self.source, SOURCE_MARK)},
                            key=lambda pair: -len(pair[0]))

    def marked(self, data):
        for path, mark in self.pairs:
            data = data.replace(path, mark)
        return data

    def unmarked(self, data):
        return data.replace(BUILD_MARK, self.build).replace(SOURCE_MARK, self.source)


def file_hash(path):
    digest = hashlib.sha1()
    try:
        with open(path, "rb") as data:
            digest.update(data.read())
    except OSError:
        return b"-"
    return digest.hexdigest().encode()


def call_key(moc, arguments, call, places):
    key = hashlib.sha256(FORMAT)
    moc_file = os.stat(moc)
    key.update(os.fsencode("%s %d %d\n" % (os.path.realpath(moc), moc_file.st_size, moc_file.st_mtime_ns)))
    # moc writes the header's include relative to its output.
    key.update(os.fsencode(os.path.relpath(places.source, places.build)) + b"\n")
    for argument in arguments:
        key.update(places.marked(os.fsencode(argument)) + b"\0")
    for path in call.read_files:
        key.update(file_hash(path) + b"\n")
    return key.hexdigest()


def dependencies(dep_text):
    """The files a make-style dependency file names after its target."""
    text = dep_text.replace(b"\\\n", b" ")
    _, _, names = text.partition(b": ")
    files = []
    current = b""
    parts = names.split(b" ")
    for part in parts:
        if not part.strip():
            continue
        if part.endswith(b"\\"):
            current += part[:-1] + b" "
            continue
        files.append((current + part).strip())
        current = b""
    return files


def write_atomically(path, data):
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    with os.fdopen(handle, "wb") as out:
        out.write(data)
    # As moc would have made it: readable by all, as the umask allows.
    umask = os.umask(0)
    os.umask(umask)
    os.chmod(temporary, 0o666 & ~umask)
    os.replace(temporary, path)


def read_entry(path):
    """(dependency hashes, output, dep file) of an entry, or None. Only calls
    that ask for a dep file are kept: their arguments (and so their key)
    differ from those of calls that do not."""
    try:
        with open(path, "rb") as entry:
            data = entry.read()
    except OSError:
        return None
    if not data.startswith(FORMAT):
        return None
    fields = data[len(FORMAT):].split(b"\0")
    if len(fields) != 3:
        return None
    checks = [line.split(b" ", 1) for line in fields[0].split(b"\n") if line]
    return checks, fields[1], fields[2]


def prune(folder):
    """Removes the entries (and left-over temporary files) unused for
    UNUSED_DAYS, once a day: a served entry is touched."""
    stamp = os.path.join(folder, ".pruned")
    now = time.time()
    try:
        if now - os.stat(stamp).st_mtime < DAY_SECONDS:
            return
    except OSError:
        pass
    write_atomically(stamp, b"")
    for sub in os.listdir(folder):
        path = os.path.join(folder, sub)
        if not os.path.isdir(path):
            continue
        for name in os.listdir(path):
            entry = os.path.join(path, name)
            try:
                if now - os.stat(entry).st_mtime > UNUSED_DAYS * DAY_SECONDS:
                    os.remove(entry)
            except OSError:
                pass


def still_valid(checks, places):
    for digest, marked_path in checks:
        if file_hash(os.fsdecode(places.unmarked(marked_path))) != digest:
            return False
    return True


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: kx-moc-cache.py <moc> <source dir> <build dir> <moc arguments...>")
    moc, source, build = sys.argv[1:4]
    arguments = sys.argv[4:]
    try:
        all_arguments = expanded(arguments)
        call = Call(all_arguments)
    except (OSError, IndexError):
        run_moc(moc, arguments)
    if not call.cacheable:
        run_moc(moc, arguments)
    places = Places(source, build)
    key = call_key(moc, all_arguments, call, places)
    entry_path = os.path.join(cache_folder(), key[:2], key[2:])

    entry = read_entry(entry_path)
    if entry is not None and still_valid(entry[0], places):
        checks, output, dep_text = entry
        write_atomically(call.output, places.unmarked(output))
        write_atomically(call.dep_file, places.unmarked(dep_text))
        os.utime(entry_path)
        return 0

    result = subprocess.run([moc] + arguments)
    if result.returncode != 0 or not call.wants_dep_file:
        # Without moc's list of what it read, an output cannot be checked later.
        return result.returncode
    try:
        with open(call.output, "rb") as data:
            output = data.read()
        with open(call.dep_file, "rb") as data:
            dep_text = data.read()
        checks = b"".join(file_hash(os.fsdecode(path)) + b" " + places.marked(path) + b"\n"
                          for path in dependencies(dep_text))
        write_atomically(entry_path, FORMAT + b"\0".join([checks, places.marked(output), places.marked(dep_text)]))
        prune(cache_folder())
    except OSError:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
