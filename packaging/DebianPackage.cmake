# The Debian package, made with `cpack -G DEB` in a build folder (see
# packaging/build-package.sh). Run-time dependencies on libraries come from
# dpkg-shlibdeps; plugins and fonts the program loads by name are listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SV_PROGRAM_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SV_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # <name>_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# One package per install component: `program` for the desktop program and
# its files. A component `python` (the Python module) becomes the package
# python3-settling-velocity once something installs into it.
set(CPACK_DEB_COMPONENT_INSTALL ON)
# CPack makes one package per component only when it is told them all, even
# for a single one.
get_cmake_property(CPACK_COMPONENTS_ALL COMPONENTS)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ${SV_PROGRAM_NAME})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS
  "qt6-image-formats-plugins, fonts-wine, fonts-urw-base35")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "settling velocity of sediment grains in fresh and sea water")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
"A desktop calculator for sedimentologists, oceanographers and hydraulic
engineers. From the water's temperature and salinity it computes the density
and dynamic viscosity of fresh or sea water, and converts a grain's fall
diameter into its settling velocity and back, with its sieve diameter, volume
and mass. It also computes non-spherical grains of nine shape classes,
generates random grain populations saved as text files, and shows their
frequency histograms in 2D or 3D charts that can be edited, printed and
exported as pictures.")

# The Python module goes into a package of its own, as Debian's Python policy
# has it (python3-<name>): scripts can use it without the desktop program and
# its Qt libraries, and the program needs no Python. Its install rules name
# COMPONENT python, and call sv_install_package_docs(python3-settling-velocity
# python) for its copyright file and changelog. A compiled module is built
# for one Python version: the bounds below follow Debian 12's python3.
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-${SV_PROGRAM_NAME})
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3 (>= 3.11~), python3 (<< 3.12), python3-numpy")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION
"The calculations of the Settling Velocity calculator as a Python module:
water density and viscosity from temperature and salinity, settling velocity
and fall diameter of spherical and non-spherical grains, and random grain
populations.")

include(CPack)
