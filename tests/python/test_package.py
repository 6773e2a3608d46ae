"""The package around the compiled functions: version, signatures, docstrings,
pickling, and the one set of names it shares with the batch command."""
import doctest
import inspect
import os
import pathlib
import pickle
import re
import subprocess
from concurrent.futures import ProcessPoolExecutor

import pytest

import settling_velocity as sv

SOURCE = pathlib.Path(__file__).resolve().parents[2]
PUBLIC = [getattr(sv, name) for name in sv.__all__]


def test_the_version_is_the_projects():
    project = re.search(r"project\(SettlingVelocity VERSION ([0-9.]+)", (SOURCE / "CMakeLists.txt").read_text())
    assert sv.__version__ == project.group(1)


@pytest.mark.parametrize("function", PUBLIC, ids=sv.__all__)
def test_every_public_function_pickles_and_is_documented(function):
    assert pickle.loads(pickle.dumps(function)) is function
    assert function.__module__ == "settling_velocity"
    assert len(function.__doc__) > 100 and not function.__doc__.startswith(function.__name__ + "(")


def test_functions_run_in_worker_processes():
    with ProcessPoolExecutor(2) as pool:
        got = list(pool.map(sv.settling_velocity, [0.5, 1.0, 2.0]))
    assert got == [sv.settling_velocity(d) for d in (0.5, 1.0, 2.0)]


# Each keyword of the module and the batch command's option or column of the
# same input: (function, keyword, default or None, command, its name there).
NAMES = [
    (sv.water_density, "temperature", None, "water", "--temperature"),
    (sv.water_density, "salinity", 0.0, "water", "--salinity"),
    (sv.water_in_range, "temperature", None, "water", "water_in_range"),
    (sv.water_in_range, "salinity", 0.0, "water", "--salinity"),
    (sv.settling_velocity, "diameter", None, "velocity", "diameter_mm"),
    (sv.fall_diameter, "velocity", None, "diameter", "velocity_m_s"),
    (sv.sieve_diameter, "diameter", None, "velocity", "diameter_mm"),
    (sv.sieve_diameter_from_velocity, "velocity", None, "diameter", "velocity_m_s"),
    (sv.settling_velocity, "temperature", 20.0, "velocity", "--temperature"),
    (sv.settling_velocity, "salinity", 0.0, "velocity", "--salinity"),
    (sv.settling_velocity, "grain_density", 2500.0, "velocity", "--grain-density"),
    (sv.fall_diameter, "exact_fluid", False, "diameter", "--exact-fluid"),
    (sv.shape_velocity, "shape_class", None, "shape", "--shape-class"),
    (sv.shape_velocity, "long_axis", None, "shape", "long_mm"),
    (sv.shape_velocity, "inter_axis", 0.0, "shape", "inter_mm"),
    (sv.shape_reynolds, "short_axis", None, "shape", "short_mm"),
    (sv.shape_reynolds, "exact_fluid", False, "shape", "--exact-fluid"),
    (sv.sphere_population, "count", None, "population", "--count"),
    (sv.sphere_population, "distribution", None, "population", "--distribution"),
    (sv.sphere_population, "min", None, "population", "--min"),
    (sv.sphere_population, "max", None, "population", "--max"),
    (sv.sphere_population, "mean", None, "population", "--mean"),
    (sv.sphere_population, "scale", None, "population", "--scale"),
    (sv.sphere_population, "shape", None, "population", "--shape"),
    (sv.sphere_population, "mode", "diameters", "population", "--mode"),
    (sv.sphere_population, "seed", None, "population", "--seed"),
    (sv.grain_population, "shape_class", None, "population", "--shape-class"),
    (sv.grain_population, "grain_density", 2500.0, "population", "--grain-density"),
]


@pytest.fixture(scope="module")
def command_help():
    settle = os.environ.get("SV_SETTLE")
    if not settle:
        pytest.skip("SV_SETTLE is not set (run the tests through ctest)")
    return lambda command: subprocess.run([settle, command, "--help"], capture_output=True, text=True,
                                          check=True).stdout


@pytest.mark.parametrize("function, keyword, default, command, name", NAMES,
                         ids=[f"{f.__name__}.{k}" for f, k, *_ in NAMES])
def test_the_names_table(command_help, function, keyword, default, command, name):
    parameter = inspect.signature(function).parameters[keyword]
    if default is not None:
        assert parameter.default == default
    assert re.search(re.escape(name) + r"\b", command_help(command)), (command, name)


def test_axes_come_long_inter_short_everywhere_and_inter_is_optional():
    for function in (sv.shape_velocity, sv.shape_reynolds, sv.grain_population):
        names = list(inspect.signature(function).parameters)
        assert names.index("long_axis") < names.index("inter_axis") < names.index("short_axis")
    assert sv.shape_velocity(2, 2.0, short_axis=1.0) == sv.shape_velocity(2, 2.0, 0.0, 1.0)
    with pytest.raises(TypeError, match="short_axis"):
        sv.shape_velocity(2, 2.0)
    assert sv.population_columns(0)[:3] == ["long_mm", "inter_mm", "short_mm"]
    records = sv.grain_population(5, 8, "uniform", (2.0, 3.0), (1.0, 1.5), (0.5, 0.8), seed=1)
    assert (records["long_mm"] >= 2.0).all() and (records["short_mm"] <= 0.8).all()


def test_the_compiled_population_columns_give_the_names_their_docstring_shows():
    # The compiled function names the columns as the command does, in the
    # order of the compiled tables; the package adds nothing to it.
    for function in (sv._core.population_columns, sv.population_columns):
        finder, runner = doctest.DocTestFinder(), doctest.DocTestRunner()
        for test in finder.find(function, "population_columns", globs={"population_columns": function}):
            runner.run(test)
        assert runner.summarize(verbose=False) == (0, 1)
    assert sv._core.population_columns(0) == ["long_mm", "inter_mm", "short_mm", "velocity_m_s", "mass_mg"]
    assert sv._core.population_columns(None, "velocities") == ["velocity_m_s", "diameter_mm", "mass_mg"]


def test_salinity_is_documented_as_practical_salinity():
    for function in (sv.water_density, sv.settling_velocity, sv.shape_velocity):
        assert "Practical salinity" in function.__doc__
