#!/usr/bin/env python3
"""mesh_files.py - reads back a model exported as glTF (binary, and with external buffers) and as binary STL,
and checks the files.

    mesh_files.py FILE.glb FILE.gltf FILE.stl TRIANGLES [XMIN YMIN ZMIN XMAX YMAX ZMAX]

The glTF binary file: its header and two chunks (JSON, then BIN), each a multiple of 4 bytes long, the
lengths adding up to the file's. The .gltf file: JSON whose buffers are files beside it (relative URIs), each
exactly its byteLength long and under 4 GiB. In both, every mesh primitive a list of triangles whose 16-bit
indices stay within its positions, and whose POSITION accessor's min and max are exactly the bounds of its
data. The STL file: 84 + 50
bytes a triangle, a header that does not begin with "solid", unit or zero normals. Both files must hold
TRIANGLES triangles and, when the six bounds are given (model coordinates: z up), have those bounds within
1e-4 (glTF's x, y, z are the model's x, z, -y). The STL's bounds are read only up to a million triangles (a
larger file takes Python too long): its count is checked whatever its size.
Prints one line per fault and "ok" when there is none; exit status 0 or 1.
"""
import json
import math
import os
import struct
import sys
import urllib.parse
from array import array

FLOAT, UNSIGNED_SHORT, TRIANGLES = 5126, 5123, 4
STL_BOUNDS_LIMIT = 1_000_000
faults = []


def fault(text):
    faults.append(text)


def read_glb(path):
    """Returns the JSON and the buffers of a glTF binary file (None, None when it is none)."""
    data = open(path, "rb").read()
    magic, version, length = struct.unpack_from("<4sII", data, 0)
    if magic != b"glTF" or version != 2:
        fault(f"{path}: not a glTF 2 binary file ({magic!r}, version {version})")
        return None, None
    if length != len(data):
        fault(f"{path}: the header says {length} bytes, the file has {len(data)}")
    json_length, json_type = struct.unpack_from("<I4s", data, 12)
    bin_at = 20 + json_length
    bin_length, bin_type = struct.unpack_from("<I4s", data, bin_at)
    if json_type != b"JSON" or bin_type != b"BIN\0":
        fault(f"{path}: chunks {json_type!r} and {bin_type!r}")
    if json_length % 4 or bin_length % 4:
        fault(f"{path}: chunk lengths {json_length} and {bin_length} are not multiples of 4")
    if bin_at + 8 + bin_length != len(data):
        fault(f"{path}: the chunks do not end where the file does")
    return json.loads(data[20:bin_at]), [memoryview(data)[bin_at + 8:bin_at + 8 + bin_length]]


def read_gltf(path):
    """Returns the JSON and the buffers of a .gltf file, its buffers read from their files."""
    gltf = json.load(open(path))
    buffers = []
    for i, buffer in enumerate(gltf["buffers"]):
        uri = urllib.parse.unquote(buffer["uri"])
        if "/" in uri or ":" in uri:
            fault(f"{path}: buffer {i} is not a file beside it: {buffer['uri']}")
        data = open(os.path.join(os.path.dirname(path), uri), "rb").read()
        if len(data) != buffer["byteLength"] or len(data) >= 1 << 32:
            fault(f"{path}: buffer {i} ({uri}) has {len(data)} bytes, byteLength {buffer['byteLength']}")
        buffers.append(memoryview(data))
    return gltf, buffers


