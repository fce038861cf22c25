"""Quarnex from Python: processor information, as the Quarnex library answers it.

    import quarnex
    quarnex.report()           # {'pm_timer_port': '0', 'threads': '8', ..., 'brand': 'Intel(R) ...', ...}
    quarnex.answers()          # {-1: '0', 0: '8', ..., 36: 'N/A'}: every query code
    quarnex.report(cpu=1)      # the same for logical processor 1 alone
    quarnex.Library("/opt/quarnex/lib/libquarnex.so.12").report()
    quarnex.identification()   # {'format': 2, 'vendor': 'GenuineIntel', ..., 'core_types': [...], ...}
    quarnex.identification(dump="cpu.test")   # the same for a machine file

The module loads the shared library with ctypes (no build step): the file
named by the environment variable QUARNEX_LIBRARY, or libquarnex.so (on
Windows quarnex.dll) beside this file (the build folder holds a copy of it),
in a build folder of the source tree, in the library folder of the prefix the
module is installed in, or on the system's library search path.

Every call runs the host sequence: query code -1, then 0 with -1's answer as
the port text (the detection), then 1 to 36 in order. Answers are the
library's single-byte texts, decoded as Latin-1; "N/A" marks an item that
cannot be answered. The keys are those of `quarnex --list-codes`. The library
is single-threaded: do not call it from two threads at once.

The library moves the process to the processors the affinity argument
selects at every call and leaves it there. `answers()` and `report()` put
the affinity mask the caller had back when the sequence ends, also when a
call raises; `query()` is one raw call and leaves the mask as the library
set it (wrap a sequence of them in `kept_affinity()`).

identification() is the command's own identification of the processor from
CPUID alone (microarchitecture, code name, process, packages, cores and
threads per package, core types, x86-64 level, feature flags), which the
library does not give: it runs the quarnex command with --json and returns
its "identification" object. The command is the file named by the
environment variable QUARNEX_COMMAND, else quarnex (quarnex.exe) beside this
file, in a build folder of the source tree, in the prefix's bin folder or on
the search path.

Run as a program (python3 quarnex.py) it prints the report, one key a line.
"""

import contextlib
import ctypes
import glob
import json
import os
import shutil
import subprocess
import sys
import sysconfig

__all__ = ["CODES", "Library", "answers", "identification", "kept_affinity", "load", "query", "report"]

FIRST_CODE = -1
LAST_CODE = 36
SOVERSION = 12

# Readable name of every query code that answers an item (15 to 20 and 29 do not).
CODES = {
    "pm_timer_port": -1,
    "threads": 0,
    "cores": 1,
    "code_name": 2,
    "technology": 3,
    "package": 4,
    "identifier": 5,
    "processor_type": 6,
    "brand_id": 7,
    "family": 8,
    "model": 9,
    "stepping": 10,
    "display_family": 11,
    "display_model": 12,
    "stepping_name": 13,
    "brand": 14,
    "l1_data": 21,
    "l1_instruction": 22,
    "l2": 23,
    "l3": 24,
    "rated_clock": 25,
    "bus_clock": 26,
    "core_clock": 27,
    "multiplier": 28,
    "instruction_sets": 30,
    "model_name": 31,
    "model_designation": 32,
    "version": 33,
    "logo_file": 34,
    "frequency": 35,
    "tdp": 36,
}


def _file_names():
    if sys.platform == "win32":
        return ["quarnex.dll"]
    return ["libquarnex.so", "libquarnex.so.%d" % SOVERSION]


def _near_folders():
    """This file's folder, then a source tree's build folders (python/ beside them)."""
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(here)
    return [here, os.path.join(source, "build")] + sorted(glob.glob(os.path.join(source, "build*")))


def _candidates():
    """The places tried, in order, as full paths (or bare names for the loader)."""
    here = os.path.dirname(os.path.abspath(__file__))
    folders = _near_folders()
    # An installed module: PREFIX/lib/python3/dist-packages/quarnex.py.
    prefix_lib = os.path.normpath(os.path.join(here, "..", ".."))
    folders.append(prefix_lib)
    multiarch = sysconfig.get_config_var("MULTIARCH")
    if multiarch:
        folders.append(os.path.join(prefix_lib, multiarch))
    paths = []
    for folder in folders:
        for name in _file_names():
            path = os.path.join(folder, name)
            if path not in paths:
                paths.append(path)
    return paths


def _locate():
    explicit = os.environ.get("QUARNEX_LIBRARY")
    if explicit:
        return explicit
    for path in _candidates():
        if os.path.isfile(path):
            return path
    # The loader's own search path (ldconfig, LD_LIBRARY_PATH, PATH).
    return _file_names()[-1]


def _command_name():
    return "quarnex.exe" if sys.platform == "win32" else "quarnex"


def _locate_command():
    explicit = os.environ.get("QUARNEX_COMMAND")
    if explicit:
        return explicit
    here = os.path.dirname(os.path.abspath(__file__))
    # An installed module: PREFIX/lib/python3/dist-packages/quarnex.py, the command in PREFIX/bin.
    prefix_bin = os.path.normpath(os.path.join(here, "..", "..", "..", "bin"))
    for folder in _near_folders() + [prefix_bin]:
        path = os.path.join(folder, _command_name())
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    found = shutil.which(_command_name())
    if found:
        return found
    raise OSError("quarnex: cannot find the quarnex command; set QUARNEX_COMMAND to its path")


