"""Element-wise functions over every kind of array a caller may hold.

The compiled functions take NumPy arrays. Here pandas Series, xarray
DataArrays, dask arrays and dask DataFrame columns, and NumPy masked arrays
are taken apart into those and put back together as the kind that came in.
pandas, xarray and dask are imported only when such an argument comes.
"""
import numpy as np


def _library(value):
    """The library an argument's type comes from ("pandas", "xarray", ...)."""
    return type(value).__module__.partition(".")[0]


def _kind(value):
    if isinstance(value, np.ma.MaskedArray):
        return "masked"
    library = _library(value)
    if library == "xarray":
        return "xarray"
    if library == "dask":
        # A dask DataFrame column has partitions, a dask array blocks.
        return "dask_frame" if hasattr(value, "map_partitions") else "dask"
    if library == "pandas":
        if type(value).__name__ == "DataFrame":
            raise TypeError("pass the columns of a DataFrame (Series), not the DataFrame")
        if type(value).__name__ == "Series":
            return "pandas"
    return None


# Arguments the compiled functions take as they are: the common call skips
# the look at every argument's kind.
_PLAIN = frozenset((float, int, bool, np.ndarray, np.float64, list, tuple))


def apply(public, core, name, args, kwargs, dtype=np.float64):
    """public(*args, **kwargs) computed by core over any kind of input;
    name is the result's name (the batch command's result column), dtype
    its values' type (float64, or bool for a flag)."""
    if all(type(a) in _PLAIN for a in args):
        return core(*args, **kwargs)
    kinds = {_kind(a) for a in args}
    if "xarray" in kinds:
        return _xarray(public, name, args, kwargs)
    if "dask" in kinds:
        return _dask_array(public, args, kwargs, dtype)
    if "dask_frame" in kinds:
        return _dask_frame(public, name, args, kwargs, dtype)
    if "pandas" in kinds:
        return _pandas(core, name, args, kwargs, dtype)
    if "masked" in kinds:
        return _masked(core, args, kwargs)
    return core(*args, **kwargs)


def _xarray(public, name, args, kwargs):
    import xarray as xr

    # Broadcast by dimension name, coordinates kept; a dask-backed array
    # stays lazy (public then gets dask arrays).
    result = xr.apply_ufunc(public, *args, kwargs=kwargs, dask="allowed")
    return result.rename(name)


def _dask_array(public, args, kwargs, dtype):
    import dask.array as da

    arrays = [a for a in args if np.ndim(a) > 0]
    shapes = [da.asarray(a) for a in arrays]
    broadcast = iter(da.broadcast_arrays(*shapes))
    blocks = [next(broadcast) if np.ndim(a) > 0 else a for a in args]
    # Block by block, each block a NumPy call of the same function.
    return da.map_blocks(public, *blocks, dtype=dtype,
                         meta=np.empty((0,) * len(shapes[0].shape), dtype=dtype), **kwargs)


def _dask_frame(public, name, args, kwargs, dtype):
    import dask.dataframe as dd
    import pandas as pd

    meta = pd.Series(dtype=dtype, name=name)
    return dd.map_partitions(public, *args, meta=meta, **kwargs)


def _pandas(core, name, args, kwargs, dtype):
    import pandas as pd

    series = [a for a in args if isinstance(a, pd.Series)]
    # Aligned as pandas arithmetic aligns them: an index kept when all are
    # equal, else the outer join of the indexes, one pair at a time.
    index = series[0].index
    for other in series[1:]:
        if not index.equals(other.index):
            index = index.join(other.index, how="outer")
    missing = np.zeros(len(index), dtype=bool)
    nullable = False
    values = []
    for a in args:
        if isinstance(a, pd.Series):
            aligned = a if a.index.equals(index) else a.reindex(index)
            if pd.api.types.is_extension_array_dtype(aligned.dtype):
                nullable = True
                missing |= aligned.isna().to_numpy()
            a = aligned.to_numpy(dtype=np.float64, na_value=np.nan)
        values.append(a)
    result = np.asarray(core(*values, **kwargs), dtype=dtype)
    if nullable:
        # Missing in, missing out (pd.NA); NaN from errors="nan" stays NaN.
        nullable_array = pd.arrays.BooleanArray if dtype is bool else pd.arrays.FloatingArray
        result = nullable_array(result, missing)
    return pd.Series(result, index=index, name=name)


def _masked(core, args, kwargs):
    masks = []
    filled = []
    for a in args:
        if isinstance(a, np.ma.MaskedArray):
            masks.append(np.ma.getmaskarray(a))
            # A NaN argument is not computed: the masked elements give NaN under the mask.
            a = np.ma.filled(a.astype(np.float64), np.nan)
        filled.append(a)
    result = np.asarray(core(*filled, **kwargs))
    mask = np.broadcast_to(np.logical_or.reduce(np.broadcast_arrays(*masks)), result.shape)
    return np.ma.MaskedArray(result, mask=mask.copy())
