"""Measures the board's table on the real X display at the scale the program chooses, at
scale=1, and at a device pixel ratio of 2. Run by scale.sh inside Xvfb + openbox.

Usage: scalecheck.py WORK SCREENS CONF_HOME. Prints the scale the program chose (the line
'scale: S'), which fullgame.py then plays at."""
import os, sys, time

sys.path.insert(0, os.path.dirname(__file__))
import screen
from desk import fail, xdo, shot, wait
import desk

WORK, SCREENS, CONF_HOME = sys.argv[1], sys.argv[2], sys.argv[3]
CELL_TW = 735
BACKGROUND = (224, 224, 224)
GREY = (192, 192, 192)
app = None


def end_program():
    if app:
        app.kill()


desk.use(WORK, SCREENS, cleanup=end_program)


def near(c, target):
    return screen.near(c, target, tol=12)


def set_conf(scale):
    os.makedirs(os.path.join(CONF_HOME, 'tarvik'), exist_ok=True)
    path = os.path.join(CONF_HOME, 'tarvik', 'tarvik.conf')
    if scale is None:
        if os.path.exists(path):
            os.remove(path)
    else:
        with open(path, 'w') as f:
            f.write('[display]\nscale=%s\n' % scale)


def board_window():
    """The largest window of the program, when it is at least 900 pixels wide."""
    best = desk.largest_window()
    return best if best and best[1][2] >= 900 and desk.maximised(best[0]) else None


def measure_cell(img, bx, by, ratio):
    """Finds cell 0 of the table (grey, 'cleared') at the scale s that puts it where the layout
    says, and returns (s, width, height) in screen pixels."""
    for step in range(0, 13):
        s = 1 + step * 0.25
        tw = lambda t: int(t * s / 15 + 0.5)
        left, top = bx + round(tw(1440) * ratio), by + round(tw(2040) * ratio)
        size = round(tw(CELL_TW) * ratio)
        y = top + size // 5
        x = left + size // 5
        if not near(screen.px(img, x, y), GREY):
            continue
        l = x
        while not near(screen.px(img, l - 1, y), BACKGROUND):
            l -= 1
        r = x
        while not near(screen.px(img, r + 1, y), BACKGROUND):
            r += 1
        t = y
        while not near(screen.px(img, x, t - 1), BACKGROUND):
            t -= 1
        b = y
        while not near(screen.px(img, x, b + 1), BACKGROUND):
            b += 1
        if abs(l - left) <= 2 and abs(t - top) <= 2:
            return s, r - l + 1, b - t + 1
    return None


def board_at(name, scale_conf, extra_env, ratio=1):
    """Starts the program, answers the name question, measures cell 0 and ends the program."""
    global app
    set_conf(scale_conf)
    app = desk.start_program(**extra_env)
    wait('the splash', desk.program_windows)
    time.sleep(0.5)                                        # for the picture: the splash paints
    shot(name + '-splash')
    desk.answer_name()
    _, (bx, by, bw, bh) = wait('the maximised board', board_window)
    s, w, h = wait(f'[{name}] a grey cell 0 where the layout puts it (board at {bx},{by} {bw}x{bh})',
                   lambda: measure_cell(screen.grab(), bx, by, ratio))
    shot(name)
    app.kill()
    app.wait()
    app = None
    print(f'[{name}] board {bw}x{bh} at {bx},{by}; scale {s}; cell 0: {w} x {h} screen pixels')
    return s, w, h


s1, w1, h1 = board_at('board-scale1', '1', {})
if s1 != 1:
    fail(f'scale=1 in tarvik.conf gave scale {s1}')
s, w, h = board_at('board-auto', None, {})
if w < 1.5 * w1 or h < 1.5 * h1:
    fail(f'a cell at the chosen scale ({w} x {h}) is not 1.5 times the cell at scale=1 ({w1} x {h1})')
print(f'PASS: the chosen scale {s} makes a cell {w / w1:.2f} x {h / h1:.2f} times its size at scale=1')

# A device pixel ratio of 2 from Qt: our own scale stays 1 even where tarvik.conf asks for 2.
s2, w2, h2 = board_at('board-ratio2', '2', {'QT_SCALE_FACTOR': '2'}, ratio=2)
if s2 != 1 or abs(w2 - 2 * w1) > 2 or abs(h2 - 2 * h1) > 2:
    fail(f'at QT_SCALE_FACTOR=2 cell 0 is {w2} x {h2} at our scale {s2}; expected twice {w1} x {h1} at scale 1')
print(f'PASS: QT_SCALE_FACTOR=2 wins over scale=2: cell 0 is {w2} x {h2} screen pixels')
set_conf(None)
print(f'scale: {s}')