def read_meshes(path):
    """Returns (triangles, [min xyz], [max xyz]) in glTF coordinates, from the data itself."""
    gltf, buffers = read_glb(path) if path.endswith(".glb") else read_gltf(path)
    if gltf is None:
        return 0, None, None

    def accessor_data(index, typecode, width):
        acc = gltf["accessors"][index]
        view = gltf["bufferViews"][acc["bufferView"]]
        start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
        values = array(typecode)
        values.frombytes(buffers[view["buffer"]][start:start + acc["count"] * width * values.itemsize])
        return acc, values

    triangles, low, high = 0, [math.inf] * 3, [-math.inf] * 3
    for mesh in gltf["meshes"]:
        for prim in mesh["primitives"]:
            if prim.get("mode", TRIANGLES) != TRIANGLES:
                fault(f"{path}: a primitive of mode {prim['mode']}")
            positions, xyz = accessor_data(prim["attributes"]["POSITION"], "f", 3)
            indices, index = accessor_data(prim["indices"], "H", 1)
            if positions["componentType"] != FLOAT or indices["componentType"] != UNSIGNED_SHORT:
                fault(f"{path}: component types {positions['componentType']}, {indices['componentType']}")
            if len(index) % 3 or (index and max(index) >= positions["count"]):
                fault(f"{path}: {len(index)} indices, reaching {max(index)} of {positions['count']} positions")
            triangles += len(index) // 3
            for axis in range(3):
                values = xyz[axis::3]
                lo, hi = min(values), max(values)
                if (lo, hi) != (positions["min"][axis], positions["max"][axis]):
                    fault(f"{path}: axis {axis} data spans {lo}..{hi}, the accessor says "
                          f"{positions['min'][axis]}..{positions['max'][axis]}")
                low[axis], high[axis] = min(low[axis], lo), max(high[axis], hi)
    return triangles, low, high


def read_stl(path):
    """Returns (triangles, [min xyz], [max xyz]) in the file's coordinates (None bounds for a large file)."""
    data = open(path, "rb").read()
    if data[:5] == b"solid":
        fault(f"{path}: the header begins with 'solid', as a text STL file does")
    (count,) = struct.unpack_from("<I", data, 80)
    if len(data) != 84 + 50 * count:
        fault(f"{path}: {len(data)} bytes for {count} triangles, not 84 + 50 x {count}")
        return count, None, None
    if count > STL_BOUNDS_LIMIT:
        return count, None, None
    low, high = [math.inf] * 3, [-math.inf] * 3
    for record in struct.iter_unpack("<12fH", memoryview(data)[84:]):
        length = math.sqrt(sum(c * c for c in record[0:3]))
        if not (length == 0 or abs(length - 1) < 1e-5):
            fault(f"{path}: a normal of length {length}")
            break
        for corner in range(3):
            for axis in range(3):
                v = record[3 + 3 * corner + axis]
                low[axis], high[axis] = min(low[axis], v), max(high[axis], v)
    return count, low, high


def near(a, b):
    return abs(a - b) <= 1e-4 * max(1.0, abs(b))


def main(argv):
    glb, gltf, stl, expected = argv[1], argv[2], argv[3], int(argv[4])
    bounds = [float(v) for v in argv[5:11]] if len(argv) >= 11 else None
    glb_triangles, glb_low, glb_high = read_meshes(glb)
    gltf_triangles, gltf_low, gltf_high = read_meshes(gltf)
    stl_triangles, stl_low, stl_high = read_stl(stl)
    for name, n in ((glb, glb_triangles), (gltf, gltf_triangles), (stl, stl_triangles)):
        if n != expected:
            fault(f"{name}: {n} triangles, expected {expected}")
    if glb_low is not None:
        # glTF (x, y, z) is the model's (x, z, -y)
        model_low = [glb_low[0], -glb_high[2], glb_low[1]]
        model_high = [glb_high[0], -glb_low[2], glb_high[1]]
        checks = [(glb, model_low, model_high)]
        if gltf_low is not None:
            checks.append((gltf, [gltf_low[0], -gltf_high[2], gltf_low[1]],
                           [gltf_high[0], -gltf_low[2], gltf_high[1]]))
        if stl_low is not None:
            checks.append((stl, stl_low, stl_high))
        for name, low, high in checks:
            if bounds and not all(near(v, e) for v, e in zip(low + high, bounds)):
                fault(f"{name}: bounds {low} {high}, expected {bounds[:3]} {bounds[3:]}")
            if not all(near(v, e) for v, e in zip(low + high, model_low + model_high)):
                fault(f"{name}: bounds {low} {high} differ from the other file's")
    for f in faults:
        print("FAIL " + f)
    if not faults:
        print(f"ok   {glb_triangles} triangles in each")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
