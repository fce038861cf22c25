#!/usr/bin/env python3
"""Identifies this machine's processor, or the one a machine file or CPUID
dump describes, through the Python module's identification() (which calls
libquarnexid with ctypes), and prints what it is, as identify.c does.

    python3 identify.py [FILE]
"""

import sys

import quarnex


def known(value):
    return "unknown" if value is None else value


def count(value):
    return 0 if value is None else value


def main(arguments):
    try:
        found = quarnex.identification(dump=arguments[0] if arguments else None)
    except quarnex.IdentificationError as error:
        print("identify: %s" % str(error).removeprefix("quarnex: "), file=sys.stderr)
        return 1
    print("Brand:             %s" % known(found["brand"]))
    print("Vendor:            %s, family %d, model %d, stepping %d"
          % (known(found["vendor"]), count(found["family"]), count(found["model"]), count(found["stepping"])))
    print("Microarchitecture: %s" % known(found["microarchitecture"]))
    print("Code name:         %s" % known(found["code_name"]))
    print("Process:           %s" % known(found["process"]))
    print("-march:            %s" % known(found["march"]))
    print("x86-64 level:      %d" % found["x86_64_level"])
    print("Packages:          %d, %d cores and %d threads each"
          % (count(found["packages"]), count(found["cores"]), count(found["threads"])))
    for core_type in found["core_types"]:
        print("Core type:         %s (%s), %d cores, %d threads"
              % (known(core_type["type"]), known(core_type["microarchitecture"]), count(core_type["cores"]),
                 count(core_type["threads"])))
    for cache in found["caches"]:
        line = "Cache:             L%d %s, %d KB" % (cache["level"], known(cache["kind"]), cache["size_kb"])
        if cache["instances"]:
            line += " x %d" % cache["instances"]
        if cache["core_type"]:
            line += " (%s cores)" % cache["core_type"]
        print(line)
    flags, own = found["flags"], found["own_flags"]
    print("Flags:             %d (%d of them Quarnex's own names)" % (len(flags) + len(own), len(own)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
