"""The X desktop the end-to-end drivers play on: xdotool, screenshots, the program's windows and
waiting for them, starting the program and answering its name question, and where the parts of
the board are on screen.

A driver calls use() first with the program's folder (its logs land there) and the folder for
the screenshots.

Every wait is for something the program shows, with a generous bound (PATIENCE seconds unless a
driver says otherwise): on a loaded machine the program is slow, never wrong. A wait that runs
out says what it saw last, lists the program's windows, and keeps the last screenshot it read
(failure-seen.png) beside one taken at the failure (failure.png) in the screenshot folder."""
import os, subprocess, sys, time

import screen

CYAN, GREEN, RED = (0, 255, 255), (0, 255, 0), (255, 0, 0)

# The bound of a wait for something that takes well under a second on a quiet machine.
PATIENCE = 60

WORK = SCREENS = None
KEY_DELAY = None
_report = _cleanup = None


def use(work, screens, key_delay=None, report=None, cleanup=None):
    """WORK is the program's folder, SCREENS the folder for screenshots; key_delay, when given,
    is xdotool's delay between keys in milliseconds. On a failure report() prints what more the
    driver knows, and cleanup() runs last before the driver exits."""
    global WORK, SCREENS, KEY_DELAY, _report, _cleanup
    WORK, SCREENS, KEY_DELAY, _report, _cleanup = work, screens, key_delay, report, cleanup


def fail(msg):
    print('FAIL:', msg)
    print('windows:', describe_windows())
    if _report:
        _report()
    try:
        with open(os.path.join(WORK, 'stderr.log')) as f:
            print(f.read()[-3000:])
    except OSError:
        pass
    shot('failure')
    screen.save_last(os.path.join(SCREENS, 'failure-seen.png'))
    if _cleanup:
        _cleanup()
    sys.exit(1)


def xdo(*args):
    return subprocess.run(['xdotool', *args], capture_output=True, text=True).stdout.strip()


def shot(name):
    os.makedirs(SCREENS, exist_ok=True)
    path = os.path.join(SCREENS, name + '.png')
    if screen.connection():
        screen.save_screen(path)
    else:
        subprocess.run(['/usr/bin/import', '-window', 'root', path], capture_output=True)


# The windows are looked up through the drivers' own X connection (python3-xlib) when it is
# there, as xdotool and xwininfo would find them: a wait asks ten times a second, and a new
# xdotool each time cost more CPU than the program it watched. Ids are decimal strings, as
# xdotool prints them, so that xdotool's actions take them.
def _xerror():
    from Xlib import error
    return error.XError


def _atom(name):
    return screen.connection().intern_atom(name)


def _title(w):
    p = w.get_full_property(_atom('_NET_WM_NAME'), _atom('UTF8_STRING'))
    if p and p.value:
        v = p.value
        return v.decode('utf-8', 'replace') if isinstance(v, (bytes, bytearray)) else str(v)
    name = w.get_wm_name()
    if isinstance(name, (bytes, bytearray)):
        name = name.decode('latin-1')
    return name or ''


def _visible_windows():
    """The viewable windows: the window manager's clients (_NET_CLIENT_LIST, one request), or
    every viewable window below the root, as xdotool's --onlyvisible walks them, without that
    list."""
    from Xlib import X
    d = screen.connection()
    try:
        clients = d.screen().root.get_full_property(_atom('_NET_CLIENT_LIST'), X.AnyPropertyType)
    except _xerror():
        clients = None
    if clients is not None:
        found = []
        for wid in clients.value:
            w = d.create_resource_object('window', wid)
            try:
                if w.get_attributes().map_state == X.IsViewable:
                    found.append(w)
            except _xerror():
                pass
        return found
    found, todo = [], [d.screen().root]
    while todo:
        try:
            children = todo.pop().query_tree().children
        except _xerror():
            continue
        for c in children:
            try:
                if c.get_attributes().map_state == X.IsViewable:
                    found.append(c)
                    todo.append(c)
            except _xerror():
                pass
    return found


def _search(name=None, cls=None):
    """The ids of the visible windows whose title (name) or class (cls) matches the regular
    expression, case-insensitively, as `xdotool search --onlyvisible` finds them."""
    if not screen.connection():
        return xdo('search', '--onlyvisible', '--name' if name is not None else '--class',
                   name if name is not None else cls).split()
    import re
    pattern = re.compile(name if name is not None else cls, re.IGNORECASE)
    out = []
    for w in _visible_windows():
        try:
            if name is not None:
                text = _title(w)
            else:
                c = w.get_wm_class()
                text = c[1] if c else ''
        except _xerror():
            continue
        if pattern.search(text or ''):
            out.append(str(w.id))
    return out


def program_windows():
    """The ids of the program's visible windows."""
    return _search(cls='tarvik')


def _window(wid):
    return screen.connection().create_resource_object('window', int(wid))


