"""The moc cache (cmake/kx-moc-cache.py) against a stand-in moc that logs
its calls: what is served from the cache, and what makes moc run again."""
import os
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest

CACHE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "kx-moc-cache.py")

# Writes the header's text and the output's own path into the output, and a
# dep file naming the header and the file its first line includes; fails on
# a header that says FAIL.
STAND_IN_MOC = textwrap.dedent("""\
    #!/usr/bin/env python3
    import sys
    arguments = sys.argv[1:]
    with open(arguments[arguments.index("--log")+1] if "--log" in arguments else sys.argv[0] + ".log", "a") as log:
        log.write(" ".join(arguments) + "\\n")
    if "-h" in arguments:
        print("moc help --output-dep-file")
        sys.exit(0)
    output = arguments[arguments.index("-o") + 1]
    header = [a for a in arguments if a.endswith(".h")][0]
    text = open(header).read()
    if "FAIL" in text:
        sys.exit(3)
    included = text.splitlines()[0].split('"')[1]
    with open(output, "w") as out:
        out.write("moc of %s for %s: %s" % (header, output, text + open(included).read()))
    if "--output-dep-file" in arguments:
        with open(output + ".d", "w") as dep:
            dep.write("%s: %s \\\\\\n  %s\\n" % (output, header, included))
    """)


class MocCache(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        self.moc = os.path.join(root, "moc")
        with open(self.moc, "w") as script:
            script.write(STAND_IN_MOC)
        os.chmod(self.moc, 0o755)
        self.checkout = os.path.join(root, "checkout")
        os.makedirs(os.path.join(self.checkout, "include"))
        self.included = os.path.join(self.checkout, "include", "KXBase.h")
        self.write(self.included, "class KXBase;\n")
        self.header = os.path.join(self.checkout, "KXWidget.h")
        self.write(self.header, '#include "%s"\nclass KXWidget : public QObject { Q_OBJECT };\n' % self.included)
        self.environment = dict(os.environ, KX_MOC_CACHE=os.path.join(root, "cache"))

    def tearDown(self):
        self.folder.cleanup()

    @staticmethod
    def write(path, text):
        with open(path, "w") as out:
            out.write(text)

    @staticmethod
    def read(path):
        with open(path) as text:
            return text.read()

    def moc_calls(self):
        if not os.path.exists(self.moc + ".log"):
            return 0
        with open(self.moc + ".log") as log:
            return len(log.readlines())

    def run_cached(self, build="build", *extra):
        build_dir = os.path.join(self.checkout, build)
        output = os.path.join(build_dir, "autogen", "moc_KXWidget.cpp")
        os.makedirs(os.path.dirname(output), exist_ok=True)
        result = subprocess.run([sys.executable, CACHE_SCRIPT, self.moc, self.checkout, build_dir,
                                 "-I" + os.path.join(self.checkout, "include"), *extra, "-o", output, self.header,
                                 "--output-dep-file"], env=self.environment, capture_output=True, text=True)
        texts = []
        for path in (output, output + ".d"):
            texts.append(self.read(path) if result.returncode == 0 else None)
        return result.returncode, texts

    def test_the_same_call_again_is_served_without_moc_and_gives_the_same_files(self):
        first = self.run_cached()
        second = self.run_cached()
        self.assertEqual(first, second)
        self.assertEqual(self.moc_calls(), 1)
        self.assertIn("class KXWidget", second[1][0])

    def test_a_changed_header_or_included_file_or_option_runs_moc_again(self):
        self.run_cached()
        self.write(self.included, "class KXBase; // changed\n")
        code, (output, _) = self.run_cached()
        self.assertEqual(code, 0)
        self.assertIn("// changed", output)
        self.assertEqual(self.moc_calls(), 2)
        self.write(self.header, self.read(self.header) + "// the header changed too\n")
        self.run_cached()
        self.assertEqual(self.moc_calls(), 3)
        self.run_cached("build", "-DKX_OTHER")
        self.assertEqual(self.moc_calls(), 4)

    def test_another_build_folder_of_the_checkout_is_served_with_its_own_paths(self):
        self.run_cached("build")
        code, (output, dep) = self.run_cached("build-asan")
        self.assertEqual(code, 0)
        self.assertEqual(self.moc_calls(), 1)
        asan = os.path.join(self.checkout, "build-asan", "autogen", "moc_KXWidget.cpp")
        self.assertIn("for " + asan, output)
        self.assertTrue(dep.startswith(asan + ":"), dep)
        self.assertIn(self.included, dep)
        self.assertNotIn("@KX_", output + dep)

    def test_a_failing_moc_gives_its_exit_code_and_nothing_is_kept(self):
        self.write(self.header, '#include "%s"\nFAIL\n' % self.included)
        self.assertEqual(self.run_cached()[0], 3)
        self.assertEqual(self.run_cached()[0], 3)
        self.assertEqual(self.moc_calls(), 2)

    def test_entries_unused_for_a_month_go_when_an_entry_is_written(self):
        cache = self.environment["KX_MOC_CACHE"]
        old = os.path.join(cache, "ab", "old-entry")
        os.makedirs(os.path.dirname(old))
        self.write(old, "kx-moc-cache 1\n")
        month_ago = time.time() - 31 * 24 * 3600
        os.utime(old, (month_ago, month_ago))
        self.run_cached()
        self.assertFalse(os.path.exists(old))
        self.run_cached()
        self.assertEqual(self.moc_calls(), 1)

    def test_a_call_without_one_output_goes_to_moc_as_it_is(self):
        result = subprocess.run([sys.executable, CACHE_SCRIPT, self.moc, self.checkout, self.checkout, "-h"],
                                env=self.environment, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0)
        self.assertIn("--output-dep-file", result.stdout)
        self.assertEqual(self.moc_calls(), 1)


if __name__ == "__main__":
    unittest.main()
