"""`pip install .` and `pip wheel .` from the source tree, offline, into a
virtual environment of Debian's Python (NumPy from the system)."""
import os
import pathlib
import subprocess
import sys
import zipfile

SOURCE = pathlib.Path(__file__).resolve().parents[3]


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=900, **kwargs)


def test_pip_installs_and_builds_a_wheel_offline(tmp_path):
    venv = tmp_path / "venv"
    run("/usr/bin/python3", "-m", "venv", "--system-site-packages", str(venv))
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "LD_PRELOAD")}
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", "4")
    pip = [str(venv / "bin" / "python"), "-m", "pip", "--no-cache-dir", "--disable-pip-version-check"]
    run(*pip, "install", "--no-build-isolation", "--no-index", str(SOURCE), env=env)
    example = ("import settling_velocity as sv, numpy as np; print(sv.__file__); print(sv.__version__); "
               "print(round(sv.settling_velocity(1.0), 7)); print(sv.fall_diameter(np.array([0.1]))[0] > 0)")
    out = run(str(venv / "bin" / "python"), "-c", example, env=env, cwd=str(tmp_path)).stdout.split()
    assert out[0].startswith(str(venv)) and out[2:] == ["0.1480443", "True"]
    assert out[1] in (SOURCE / "CMakeLists.txt").read_text()

    wheels = tmp_path / "wheels"
    run(*pip, "wheel", "--no-build-isolation", "--no-index", "--no-deps", "-w", str(wheels), str(SOURCE), env=env)
    [wheel] = wheels.glob("settling_velocity-*.whl")
    tag = f"cp{sys.version_info.major}{sys.version_info.minor}"
    assert f"-{tag}-{tag}-linux_" in wheel.name
    names = zipfile.ZipFile(wheel).namelist()
    assert "settling_velocity/__init__.py" in names and any(n.startswith("settling_velocity/_core.") for n in names)
