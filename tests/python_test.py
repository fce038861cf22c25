"""The Python module: loading, the host sequence and its names, and the
identification, against the libraries and the command of the build folder in
QUARNEX_BUILD_DIR."""

import json
import os
import subprocess
import sys
import unittest

BUILD = os.environ["QUARNEX_BUILD_DIR"]
SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(SOURCE, "python"))

import quarnex  # noqa: E402

COMMAND = os.path.join(BUILD, "quarnex")
LIBRARY = os.path.join(BUILD, "libquarnex.so")
ID_LIBRARY = os.path.join(BUILD, "libquarnexid.so")
# Codes that CPUID alone decides (the clocks and the firmware probe need the
# hardware-access component and can differ between two runs).
CPUID_CODES = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 24, 30, 31, 32, 33, 34, 35]


def command(*arguments):
    return subprocess.run([COMMAND, *arguments], check=True, capture_output=True, text=True).stdout


class Names(unittest.TestCase):
    def test_keys_and_codes_are_those_of_the_command(self):
        rows = command("--list-codes").splitlines()[1:]
        listed = {}
        for row in rows:
            fields = row.split()
            if fields and fields[0].lstrip("-").isdigit():
                listed[fields[2]] = int(fields[0])
        self.assertEqual(listed, quarnex.CODES)

    def test_cpu_selects_one_logical_processor(self):
        for cpu, affinity in [(0, 0), (1, 1), (3, 7), (31, 0x7FFFFFFF)]:
            self.assertEqual(quarnex._affinity(0, cpu), affinity)
        with self.assertRaises(ValueError):
            quarnex._affinity(0, 32)


class Checks(unittest.TestCase):
    """The module refuses what the command refuses, with the command's own
    message (its first line on stderr)."""

    @classmethod
    def setUpClass(cls):
        cls.library = quarnex.Library(LIBRARY)

    def refusal(self, *arguments):
        result = subprocess.run([COMMAND, *arguments], capture_output=True, text=True)
        self.assertEqual(result.returncode, 2, arguments)
        return result.stderr.splitlines()[0]

    def test_constants_are_those_of_the_command(self):
        rows = [row.split() for row in command("--list-codes").splitlines()[1:]]
        listed = {fields[1]: int(fields[0]) for fields in rows if fields and fields[0].lstrip("-").isdigit()}
        self.assertEqual(listed, quarnex.CONSTANTS)

    def test_a_selection_the_command_refuses_is_refused_alike(self):
        count = quarnex._processor_count()
        cases = [
            ({"cpu": 32}, ["--cpu", "32"]),
            ({"cpu": -1}, ["--cpu", "-1"]),
            ({"affinity": -1}, ["--affinity", "-1"]),
            ({"affinity": 1 << 31}, ["--affinity", str(1 << 31)]),
            ({"affinity": -(1 << 31) - 1}, ["--affinity", str(-(1 << 31) - 1)]),
            ({"cpu": 1, "affinity": 2}, ["--cpu", "1", "--affinity", "2"]),
        ]
        if count < 32:
            # A processor the machine lacks, alone or in a mask.
            cases += [({"cpu": count}, ["--cpu", str(count)]), ({"cpu": 31}, ["--cpu", "31"]),
                      ({"affinity": (1 << count) - 1}, ["--affinity", str((1 << count) - 1)])]
        for keywords, arguments in cases:
            with self.subTest(keywords=keywords):
                for call in (self.library.report, self.library.answers, quarnex.report):
                    with self.assertRaises(ValueError) as caught:
                        call(**keywords)
                    self.assertEqual(str(caught.exception), self.refusal(*arguments))

    def test_query_takes_the_codes_the_command_takes(self):
        brand = self.library.query(14)
        for text in ("brand", "BRAND", "QV_BRAND", "qv_Brand", "14", "+14"):
            self.assertEqual(self.library.query(text), brand, text)
            self.assertEqual(quarnex.query(text), brand, text)
        self.assertEqual(self.library.query("-1"), self.library.query(-1))
        self.assertEqual(command("--query", "brand"), brand + "\n")
        for text in ("frobnicate", "37", "-2", "QV_", "", "+", "00014", "1.5"):
            with self.subTest(text=text):
                with self.assertRaises(ValueError) as caught:
                    self.library.query(text)
                self.assertEqual(str(caught.exception), self.refusal("--query", text))


