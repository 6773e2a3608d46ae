#!/bin/sh
# Builds the fuzz harnesses (metafile reading, the CSV reader, the chart's picture writers)
# with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer into fuzz/out (needs clang-14 and
# libclang-rt-14-dev, and the program's own build packages).
set -e
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../src"
out="$here/out"
mkdir -p "$out"
CXX=${CXX:-clang++-14}
flags="-std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$src \
  $(pkg-config --cflags Qt6Core libwmf)"
libs="$(pkg-config --libs Qt6Core libwmf) -lemf2svg"
checks="$src/picture/BitmapCheck.cpp $src/picture/EmfCheck.cpp $src/picture/WmfCheck.cpp"
convert="$src/picturereader/EmfToSvg.cpp $src/picturereader/PlayMetafile.cpp $src/picturereader/WmfTextAlign.cpp"
$CXX $flags -o "$out/fuzz_checks" "$here/FuzzChecks.cpp" $checks $libs
$CXX $flags -DFUZZ_EMF -o "$out/fuzz_emf" "$here/FuzzMetafile.cpp" $checks $convert $libs
$CXX $flags -o "$out/fuzz_wmf" "$here/FuzzMetafile.cpp" $checks $convert $libs
# settle's CSV reader, with the command's own sources and the model below it.
cli=$(ls "$src"/cli/*.cpp | grep -v /main.cpp)
model=$(ls "$src"/grains/*.cpp "$src"/populationlines/*.cpp "$src"/physics/*.cpp "$src"/runtime/*.cpp)
$CXX $flags -DSETTLE_VERSION='"fuzz"' -o "$out/fuzz_csv" "$here/FuzzCsv.cpp" $cli $model $libs
$CXX $flags -DSETTLE_VERSION='"fuzz"' -o "$out/fuzz_csv_threads" "$here/FuzzCsvThreads.cpp" $cli $model $libs
# The chart and its writers, built by CMake with the same sanitizers.
cmake -S "$here/chart" -B "$out/chart-build" -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE=None
cmake --build "$out/chart-build" -j4 --target fuzz_chart_writers
cp "$out/chart-build/fuzz_chart_writers" "$out/"
python3 "$here/seeds.py" "$out/seeds"
echo "built in $out"