def identification(dump=None):
    """The command's identification of this machine's processor, or of the
    machine file `dump`: the "identification" object of `quarnex --json`
    ({"format": 2, "vendor", "family", "model", "stepping", "brand",
    "microarchitecture", "code_name", "process", "unknown", "march",
    "x86_64_level", "flags", "own_flags", "packages", "cores", "threads",
    "counts_complete", "counts_inferred", "core_types", "caches", "address_sizes", "hypervisor",
    "processors"}, as README lists them; None for what is unknown)."""
    arguments = [_locate_command(), "--json"]
    if dump is not None:
        arguments += ["--dump", os.fspath(dump)]
    run = subprocess.run(arguments, capture_output=True, text=True)
    if run.returncode != 0:
        raise OSError("quarnex: %s failed: %s" % (" ".join(arguments), run.stderr.strip()))
    return json.loads(run.stdout)["identification"]


class Library:
    """One loaded copy of the library. Its answers describe the processor the
    affinity argument selects (the process affinity mask becomes affinity + 1)."""

    def __init__(self, path=None):
        self.path = path or _locate()
        try:
            self._dll = ctypes.CDLL(self.path)
        except OSError as error:
            raise OSError(
                "quarnex: cannot load the library (%s); set QUARNEX_LIBRARY to its path" % error
            ) from error
        self._func = self._dll.QvFunc
        self._func.argtypes = [ctypes.c_int32, ctypes.c_int32, ctypes.c_char_p, ctypes.c_char_p]
        self._func.restype = ctypes.c_char_p

    def query(self, code, affinity=0, port=""):
        """One raw call of QvFunc; `port` is the port text that code 0 reads."""
        raw = self._func(int(code), int(affinity), port.encode("latin-1"), None)
        return (raw or b"").decode("latin-1")

    def answers(self, affinity=0, cpu=None):
        """Runs the host sequence and returns {code: answer} for codes -1 to 36;
        the caller's affinity mask is the same afterwards."""
        affinity = _affinity(affinity, cpu)
        with kept_affinity():
            port = self.query(-1, affinity)
            result = {-1: port}
            for code in range(0, LAST_CODE + 1):
                result[code] = self.query(code, affinity, port)
        return result

    def report(self, affinity=0, cpu=None):
        """Runs the host sequence and returns {readable name: answer}."""
        by_code = self.answers(affinity, cpu)
        return {name: by_code[code] for name, code in CODES.items()}


def _affinity(affinity, cpu):
    """The affinity argument; `cpu` K selects logical processor K alone (mask 1 << K)."""
    if cpu is None:
        return affinity
    if not 0 <= cpu <= 31:
        raise ValueError("cpu must be 0 to 31")
    return (1 << cpu) - 1


@contextlib.contextmanager
def kept_affinity():
    """Saves the affinity mask on entry and puts it back on exit, whatever
    happened in between. On Linux the library sets the calling thread's mask
    (which the threads and processes it starts later inherit); on Windows the
    process mask."""
    saved = _get_affinity()
    try:
        yield
    finally:
        if saved is not None:
            _set_affinity(saved)


if sys.platform == "win32":
    def _kernel32():
        from ctypes import wintypes

        kernel32 = ctypes.WinDLL("kernel32", use_last_error=True)
        mask = ctypes.c_size_t  # DWORD_PTR
        kernel32.GetCurrentProcess.restype = wintypes.HANDLE
        kernel32.GetProcessAffinityMask.argtypes = [wintypes.HANDLE, ctypes.POINTER(mask), ctypes.POINTER(mask)]
        kernel32.GetProcessAffinityMask.restype = wintypes.BOOL
        kernel32.SetProcessAffinityMask.argtypes = [wintypes.HANDLE, mask]
        kernel32.SetProcessAffinityMask.restype = wintypes.BOOL
        return kernel32

    def _get_affinity():
        kernel32 = _kernel32()
        process, system = ctypes.c_size_t(), ctypes.c_size_t()
        if not kernel32.GetProcessAffinityMask(kernel32.GetCurrentProcess(), ctypes.byref(process),
                                               ctypes.byref(system)):
            raise OSError(ctypes.get_last_error(), "GetProcessAffinityMask failed")
        return process.value

    def _set_affinity(saved):
        kernel32 = _kernel32()
        if not kernel32.SetProcessAffinityMask(kernel32.GetCurrentProcess(), saved):
            raise OSError(ctypes.get_last_error(), "SetProcessAffinityMask failed")
elif hasattr(os, "sched_getaffinity"):
    def _get_affinity():
        return os.sched_getaffinity(0)

    def _set_affinity(saved):
        os.sched_setaffinity(0, saved)
else:
    def _get_affinity():
        return None

    def _set_affinity(saved):
        pass


_default = None


def load(path=None):
    """The module's library, loaded on first use (or from `path`)."""
    global _default
    if _default is None or path is not None:
        _default = Library(path)
    return _default


def query(code, affinity=0, port=""):
    return load().query(code, affinity, port)


def answers(affinity=0, cpu=None):
    return load().answers(affinity, cpu)


def report(affinity=0, cpu=None):
    return load().report(affinity, cpu)


def _main():
    items = report()
    width = max(len(name) for name in items)
    for name, value in items.items():
        print("%-*s  %s" % (width, name, value))


if __name__ == "__main__":
    _main()
