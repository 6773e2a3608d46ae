"""Prints where a Python extension module belongs under an install prefix.

The answer is relative to the prefix: the first folder of this interpreter's
search path that lies under the prefix (Debian's lib/python3/dist-packages
for /usr, lib/python3.X/dist-packages for /usr/local), or else the platform
library folder of the standard prefix scheme (lib/python3.X/site-packages).
"""
import os
import sys
import sysconfig


def install_dir(prefix):
    prefix = os.path.normpath(prefix)
    for entry in sys.path:
        entry = os.path.normpath(entry) if entry else ""
        if os.path.basename(entry) not in ("dist-packages", "site-packages"):
            continue
        relative = os.path.relpath(entry, prefix)
        # /usr/local/lib/... lies under /usr too, but belongs to /usr/local.
        if relative.startswith("lib" + os.sep):
            return relative
    scheme = "posix_prefix" if "posix_prefix" in sysconfig.get_scheme_names() else None
    path = sysconfig.get_path("platlib", scheme, vars={"platbase": prefix, "base": prefix})
    return os.path.relpath(path, prefix)


if __name__ == "__main__":
    print(install_dir(sys.argv[1]))