def wait(what, cond, seconds=PATIENCE, saw=None):
    """Polls cond until it returns something true, and returns that. After `seconds` in vain the
    driver fails, saying what saw() returns (the state it last saw) when given."""
    end = time.time() + seconds
    while True:
        r = cond()
        if r:
            return r
        if time.time() >= end:
            break
        time.sleep(0.1)
    seen = ''
    if saw:
        try:
            seen = '; last seen: ' + str(saw())
        except Exception as e:  # the report must not hide the failure
            seen = f'; last seen: ({e})'
    fail(f'waited {seconds} s in vain for {what}{seen}')


def describe_windows():
    """The program's visible windows: id, title and client area."""
    out = []
    for wid in _search(cls='tarvik'):
        try:
            g = geometry(wid)
        except (IndexError, ValueError):
            g = '?'
        out.append(f'{wid} "{window_name(wid)}" {g}')
    return '; '.join(out) or 'none'


def window_name(wid):
    if not screen.connection():
        return xdo('getwindowname', wid)
    try:
        return _title(_window(wid))
    except (_xerror(), ValueError):
        return ''


def active_window():
    """The id of the window the window manager has given the focus, or ''."""
    if not screen.connection():
        return xdo('getactivewindow')
    from Xlib import X
    try:
        p = screen.connection().screen().root.get_full_property(_atom('_NET_ACTIVE_WINDOW'), X.AnyPropertyType)
    except _xerror():
        return ''
    return str(p.value[0]) if p and len(p.value) and p.value[0] else ''


def wait_active(what, wid, seconds=PATIENCE):
    """Waits until the window manager has given window wid the focus: keys go to it from then on."""
    wait(what + ' to have the focus', lambda: active_window() == wid, seconds,
         saw=lambda: f'the focus in {active_window()} "{window_name(active_window())}"')


def keys_to(what, name, seconds=PATIENCE):
    """Waits for the window named `name` and until the window manager has given it the focus,
    without giving it: keys typed from then on go to it, as they would for a user."""
    wait_active(what, wait(what, lambda: window(name), seconds), seconds)


def focus_window(what, name, seconds=PATIENCE):
    """Waits for the window named `name`, gives it the focus and waits until it has it."""
    wid = wait(what, lambda: window(name), seconds)
    xdo('windowactivate', '--sync', wid)
    wait_active(what, wid, seconds)
    return wid


def window(name):
    found = _search(name=name)
    return found[0] if found else None


def geometry(wid):
    """Client area of a window in screen coordinates (as xwininfo gives it, which counts a
    window manager's frame once). Raises ValueError for a window that is gone."""
    if screen.connection():
        try:
            w = _window(wid)
            g = w.get_geometry()
            at = w.translate_coords(screen.connection().screen().root, 0, 0)
            return -at.x, -at.y, g.width, g.height
        except _xerror() as e:
            raise ValueError(str(e))
    out = subprocess.run(['xwininfo', '-id', wid], capture_output=True, text=True).stdout
    field = lambda name: int(out.split(name + ':')[1].split('\n')[0])
    return field('Absolute upper-left X'), field('Absolute upper-left Y'), field('Width'), field('Height')


def key(*keys):
    delay = ['--delay', str(KEY_DELAY)] if KEY_DELAY is not None else []
    xdo('key', '--clearmodifiers', *delay, *keys)


def type_text(text):
    xdo('type', '--delay', '60', text)


def start_program(cmd=('./tarvik',), **env):
    """Starts the program in WORK on the X display, its output in WORK's stdout.log and
    stderr.log; env adds to the environment."""
    return subprocess.Popen(list(cmd), cwd=WORK, env=dict(os.environ, QT_QPA_PLATFORM='xcb', **env),
                            stdout=open(os.path.join(WORK, 'stdout.log'), 'w'),
                            stderr=open(os.path.join(WORK, 'stderr.log'), 'w'))


def answer_name(seconds=PATIENCE, activate=True):
    """Waits up to `seconds` for the name question, gives it the focus unless activate is
    False (then waits until the window manager gives it), answers "Pim" and waits for it to
    close."""
    box = wait('the name question', lambda: window('JE NAAM IS'), seconds)
    if activate:
        xdo('windowactivate', '--sync', box)
    wait_active('the name question', box, seconds)
    type_text('Pim')
    key('Return')
    wait('the name question to close', lambda: not window('JE NAAM IS'))


def largest_window(min_width=0):
    """The largest visible window of the program at least min_width pixels wide, as
    (id, client area), or None."""
    best = None
    for wid in _search(cls='tarvik'):
        try:
            g = geometry(wid)
        except (IndexError, ValueError):
            continue
        if g[2] >= min_width and (best is None or g[2] * g[3] > best[1][2] * best[1][3]):
            best = (wid, g)
    return best


def maximised(wid):
    if screen.connection():
        from Xlib import X
        try:
            p = _window(wid).get_full_property(_atom('_NET_WM_STATE'), X.AnyPropertyType)
        except _xerror():
            return False
        atoms = set(p.value) if p else set()
        return {_atom('_NET_WM_STATE_MAXIMIZED_VERT'), _atom('_NET_WM_STATE_MAXIMIZED_HORZ')} <= atoms
    state = subprocess.run(['xprop', '-id', wid, '_NET_WM_STATE'], capture_output=True, text=True).stdout
    return '_NET_WM_STATE_MAXIMIZED_VERT' in state and '_NET_WM_STATE_MAXIMIZED_HORZ' in state


