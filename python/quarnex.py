"""Quarnex from Python: processor information, as the Quarnex library answers it.

    import quarnex
    quarnex.report()           # {'pm_timer_port': '0', 'threads': '8', ..., 'brand': 'Intel(R) ...', ...}
    quarnex.answers()          # {-1: '0', 0: '8', ..., 36: 'N/A'}: every query code
    quarnex.report(cpu=1)      # the same for logical processor 1 alone
    quarnex.Library("/opt/quarnex/lib/libquarnex.so.12").report()
    quarnex.identification()   # {'format': 2, 'vendor': 'GenuineIntel', 'microarchitecture': ..., ...}
    quarnex.identification(dump="cpu.test")   # the same for a machine file or CPUID dump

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

The module checks what the command checks, with the command's messages: an
`affinity` or `cpu` that `quarnex --affinity` or `--cpu` would refuse on this
machine raises ValueError before any call, and query() takes a code as
`quarnex --query` does (a number, a QV_ constant or a key: query("brand")).

The library moves the process to the processors the affinity argument
selects at every call and leaves it there. `answers()` and `report()` put
the affinity mask the caller had back when the sequence ends, also when a
call raises; `query()` is one raw call and leaves the mask as the library
set it (wrap a sequence of them in `kept_affinity()`).

identification() is Quarnex's own identification of the processor from
CPUID alone (microarchitecture, code name, process, -march name, packages,
cores and threads per package, core types, caches, x86-64 level, feature
flags), which the library above does not give: it calls the identification
library libquarnexid.so.1 (quarnexid.dll) through ctypes and returns the
object that `quarnex --json` prints under "identification". That library is
found as libquarnex is: the file named by QUARNEXID_LIBRARY, else beside this
file, in a build folder of the source tree, in the library folder of the
prefix, or on the system's library search path. A failed load raises
IdentificationError with the library's message. Separate threads may
identify at once; reading this machine leaves the caller's affinity mask as
it was.

Run as a program (python3 quarnex.py) it prints the report, one key a line.
"""

import contextlib
import ctypes
import glob
import json
import os
import sys
import sysconfig

__all__ = ["CODES", "CONSTANTS", "IdentificationError", "IdentificationLibrary", "Library", "answers", "identification",
           "kept_affinity", "load", "load_identification", "query", "report"]

FIRST_CODE = -1
LAST_CODE = 36
SOVERSION = 12
ID_SOVERSION = 1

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


# The quarnex.h constant of each code: QV_ and the key in capitals, but for two.
CONSTANTS = dict({"QV_FIRMWARE_PROBE": -1, "QV_DETECT": 0},
                 **{"QV_" + key.upper(): code for key, code in CODES.items() if code > 0})

_MAX_CPU = 31  # the highest bit of the affinity mask


def _code(code):
    """A query code given as the command takes one: an int as it is (one raw
    call of the library, which answers N/A for a code without an item), or a
    text: a decimal number from -1 to 36, a QV_ constant or a key, in any
    letter case. Refused as the command refuses it."""
    if isinstance(code, str):
        text = code.lower()
        digits = text[1:] if text[:1] in "+-" else text
        if digits.isascii() and digits.isdigit() and 0 < len(digits) <= 4:
            if FIRST_CODE <= int(text) <= LAST_CODE:
                return int(text)
        else:
            for name, number in list(CODES.items()) + list(CONSTANTS.items()):
                if name.lower() == text:
                    return number
        raise ValueError("quarnex: --query %s: not a query code (see quarnex --list-codes)" % code)
    return int(code)


def _processors_text(count):
    return "%d logical processor%s" % (count, "" if count == 1 else "s")


def _processor_count():
    """The logical processors the system reports, as the command counts them."""
    try:
        online = os.sysconf("SC_NPROCESSORS_ONLN")
    except (AttributeError, ValueError, OSError):
        online = os.cpu_count()
    return online if online and online > 0 else 1


def _selection(affinity, cpu, count):
    """The affinity argument of `affinity` or `cpu` on a machine of `count`
    logical processors, refused with the command's message where the command
    refuses --affinity or --cpu."""
    if cpu is not None and affinity:
        raise ValueError("quarnex: --affinity excludes --cpu")
    if cpu is not None:
        if not 0 <= cpu <= _MAX_CPU:
            raise ValueError("quarnex: --cpu %d: a logical processor from 0 to %d" % (cpu, _MAX_CPU))
        if cpu >= count:
            raise ValueError("quarnex: --cpu %d: the machine has %s" % (cpu, _processors_text(count)))
        return _affinity(affinity, cpu)
    if not -(1 << 31) <= affinity < (1 << 31):
        raise ValueError("quarnex: --affinity %d: out of the range of a 32-bit argument" % affinity)
    # The system refuses a process mask that selects no processor or names
    # one it lacks; the answers would then come from any processor.
    mask = (affinity + 1) & 0xFFFFFFFF
    machine = 0xFFFFFFFF if count >= 32 else (1 << count) - 1
    if mask == 0 or mask & ~machine:
        raise ValueError("quarnex: --affinity %d: mask %08X %s; the machine has %s" % (
            affinity, mask, "selects no processor" if mask == 0 else "names processors the machine lacks",
            _processors_text(count)))
    return affinity


def _file_names(base="quarnex", soversion=SOVERSION):
    """The library's file names, the SONAME last (the one the loader is asked for)."""
    if sys.platform == "win32":
        return ["%s.dll" % base]
    return ["lib%s.so" % base, "lib%s.so.%d" % (base, soversion)]


