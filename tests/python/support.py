"""Comparisons the tests share."""
import math


def same(a, b):
    """Equal, bit for bit as printed with 17 digits; NaN equals NaN."""
    if isinstance(a, float) and isinstance(b, float) and math.isnan(a) and math.isnan(b):
        return True
    return a == b


def same_list(got, want):
    return len(got) == len(want) and all(same(float(g), w) for g, w in zip(got, want))


def refused_as_nan(answers):
    """The reference's answers with each refusal (a message) as NaN."""
    return [math.nan if isinstance(a, str) else a for a in answers]
