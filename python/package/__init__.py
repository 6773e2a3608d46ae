"""Settling velocity of sediment grains in fresh and sea water.

The same physics as the Settling Velocity program and its batch command
``settle``, computed in C++ (the extension settling_velocity._core) in 80-bit
extended precision and returned as float64.

Every element-wise function takes scalars or array_like arguments with NumPy
broadcasting and returns a float for scalar arguments, else an ndarray of
float64 in the broadcast shape (water_in_range: bool); large arrays are
computed without the GIL on all processor cores, and Ctrl-C stops a long
call. Inputs keep their kind:

- a pandas Series gives a Series (several are aligned by index as pandas
  arithmetic aligns them; nullable Float64/Int64 values that are missing
  give missing results), named after the command's result column;
- an xarray DataArray gives a DataArray with its dimensions and coordinates
  (several broadcast by dimension name);
- a dask array gives a lazy dask array, computed block by block, and a dask
  DataFrame column a dask Series (partition by partition);
- a NumPy masked array gives a masked array with the same mask (masked
  elements are not computed).

The names are those of ``settle``: keywords after its options
(temperature, salinity, grain_density, exact_fluid, shape_class, mode, min,
max, ...), axes in the order long, inter, short, population fields after
its CSV columns. Units: temperature in degrees Celsius, salinity practical
salinity (the window's g/kg), densities in kg/m3, viscosity in kg/(m s),
diameters and axes in mm, velocities in m/s.

Where the program shows an error box, a scalar call raises ValueError with
the program's message; an array call raises ValueError naming the index of
the first refused element (also in the exception's ``index`` attribute), or,
with errors="nan", returns NaN there. An element with a NaN argument gives
NaN without an error.
"""
import numpy as np

from . import _core
from ._kinds import apply as _apply
from ._version import __version__

__all__ = [
    "water_density", "water_viscosity", "water_in_range", "settling_velocity", "fall_diameter", "sieve_diameter",
    "sieve_diameter_from_velocity", "shape_velocity", "shape_reynolds", "sphere_population",
    "grain_population", "population_columns",
]

# The window's start-up water and grain density.
_TEMPERATURE = 20.0
_SALINITY = 0.0
_GRAIN_DENSITY = 2500.0


def _documented(core):
    """A public function with the docstring of its compiled peer, less its
    opening signature line (inspect.signature reads the function itself)."""
    def take(function):
        function.__doc__ = core.__doc__.partition("\n\n")[2]
        return function
    return take


@_documented(_core.water_density)
def water_density(temperature, salinity=_SALINITY, *, errors="raise"):
    return _apply(water_density, _core.water_density, "density_kg_m3", (temperature, salinity), {"errors": errors})


@_documented(_core.water_viscosity)
def water_viscosity(temperature, salinity=_SALINITY, *, errors="raise"):
    return _apply(water_viscosity, _core.water_viscosity, "viscosity_kg_m_s", (temperature, salinity),
                  {"errors": errors})


@_documented(_core.water_in_range)
def water_in_range(temperature, salinity=_SALINITY):
    return _apply(water_in_range, _core.water_in_range, "water_in_range", (temperature, salinity), {}, dtype=bool)


def _sphere(public, core, column, value, temperature, salinity, grain_density, exact_fluid, errors):
    return _apply(public, core, column, (value, temperature, salinity, grain_density),
                  {"exact_fluid": exact_fluid, "errors": errors})


@_documented(_core.settling_velocity)
def settling_velocity(diameter, temperature=_TEMPERATURE, salinity=_SALINITY, grain_density=_GRAIN_DENSITY, *,
                      exact_fluid=False, errors="raise"):
    return _sphere(settling_velocity, _core.settling_velocity, "velocity_m_s", diameter, temperature, salinity,
                   grain_density, exact_fluid, errors)


