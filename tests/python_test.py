"""The Python module: loading, the host sequence and its names, against the
library and the command of the build folder in QUARNEX_BUILD_DIR."""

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

    def setUp(self):
        self.saved = os.environ.get("QUARNEX_COMMAND")
        os.environ["QUARNEX_COMMAND"] = COMMAND

    def tearDown(self):
        if self.saved is None:
            os.environ.pop("QUARNEX_COMMAND", None)
        else:
            os.environ["QUARNEX_COMMAND"] = self.saved

    def test_is_the_object_the_command_prints(self):
        theirs = json.loads(command("--json"))["identification"]
        self.assertEqual(quarnex.identification(), theirs)
        self.assertEqual(list(theirs)[:3], ["format", "vendor", "family"])
        self.assertEqual(theirs["format"], 2)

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

    def test_a_missing_file_raises(self):
        with self.assertRaises(OSError):
            quarnex.identification(dump=os.path.join(BUILD, "no-such-machine.txt"))

    def test_the_build_folder_copy_finds_the_command_beside_it(self):
        environment = {k: v for k, v in os.environ.items() if k not in ("QUARNEX_COMMAND", "PYTHONPATH")}
        result = subprocess.run([sys.executable, "-c", "import quarnex; print(quarnex._locate_command())"], cwd=BUILD,
                                env=environment, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(os.path.realpath(result.stdout.strip()), os.path.realpath(COMMAND))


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
