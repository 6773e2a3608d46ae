#pragma once
// Volumes of the grain shapes, in the cube of the unit of their arguments.

// Ellipsoid of full axes A, B, C: pi A B C / 6.
long double EllipsoidVolume(long double A, long double B, long double C);
// Rod of the given length and diameter: pi Diameter^2 Length / 4.
long double CylinderVolume(long double Length, long double Diameter);
// Spheroid with two axes equal to A and one equal to C: pi A^2 C / 6.
long double SpheroidVolume(long double A, long double C);
// Sphere of diameter D: pi D^3 / 6.
long double SphereVolume(long double D);