@_documented(_core.fall_diameter)
def fall_diameter(velocity, temperature=_TEMPERATURE, salinity=_SALINITY, grain_density=_GRAIN_DENSITY, *,
                  exact_fluid=False, errors="raise"):
    return _sphere(fall_diameter, _core.fall_diameter, "diameter_mm", velocity, temperature, salinity,
                   grain_density, exact_fluid, errors)


@_documented(_core.sieve_diameter)
def sieve_diameter(diameter, temperature=_TEMPERATURE, salinity=_SALINITY, grain_density=_GRAIN_DENSITY, *,
                   exact_fluid=False, errors="raise"):
    return _sphere(sieve_diameter, _core.sieve_diameter, "sieve_diameter_mm", diameter, temperature, salinity,
                   grain_density, exact_fluid, errors)


@_documented(_core.sieve_diameter_from_velocity)
def sieve_diameter_from_velocity(velocity, temperature=_TEMPERATURE, salinity=_SALINITY,
                                 grain_density=_GRAIN_DENSITY, *, exact_fluid=False, errors="raise"):
    return _sphere(sieve_diameter_from_velocity, _core.sieve_diameter_from_velocity, "sieve_diameter_mm", velocity,
                   temperature, salinity, grain_density, exact_fluid, errors)


def _shape(public, core, column, shape_class, axes, fluid, exact_fluid, errors):
    if axes[2] is None:
        raise TypeError(f"{public.__name__}() missing required argument: 'short_axis'")
    return _apply(public, core, column, (shape_class, *axes, *fluid), {"exact_fluid": exact_fluid, "errors": errors})


@_documented(_core.shape_velocity)
def shape_velocity(shape_class, long_axis, inter_axis=0.0, short_axis=None, temperature=_TEMPERATURE,
                   salinity=_SALINITY, grain_density=_GRAIN_DENSITY, *, exact_fluid=False, errors="raise"):
    return _shape(shape_velocity, _core.shape_velocity, "velocity_m_s", shape_class,
                  (long_axis, inter_axis, short_axis), (temperature, salinity, grain_density), exact_fluid, errors)


@_documented(_core.shape_reynolds)
def shape_reynolds(shape_class, long_axis, inter_axis=0.0, short_axis=None, temperature=_TEMPERATURE,
                   salinity=_SALINITY, grain_density=_GRAIN_DENSITY, *, exact_fluid=False, errors="raise"):
    return _shape(shape_reynolds, _core.shape_reynolds, "reynolds", shape_class,
                  (long_axis, inter_axis, short_axis), (temperature, salinity, grain_density), exact_fluid, errors)


def _records(table, names):
    """The table's columns as the fields of a structured array."""
    records = np.empty(len(table), dtype=[(n, np.float64) for n in names])
    for column, n in enumerate(names):
        records[n] = table[:, column]
    return records


@_documented(_core.population_columns)
def population_columns(shape_class=None, mode="diameters"):
    return _core.population_columns(shape_class, mode)


@_documented(_core.sphere_population)
def sphere_population(count, distribution, min=None, max=None, *, mean=None, scale=None, shape=None,
                      cumulative=None, diameters=None, mode="diameters", seed=None, temperature=_TEMPERATURE,
                      salinity=_SALINITY, grain_density=_GRAIN_DENSITY):
    table = _core.sphere_population(count, distribution, min, max, mean=mean, scale=scale, shape=shape,
                                    cumulative=cumulative, diameters=diameters, mode=mode, seed=seed,
                                    temperature=temperature, salinity=salinity, grain_density=grain_density)
    return _records(table, _core.population_columns(None, mode))


@_documented(_core.grain_population)
def grain_population(count, shape_class, distribution, long_axis, inter_axis=None, short_axis=None, *, seed=None,
                     temperature=_TEMPERATURE, salinity=_SALINITY, grain_density=_GRAIN_DENSITY):
    table = _core.grain_population(count, shape_class, distribution, long_axis, inter_axis, short_axis, seed=seed,
                                   temperature=temperature, salinity=salinity, grain_density=grain_density)
    return _records(table, _core.population_columns(shape_class))