class HostSequence(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.library = quarnex.Library(LIBRARY)

    def test_report_has_every_name_and_the_version(self):
        report = self.library.report()
        self.assertEqual(list(report), list(quarnex.CODES))
        for value in report.values():
            self.assertIsInstance(value, str)
            self.assertLessEqual(len(value), 255)
        self.assertEqual(report["version"], "B12.0817.01")
        self.assertRegex(report["threads"], r"^-?[0-9]+$")

    def test_answers_are_those_the_command_prints(self):
        mine = self.library.answers()
        theirs = json.loads(command("--json"))["answers"]
        self.assertEqual(sorted(mine), list(range(-1, 37)))
        for code in CPUID_CODES:
            self.assertEqual(mine[code], theirs[str(code)], "code %d" % code)

    def test_codes_without_an_item_answer_na(self):
        for code in (15, 20, 29, 37, 100, -2):
            self.assertEqual(self.library.query(code), "N/A", code)


class Identification(unittest.TestCase):
    TWELVE = os.path.join(SOURCE, "tests", "dumps", "modern", "libcpuid", "12th-gen-intel-core-i9-12900k.test")

    def test_is_the_object_the_command_prints(self):
        theirs = json.loads(command("--json"))["identification"]
        self.assertEqual(quarnex.identification(), theirs)
        self.assertEqual(list(theirs)[:3], ["format", "vendor", "family"])
        self.assertEqual(theirs["format"], 2)
        theirs = json.loads(command("--json", "--dump", self.TWELVE))["identification"]
        self.assertEqual(quarnex.identification(dump=self.TWELVE), theirs)

    def test_a_machine_file_gives_its_processor(self):
        found = quarnex.identification(dump=self.TWELVE)
        self.assertEqual((found["vendor"], found["code_name"], found["microarchitecture"], found["march"]),
                         ("GenuineIntel", "Alder Lake-S", "Golden Cove / Gracemont", "alderlake"))
        self.assertEqual((found["packages"], found["cores"], found["threads"], found["x86_64_level"]), (1, 16, 24, 3))
        self.assertEqual(found["core_types"], [
            {"type": "performance", "native_type": 64, "microarchitecture": "Golden Cove", "cores": 8, "threads": 16},
            {"type": "efficient", "native_type": 32, "microarchitecture": "Gracemont", "cores": 8, "threads": 8},
        ])
        self.assertIn("hybrid_cpu", found["own_flags"])
        self.assertIn("avx_vnni", found["flags"])
        self.assertIsInstance(found["format"], int)

    def test_a_machine_in_memory_is_the_same_as_its_file(self):
        with open(self.TWELVE, "rb") as machine:
            data = machine.read()
        self.assertEqual(quarnex.identification(data=data, name="twelve"), quarnex.identification(dump=self.TWELVE))

    def test_threads_identify_at_once(self):
        # Each call has a handle of its own and ctypes lets go of the
        # interpreter lock during it: the threads overlap in the library.
        from concurrent.futures import ThreadPoolExecutor
        expected = [quarnex.identification(dump=self.TWELVE), quarnex.identification()]
        with ThreadPoolExecutor(max_workers=4) as pool:
            found = list(pool.map(lambda i: quarnex.identification(dump=self.TWELVE if i % 2 == 0 else None), range(16)))
        for i, result in enumerate(found):
            self.assertEqual(result, expected[i % 2], i)

    def test_failures_raise_with_the_library_message(self):
        missing = os.path.join(BUILD, "no-such-machine.txt")
        cases = [
            # (arguments, status code of quarnexid.h, text the message holds)
            ({"dump": missing}, 3, missing),
            ({"data": b"this is not a machine\n", "name": "words"}, 4, "words"),
        ]
        for arguments, status, text in cases:
            with self.subTest(arguments=arguments):
                with self.assertRaises(quarnex.IdentificationError) as caught:
                    quarnex.identification(**arguments)
                self.assertEqual(caught.exception.status, status)
                self.assertIn(text, str(caught.exception))
                self.assertIsInstance(caught.exception, OSError)

    def test_a_missing_library_says_how_to_name_it(self):
        with self.assertRaises(OSError) as caught:
            quarnex.IdentificationLibrary(os.path.join(BUILD, "no-such-library.so"))
        self.assertIn("QUARNEXID_LIBRARY", str(caught.exception))

    def test_the_build_folder_copy_finds_the_library_beside_it(self):
        environment = {k: v for k, v in os.environ.items() if k not in ("QUARNEXID_LIBRARY", "PYTHONPATH")}
        result = subprocess.run([sys.executable, "-c", "import quarnex; print(quarnex.load_identification().path)"],
                                cwd=BUILD, env=environment, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(os.path.realpath(result.stdout.strip()), os.path.realpath(ID_LIBRARY))

    def test_without_the_command_and_without_a_subprocess(self):
        # A PATH that holds no quarnex command, and every way of starting a
        # process made to fail: the module answers all the same.
        empty = os.path.join(BUILD, "python-test-empty-path")
        os.makedirs(empty, exist_ok=True)
        environment = {k: v for k, v in os.environ.items()
                       if k not in ("QUARNEXID_LIBRARY", "QUARNEX_COMMAND", "PYTHONPATH")}
        environment["PATH"] = empty
        code = """
import os, shutil, subprocess, sys
assert shutil.which("quarnex") is None, shutil.which("quarnex")
def refused(*arguments, **keywords):
    raise AssertionError("a process was started: %r" % (arguments,))
subprocess.Popen = subprocess.run = subprocess.call = subprocess.check_output = refused
os.system = os.popen = os.execv = os.execvp = os.posix_spawn = os.fork = refused
import quarnex
mine = quarnex.identification()
dump = quarnex.identification(dump=sys.argv[1])
print(dump["code_name"])
print(mine["vendor"])
"""
        result = subprocess.run([sys.executable, "-c", code, self.TWELVE], cwd=BUILD, env=environment,
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0], "Alder Lake-S")
        self.assertEqual(lines[1], json.loads(command("--json"))["identification"]["vendor"])


@unittest.skipUnless(hasattr(os, "sched_getaffinity") and len(os.sched_getaffinity(0)) > 1,
                     "needs a thread that may run on two processors or more")
class CallersAffinity(unittest.TestCase):
    """The library pins the calling thread to the processors its affinity
    argument selects; the module gives the caller its own mask back."""

    @classmethod
    def setUpClass(cls):
        cls.library = quarnex.Library(LIBRARY)

    def setUp(self):
        self.initial = os.sched_getaffinity(0)
        self.addCleanup(os.sched_setaffinity, 0, self.initial)

    def masks(self):
        # The whole mask, and one without processor 0, which every sequence
        # with the default affinity argument moves the thread to.
        allowed = sorted(self.initial)
        return [set(allowed), set(allowed[1:])]

    def test_the_mask_is_the_same_after_report_and_answers(self):
        for mask in self.masks():
            for call in (self.library.report, self.library.answers, quarnex.report):
                os.sched_setaffinity(0, mask)
                call()
                self.assertEqual(os.sched_getaffinity(0), mask, call)
        os.sched_setaffinity(0, self.masks()[1])
        self.library.report(cpu=min(self.initial))
        self.assertEqual(os.sched_getaffinity(0), self.masks()[1])

    def test_the_library_itself_leaves_the_thread_pinned(self):
        # What the module mends: one raw call moves the thread to processor 0.
        os.sched_setaffinity(0, self.masks()[1])
        self.library.query(33, 0)
        self.assertEqual(os.sched_getaffinity(0), {0})

    def test_the_mask_is_the_same_after_a_call_that_raises(self):
        real = self.library.query

        def failing(code, affinity=0, port=""):
            answer = real(code, affinity, port)  # the library has moved the thread
            if code == 5:
                raise KeyboardInterrupt("interrupted at code 5")
            return answer

        self.library.query = failing
        self.addCleanup(delattr, self.library, "query")
        for mask in self.masks():
            os.sched_setaffinity(0, mask)
            with self.assertRaises(KeyboardInterrupt):
                self.library.report()
            self.assertEqual(os.sched_getaffinity(0), mask)

    def test_identifying_this_machine_leaves_the_mask(self):
        for mask in self.masks():
            os.sched_setaffinity(0, mask)
            quarnex.identification()
            self.assertEqual(os.sched_getaffinity(0), mask)

    def test_kept_affinity_wraps_raw_calls(self):
        mask = self.masks()[1]
        os.sched_setaffinity(0, mask)
        with quarnex.kept_affinity():
            self.library.query(-1, 0)
            self.library.query(0, 0)
        self.assertEqual(os.sched_getaffinity(0), mask)


class Loading(unittest.TestCase):
    def run_python(self, code, cwd, **env):
        environment = {k: v for k, v in os.environ.items() if k not in ("QUARNEX_LIBRARY", "PYTHONPATH")}
        environment.update(env)
        return subprocess.run([sys.executable, "-c", code], cwd=cwd, env=environment, capture_output=True,
                              text=True)

    def test_import_from_the_build_folder_prints_the_answers(self):
        result = self.run_python("import quarnex; print(quarnex.report())", BUILD)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("'version': 'B12.0817.01'", result.stdout)
        self.assertIn("'brand': ", result.stdout)

    def test_the_build_folder_copy_loads_the_library_beside_it(self):
        result = self.run_python("import quarnex; print(quarnex.load().path)", BUILD)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(os.path.realpath(result.stdout.strip()), os.path.realpath(LIBRARY))

    def test_quarnex_library_names_the_file(self):
        result = self.run_python("import quarnex; print(quarnex.load().path)", SOURCE,
                                 QUARNEX_LIBRARY=LIBRARY, PYTHONPATH=os.path.join(SOURCE, "python"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.strip(), LIBRARY)

    def test_a_missing_library_says_how_to_name_it(self):
        with self.assertRaises(OSError) as caught:
            quarnex.Library(os.path.join(BUILD, "no-such-library.so"))
        self.assertIn("QUARNEX_LIBRARY", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
