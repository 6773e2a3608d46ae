"""Shared fixtures: the module and the C++ reference values."""
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def reference():
    """Asks the C++ layers: reference([("water_density", 20, 0), ...]) gives
    one answer per request: a float, the error message as a str, or for the
    population requests the window's list as a list of lines."""
    program = os.environ.get("SV_REFERENCE_VALUES")
    if not program:
        pytest.skip("SV_REFERENCE_VALUES is not set (run the tests through ctest)")

    def ask(requests):
        text = "".join(" ".join([name] + [repr(float(a)) for a in args]) + "\n"
                       for name, *args in requests)
        out = subprocess.run([program], input=text, capture_output=True, text=True, check=True).stdout
        answers = []
        for (name, *_), line in zip(requests, out.splitlines()):
            if line.startswith("! "):
                answers.append(line[2:])
            elif name.endswith("_lines"):
                answers.append(line.split("|"))
            else:
                answers.append(float(line))
        assert len(answers) == len(requests)
        return answers

    return ask