def board_window():
    """The maximised board at scale 1 and above: the largest window at least 1200 pixels wide,
    once the window manager says it is maximised."""
    best = largest_window(1200)
    return best if best and maximised(best[0]) else None


def feedback_title():
    """The title of the open message about an answer, or None."""
    for t in ('PRIMA !', 'OEPS ! FOUT !'):
        if window(t):
            return t
    return None


def ended_by_itself(app):
    """The exit status of the program, which has to end by itself after its farewell."""
    try:
        return app.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        fail('the program did not end by itself after the farewell')


class Board:
    """The board's client area on screen at the program's scale. The layout counts in twips,
    15 to a pixel at scale 1; tw() makes screen pixels of them."""

    def __init__(self, x, y, w, h, scale=1.0):
        self.x, self.y, self.w, self.h, self.scale = x, y, w, h, scale
        # Where a cell's colour is read: this many pixels in from its top-left corner.
        self.cell_inset = 6

    def tw(self, t):
        return int(t * self.scale / 15 + 0.5)

    def pixel(self, img, x, y):
        """The colour at a point of the client area."""
        return screen.px(img, self.x + x, self.y + y)

    def cell_rect(self, k):
        tw = self.tw
        return tw(1440 + 960 * (k % 5)), tw(2040 + 840 * (k // 5)), tw(735), tw(735)

    def cell_colour(self, img, k):
        x, y, w, h = self.cell_rect(k)
        return self.pixel(img, x + self.cell_inset, y + self.cell_inset)

    def lit_cell(self, img):
        """The one cell lit cyan, the exercise, or None. Under the mouse pointer it is drawn
        lighter, about (63, 255, 255): the middle of "Rol ze !", where the roll is clicked, lies
        in cell 12."""
        lit = [k for k in range(30) if screen.near(self.cell_colour(img, k), CYAN, tol=70)]
        return lit[0] if len(lit) == 1 else None

    def die_value(self, img, i):
        """The pips of die i: 0 to 4 along the top, 5 to 10 down the left."""
        left, top = (1440 + 960 * i, 960) if i < 5 else (240, 2040 + 840 * (i - 5))
        tw = self.tw
        return screen.count_pips(img, self.x + tw(left), self.y + tw(top), tw(750), tw(690))

    def play_area(self):
        """The part of the screen with the dice and the cells: what an exercise is read from."""
        tw = self.tw
        return self.x + tw(240), self.y + tw(960), tw(6120) - tw(240), tw(7020) - tw(960)

    def cells_seen(self):
        img = screen.last()
        if not screen.covers(img, *self.play_area()):
            img = screen.grab(self.play_area())
        return [self.cell_colour(img, k) for k in range(30)]

    def exercise(self, seconds=PATIENCE):
        """Waits up to `seconds` for a lit cell after a roll and reads its two dice: returns the
        screenshot, the cell and the two numbers."""
        img = wait('the exercise after the roll',
                   lambda: (lambda i: i if self.lit_cell(i) is not None else None)(screen.grab(self.play_area())),
                   seconds,
                   saw=lambda: f'the cells {self.cells_seen()}, "Rol ze !" {self.rol_ze_colour()}')
        k = self.lit_cell(img)
        a, b = self.die_value(img, k % 5), self.die_value(img, 5 + k // 5)
        if not (1 <= a <= 6 and 1 <= b <= 6):
            fail(f'could not read the dice of cell {k}: {a}, {b}')
        return img, k, a, b

    def wait_colour(self, what, x, y, colour, present=True):
        """Waits until the point (x, y) of the board shows `colour` (present) or another one."""
        wait(what, lambda: screen.near(self.pixel(self.grab_point(x, y), x, y), colour) == present,
             saw=lambda: f'the colour {self.pixel(screen.last(), x, y)} at ({x}, {y})')

    def grab_point(self, x, y):
        """Reads the one pixel (x, y) of the board from the screen."""
        return screen.grab((self.x + x, self.y + y, 1, 1))

    def rol_ze_point(self):
        return self.tw(2880) + 6, self.tw(4080) + self.tw(735) // 2

    def rol_ze_colour(self, img=None):
        x, y = self.rol_ze_point()
        if img is None:
            img = screen.last()
            if not screen.covers(img, self.x + x, self.y + y, 1, 1):
                img = self.grab_point(x, y)
        return self.pixel(img, x, y)

    def rol_ze_shown(self):
        """"Rol ze !" is on the board (yellow, lighter under the mouse): the board waits for a roll."""
        return screen.near(self.rol_ze_colour(self.grab_point(*self.rol_ze_point())), (255, 255, 0), tol=70)

    def answer_frame_open(self):
        """The answer frame is open: light cyan, with the focus in the answer box."""
        tw = self.tw
        x, y = tw(6480) + 4, tw(3600) + tw(1815) - 6
        return screen.near(self.pixel(self.grab_point(x, y), x, y), (192, 255, 255))
