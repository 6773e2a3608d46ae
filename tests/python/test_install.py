"""The install rule: the module lands in the interpreter's own search path
under the prefix, and imports from there."""
import os
import subprocess
import sys

import pytest


def test_installed_module_imports_from_the_python_path(tmp_path):
    build, prefix, folder = (os.environ.get(v) for v in ("SV_BUILD_DIR", "SV_INSTALL_PREFIX", "SV_PYTHON_INSTALL_DIR"))
    if not build:
        pytest.skip("run through ctest")
    # cmake is not built with the sanitizers: it runs without their preloaded runtime.
    cmake_env = {k: v for k, v in os.environ.items() if k != "LD_PRELOAD"}
    subprocess.run(["cmake", "--install", build, "--component", "python"], check=True, capture_output=True,
                   env=dict(cmake_env, DESTDIR=str(tmp_path)), timeout=120)
    target = os.path.join(prefix, folder)
    staged = str(tmp_path) + target
    assert any(name.startswith("_core.") for name in os.listdir(os.path.join(staged, "settling_velocity")))
    if prefix in ("/usr", "/usr/local"):
        assert target in sys.path
    env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    env["PYTHONPATH"] = staged
    out = subprocess.run([sys.executable, "-c", "import settling_velocity as sv; print(sv.__file__); "
                          "print(round(sv.settling_velocity(1), 7))"],
                         check=True, capture_output=True, text=True, env=env, cwd=str(tmp_path)).stdout.split()
    assert out[0].startswith(staged) and out[1] == "0.1480443"
