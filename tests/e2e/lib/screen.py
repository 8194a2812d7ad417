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
    w, h, d = img; o = (y*w + x)*3; return d[o], d[o+1], d[o+2]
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


def _grab_xlib():
    """The screen as PPM bytes, or None when this display's pixels are not 32-bit BGRX."""
    global _conn
    if _conn is None:
        _conn = _xdisplay.Display()
    root = _conn.screen().root
    g = root.get_geometry()
    w, h = g.width, g.height
    data = root.get_image(0, 0, w, h, _X.ZPixmap, 0xffffffff).data
    if len(data) != w * h * 4 or _conn.display.info.image_byte_order != _X.LSBFirst:
        return None
    rgb = bytearray(w * h * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
    return b'P6\n%d %d\n255\n' % (w, h) + bytes(rgb)


def grab():
    """The whole X screen as (width, height, rgb bytes); kept as the last screenshot read."""
    global _last
    data = _grab_xlib() if _xdisplay else None
    if data is None:
        data = subprocess.run(['/usr/bin/import', '-window', 'root', '-depth', '8', 'ppm:-'],
                              capture_output=True, check=True).stdout
    _last = data
    return load_ppm(data)


def last():
    """The last screenshot grab() read, or None."""
    return load_ppm(_last) if _last else None


def save_last(path):
    """Writes the last screenshot grab() read to path (PNG), when there is one."""
    if _last:
        subprocess.run(['/usr/bin/convert', 'ppm:-', path], input=_last, capture_output=True)


if __name__ == '__main__':
    for f in sys.argv[1:]:
        img = load_ppm(subprocess.run(['/usr/bin/convert', f, 'ppm:-'], capture_output=True).stdout)
        print(f, count_pips(img, 0, 0, img[0], img[1]))
