"""The build backend of `pip install .` and `pip wheel .` (PEP 517, in the
source tree: no download, so it works offline with --no-build-isolation).

It builds the module for the interpreter running pip with the project's own
CMake build, configured for the Qt-free libraries and the module only
(SV_PYTHON_ONLY), installs the CMake component "python" into a staging
folder and packs that folder as a wheel. Needs cmake, a C++17 compiler and
pybind11 (Debian: cmake, g++, pybind11-dev) besides NumPy.
"""
import base64
import hashlib
import os
import pathlib
import runpy
import shutil
import subprocess
import sys
import sysconfig
import tempfile
import zipfile

SOURCE = pathlib.Path(__file__).resolve().parent.parent
NAME = "settling_velocity"


def get_requires_for_build_wheel(config_settings=None):
    return []


def _cmake(*arguments):
    subprocess.run(["cmake", *arguments], check=True, stdout=sys.stderr)


def _build(staging):
    """The package, built and installed into staging; its version."""
    with tempfile.TemporaryDirectory(prefix="settling-velocity-build-") as build:
        configure = ["-S", str(SOURCE), "-B", build, "-DSV_PYTHON_ONLY=ON", "-DCMAKE_BUILD_TYPE=Release",
                     f"-DPython3_EXECUTABLE={sys.executable}", "-DSV_PYTHON_INSTALL_DIR=."]
        if shutil.which("ccache"):
            configure += ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
        _cmake(*configure)
        jobs = [] if os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") else ["--parallel", str(os.cpu_count() or 1)]
        _cmake("--build", build, "--target", NAME, *jobs)
        _cmake("--install", build, "--component", "python", "--prefix", str(staging))
    return runpy.run_path(str(staging / NAME / "_version.py"))["__version__"]


def _tag():
    """This interpreter's wheel tag, e.g. cp311-cp311-linux_x86_64."""
    python = f"cp{sys.version_info.major}{sys.version_info.minor}"
    platform = sysconfig.get_platform().replace("-", "_").replace(".", "_")
    return f"{python}-{python}-{platform}"


def _record_line(path, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{path},sha256={digest},{len(data)}"


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    with tempfile.TemporaryDirectory(prefix="settling-velocity-stage-") as stage:
        staging = pathlib.Path(stage)
        version = _build(staging)
        dist_info = f"{NAME}-{version}.dist-info"
        files = {}
        for path in sorted((staging / NAME).iterdir()):
            if path.is_file():
                files[f"{NAME}/{path.name}"] = path.read_bytes()
        files[f"{dist_info}/METADATA"] = (
            "Metadata-Version: 2.1\n"
            f"Name: settling-velocity\nVersion: {version}\n"
            "Summary: Settling velocity of sediment grains in fresh and sea water\n"
            "Requires-Python: >=3.8\nRequires-Dist: numpy\n").encode()
        files[f"{dist_info}/WHEEL"] = (
            "Wheel-Version: 1.0\nGenerator: settling-velocity build_backend\n"
            f"Root-Is-Purelib: false\nTag: {_tag()}\n").encode()
        record = [_record_line(path, data) for path, data in files.items()] + [f"{dist_info}/RECORD,,"]
        files[f"{dist_info}/RECORD"] = ("\n".join(record) + "\n").encode()
        wheel = f"{NAME}-{version}-{_tag()}.whl"
        with zipfile.ZipFile(pathlib.Path(wheel_directory) / wheel, "w", zipfile.ZIP_DEFLATED) as archive:
            for path, data in files.items():
                archive.writestr(path, data)
    return wheel
