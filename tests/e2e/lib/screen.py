"""Reading the screen of the X display: screenshots as PPM, pixels and their colours, and the pips
of a die."""
import subprocess, sys
def load_ppm(data):
    # P6 parser
    parts = []; i = 0
    while len(parts) < 4:
        while data[i:i+1].isspace(): i += 1
        if data[i:i+1] == b'#':
            while data[i:i+1] != b'\n': i += 1
            continue
        j = i
        while not data[j:j+1].isspace(): j += 1
        parts.append(data[i:j]); i = j
    i += 1
    w, h = int(parts[1]), int(parts[2])
    return w, h, data[i:]
def px(img, x, y):
    """The (red, green, blue) of a pixel of a screenshot: RGB from a PPM, or the display's own
    BGRX as the X server sent it (converting every grab cost more than reading it)."""
    w, h, d = img[:3]
    if len(img) == 3:
        o = (y*w + x)*3; return d[o], d[o+1], d[o+2]
    x0, y0 = img[4:6] if len(img) > 4 else (0, 0)
    if not (x0 <= x < x0 + w and y0 <= y < y0 + h):
        raise IndexError(f'({x}, {y}) lies outside the part of the screen read')
    o = ((y - y0)*w + x - x0)*4; return d[o+2], d[o+1], d[o]


def covers(img, x, y, w, h):
    """Whether the screenshot holds the rectangle (x, y, w, h) of the screen."""
    if img is None:
        return False
    x0, y0 = img[4:6] if len(img) > 4 else (0, 0)
    return x0 <= x and y0 <= y and x + w <= x0 + img[0] and y + h <= y0 + img[1]
def near(c, target, tol=30):
    """Whether a colour is within tol of the target in each of red, green and blue."""
    return all(abs(a - b) <= tol for a, b in zip(c, target))
def count_pips(img, x0, y0, w, h):
    from collections import Counter
    pts = [(x, y) for y in range(y0+3, y0+h-3) for x in range(x0+3, x0+w-3)]
    body = Counter((tuple(c//32 for c in px(img, x, y))) for x, y in pts).most_common(1)[0][0]
    bc = [c*32+16 for c in body]
    def ispip(x, y):
        r, g, b = px(img, x, y)
        if abs(r-224) < 20 and abs(g-224) < 20 and abs(b-224) < 20: return False  # board background
        return abs(r-bc[0]) + abs(g-bc[1]) + abs(b-bc[2]) > 250
    seen = set(); n = 0
    ptset = set(pts)
    for p in pts:
        if p in seen or not ispip(*p): continue
        stack = [p]; seen.add(p); size = 0; edge = False
        while stack:
            q = stack.pop(); size += 1
            if q[0] in (x0+3, x0+w-4) or q[1] in (y0+3, y0+h-4): edge = True
            for d in ((1,0),(-1,0),(0,1),(0,-1)):
                nq = (q[0]+d[0], q[1]+d[1])
                if nq in ptset and nq not in seen and ispip(*nq):
                    seen.add(nq); stack.append(nq)
        if size >= 6 and not edge: n += 1
    return n
_last = None
# The screen is read through the X protocol itself (python3-xlib) when it is there: a third of
# the CPU of ImageMagick's import, which the drivers' waits run several times a second.
try:
    from Xlib import X as _X, display as _xdisplay
except ImportError:
    _xdisplay = None
_conn = None


def connection():
    """The drivers' own connection to the X display (python3-xlib), or None without it."""
    global _conn
    if _xdisplay is None:
        return None
    if _conn is None:
        _conn = _xdisplay.Display()
    return _conn


def _grab_xlib(region):
    """The screen, or the part of it in region (x, y, width, height), as (width, height, BGRX
    bytes, 4, x, y); None when this display's pixels are not 32-bit BGRX."""
    d = connection()
    root = d.screen().root
    g = root.get_geometry()
    x, y, w, h = region or (0, 0, g.width, g.height)
    x, y = max(0, x), max(0, y)
    w, h = max(1, min(w, g.width - x)), max(1, min(h, g.height - y))
    data = root.get_image(x, y, w, h, _X.ZPixmap, 0xffffffff).data
    if len(data) != w * h * 4 or d.display.info.image_byte_order != _X.LSBFirst:
        return None
    return w, h, data, 4, x, y


def _grab(region=None):
    img = _grab_xlib(region) if _xdisplay else None
    if img is None:
        img = load_ppm(subprocess.run(['/usr/bin/import', '-window', 'root', '-depth', '8', 'ppm:-'],
                                      capture_output=True, check=True).stdout)
    return img


def grab(region=None):
    """The X screen for px(), kept as the last screenshot read: all of it, or at least the part
    in region (x, y, width, height). A wait that looks at a few pixels reads only those: every
    read of the whole screen cost some 25 ms of CPU in the driver and as much in the server."""
    global _last
    _last = _grab(region)
    return _last


def last():
    """The last screenshot grab() read, or None."""
    return _last


def _rgb(img):
    w, h, d = img[:3]
    if len(img) == 3:
        return d
    rgb = bytearray(w * h * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = d[2::4], d[1::4], d[0::4]
    return bytes(rgb)


def write_png(img, path):
    """Writes a screenshot as PNG: 8-bit RGB rows, zlib at its fastest level (a tenth of the
    CPU of ImageMagick's default)."""
    import struct, zlib
    w, h = img[0], img[1]
    rgb = _rgb(img)
    raw = b''.join(b'\0' + rgb[y*w*3:(y+1)*w*3] for y in range(h))
    chunk = lambda kind, data: (struct.pack('>I', len(data)) + kind + data +
                                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(raw, 1)) + chunk(b'IEND', b''))


def save_last(path):
    """Writes the last screenshot grab() read to path (PNG), when there is one."""
    if _last:
        write_png(_last, path)


def save_screen(path):
    """Writes the whole screen to path (PNG); the last screenshot read stays as it was."""
    write_png(_grab(), path)


if __name__ == '__main__':
    for f in sys.argv[1:]:
        img = load_ppm(subprocess.run(['/usr/bin/convert', f, 'ppm:-'], capture_output=True).stdout)
        print(f, count_pips(img, 0, 0, img[0], img[1]))