def _near_folders():
    """This file's folder, then a source tree's build folders (python/ beside them)."""
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(here)
    return [here, os.path.join(source, "build")] + sorted(glob.glob(os.path.join(source, "build*")))


def _candidates(names=None):
    """The places tried, in order, as full paths."""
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
        for name in names or _file_names():
            path = os.path.join(folder, name)
            if path not in paths:
                paths.append(path)
    return paths


def _locate(variable="QUARNEX_LIBRARY", names=None):
    names = names or _file_names()
    explicit = os.environ.get(variable)
    if explicit:
        return explicit
    for path in _candidates(names):
        if os.path.isfile(path):
            return path
    # The loader's own search path (ldconfig, LD_LIBRARY_PATH, PATH).
    return names[-1]


class IdentificationError(OSError):
    """A load of the identification library failed: `status` is its status
    code (quarnexid.h: 3 cannot open, 4 not a machine, ...), the text its
    message."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status


_HANDLE = ctypes.c_void_p
# The functions of quarnexid.h the module calls: (argument types, result type).
_ID_FUNCTIONS = {
    "create": ([], _HANDLE),
    "destroy": ([_HANDLE], None),
    "load_system": ([_HANDLE, ctypes.c_uint], ctypes.c_int),
    "load_file": ([_HANDLE, ctypes.c_char_p, ctypes.c_uint], ctypes.c_int),
    "load_buffer": ([_HANDLE, ctypes.c_char_p, ctypes.c_size_t, ctypes.c_char_p, ctypes.c_uint], ctypes.c_int),
    "message": ([_HANDLE], ctypes.c_char_p),
    "status_text": ([ctypes.c_int], ctypes.c_char_p),
    "json": ([_HANDLE, ctypes.c_char_p, ctypes.c_size_t], ctypes.c_size_t),
}


class IdentificationLibrary:
    """One loaded copy of the identification library, libquarnexid.so.1
    (quarnexid.dll): its C interface through ctypes."""

    def __init__(self, path=None):
        self.path = path or _locate("QUARNEXID_LIBRARY", _file_names("quarnexid", ID_SOVERSION))
        try:
            dll = ctypes.CDLL(self.path)
        except OSError as error:
            raise OSError(
                "quarnex: cannot load the identification library (%s); set QUARNEXID_LIBRARY to its path" % error
            ) from error
        for name, (arguments, result) in _ID_FUNCTIONS.items():
            function = getattr(dll, "qxid_" + name)
            function.argtypes = arguments
            function.restype = result
            setattr(self, "_" + name, function)

    def identification(self, dump=None, data=None, name=None):
        """This machine's identification, or that of the machine file or dump
        at the path `dump`, or of one held in `data` (bytes; `name` is used in
        messages): the "identification" object of `quarnex --json`."""
        handle = self._create()
        if not handle:
            raise MemoryError("quarnex: the identification library is out of memory")
        try:
            if data is not None:
                data = bytes(data)
                status = self._load_buffer(handle, data, len(data), None if name is None else os.fsencode(name), 0)
            elif dump is not None:
                status = self._load_file(handle, os.fsencode(dump), 0)
            else:
                status = self._load_system(handle, 0)
            if status != 0:
                message = (self._message(handle) or b"").decode("utf-8", "replace")
                if not message:
                    message = (self._status_text(status) or b"").decode("utf-8", "replace")
                raise IdentificationError(status, "quarnex: %s" % message)
            size = self._json(handle, None, 0)
            text = ctypes.create_string_buffer(size + 1)
            self._json(handle, text, size + 1)
            return json.loads(text.raw[:size].decode("utf-8", "replace"))
        finally:
            self._destroy(handle)


def load_identification(path=None):
    """The module's identification library, loaded on first use (or from `path`)."""
    return _loaded(IdentificationLibrary, path)


def identification(dump=None, data=None, name=None):
    """Quarnex's identification of this machine's processor, or of the
    machine file or CPUID dump at the path `dump` (or held in the bytes
    `data`): the "identification" object of `quarnex --json` as a dict
    ({"format", "vendor", "microarchitecture", "code_name", "core_types":
    [...], "caches": [...], "x86_64_level", "flags": [...], "counts_inferred", ...}; None for
    what is unknown). Raises IdentificationError when the machine cannot be
    read."""
    return load_identification().identification(dump, data, name)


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
        """One raw call of QvFunc; `port` is the port text that code 0 reads.
        `code` is a number, or a text as `quarnex --query` takes it ("brand",
        "QV_BRAND", "14")."""
        raw = self._func(_code(code), int(affinity), port.encode("latin-1"), None)
        return (raw or b"").decode("latin-1")

    def answers(self, affinity=0, cpu=None):
        """Runs the host sequence and returns {code: answer} for codes -1 to 36;
        the caller's affinity mask is the same afterwards. An `affinity` or
        `cpu` that the command would refuse on this machine raises ValueError
        with the command's message."""
        affinity = _selection(affinity, cpu, _processor_count())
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


# The module's own copy of each library, by class.
_libraries = {}


def _loaded(kind, path):
    if path is not None or kind not in _libraries:
        _libraries[kind] = kind(path)
    return _libraries[kind]


def load(path=None):
    """The module's library, loaded on first use (or from `path`)."""
    return _loaded(Library, path)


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
