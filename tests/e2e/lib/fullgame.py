"""Plays TARVIK as a child would, on a real X display: real mouse and keyboard events through
xdotool, the screen read back from screenshots. Run by fullgame.sh inside Xvfb + openbox.

Environment: TARVIK_CMD starts the program (default ./tarvik in WORK); TARVIK_SCORES is the
score file to check (default WORK/Data/scores1.dat); TARVIK_EXERCISES=1 stops after the first
answer has been checked (and the animated picture has been seen to move), leaving the rest out."""
import os, shlex, shutil, subprocess, sys, time

sys.path.insert(0, os.path.dirname(__file__))
import screen

WORK, SCREENS = sys.argv[1], sys.argv[2]
# The program's scale (TARVIK_SCALE, 1 by default) and its twips to pixels.
SCALE = float(os.environ.get('TARVIK_SCALE', '1'))
TW = lambda t: int(t * SCALE / 15 + 0.5)
CYAN, GREEN, RED = (0, 255, 255), (0, 255, 0), (255, 0, 0)


def fail(msg):
    print('FAIL:', msg)
    try:
        img = screen.grab()
        print('cells:', [cell_colour(img, k) for k in range(30)])
    except Exception as e:
        print(e)
    try:
        with open(os.path.join(WORK, 'stderr.log')) as f:
            print(f.read()[-3000:])
    except OSError:
        pass
    shot('failure')
    sys.exit(1)


def xdo(*args):
    return subprocess.run(['xdotool', *args], capture_output=True, text=True).stdout.strip()


def shot(name):
    os.makedirs(SCREENS, exist_ok=True)
    subprocess.run(['/usr/bin/import', '-window', 'root', os.path.join(SCREENS, name + '.png')],
                   capture_output=True)


def wait(what, cond, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        r = cond()
        if r:
            return r
        time.sleep(0.1)
    fail('waited in vain for ' + what)


def window(name):
    out = xdo('search', '--onlyvisible', '--name', name)
    return out.split('\n')[0] if out else None


def geometry(wid):
    """Client area of a window in screen coordinates (xwininfo, which counts a window
    manager's frame once)."""
    out = subprocess.run(['xwininfo', '-id', wid], capture_output=True, text=True).stdout
    field = lambda name: int(out.split(name + ':')[1].split('\n')[0])
    return field('Absolute upper-left X'), field('Absolute upper-left Y'), field('Width'), field('Height')


def key(*keys):
    xdo('key', '--clearmodifiers', *keys)


def type_text(text):
    xdo('type', '--delay', '60', text)


SCORES = os.environ.get('TARVIK_SCORES', os.path.join(WORK, 'Data', 'scores1.dat'))
EXERCISES = int(os.environ.get('TARVIK_EXERCISES', '10'))
app = subprocess.Popen(shlex.split(os.environ.get('TARVIK_CMD', './tarvik')), cwd=WORK, env=dict(os.environ, QT_QPA_PLATFORM='xcb'),
                       stdout=open(os.path.join(WORK, 'stdout.log'), 'w'),
                       stderr=open(os.path.join(WORK, 'stderr.log'), 'w'))
time.sleep(1)
shot('splash')

# The name question, three seconds after the splash.
box = wait('the name question', lambda: window('JE NAAM IS'), 15)
xdo('windowactivate', '--sync', box)
type_text('Pim')
key('Return')
wait('the name question to close', lambda: not window('JE NAAM IS'))


def board_window():
    best = None
    for wid in xdo('search', '--onlyvisible', '--class', 'tarvik').split():
        try:
            g = geometry(wid)
        except (IndexError, ValueError):
            continue
        if g[2] >= 1200 and (best is None or g[2] * g[3] > best[1][2] * best[1][3]):
            best = (wid, g)
    return best


board, (BX, BY, BW, BH) = wait('the maximised board', board_window)
print("board at", BX, BY, BW, BH)


def click(x, y):
    """Clicks at a point of the board's client area."""
    xdo('mousemove', '--sync', str(BX + x), str(BY + y))
    xdo('click', '1')


def click_tw(left, top, width, height):
    click(TW(left) + TW(width) // 2, TW(top) + TW(height) // 2)


def pixel(img, x, y):
    return screen.px(img, BX + x, BY + y)


def near(c, target, tol=30):
    return all(abs(a - b) <= tol for a, b in zip(c, target))


def cell_rect(k):
    return TW(1440 + 960 * (k % 5)), TW(2040 + 840 * (k // 5)), TW(735), TW(735)


def cell_colour(img, k):
    x, y, w, h = cell_rect(k)
    return pixel(img, x + 6, y + 6)


def die_value(img, i):
    left, top = (1440 + 960 * i, 960) if i < 5 else (240, 2040 + 840 * (i - 5))
    return screen.count_pips(img, BX + TW(left), BY + TW(top), TW(750), TW(690))


def lit_cell(img):
    lit = [k for k in range(30) if near(cell_colour(img, k), CYAN)]
    return lit[0] if len(lit) == 1 else None


def answer_box_title():
    for t in ('PRIMA !', 'OEPS ! FOUT !'):
        if window(t):
            return t
    return None


def scores_hold_player():
    try:
        with open(SCORES, 'rb') as f:
            return b'"Pim",' in f.read()
    except OSError:
        return False


def animation_moves():
    """The animated picture shows another frame a moment later."""
    x, y, w, h = TW(10560), TW(7080), TW(1050), TW(1080)
    area = lambda img: [pixel(img, x + i, y + j) for j in range(0, h, 3) for i in range(0, w, 3)]
    first = area(screen.grab())
    end = time.time() + 3
    while time.time() < end:
        time.sleep(0.1)
        if area(screen.grab()) != first:
            return True
    return False


shot('board-start')
time.sleep(0.5)
right_answers = 0
for n in range(1, EXERCISES + 1):
    click_tw(2880, 4080, 1695, 735)                       # "Rol ze !"
    if n == 1:
        time.sleep(1.0)
        shot('rolling')
    time.sleep(3.2)
    img = wait('the exercise after the roll', lambda: (lambda i: i if lit_cell(i) is not None else None)(screen.grab()), 15)
    k = lit_cell(img)
    a, b = die_value(img, k % 5), die_value(img, 5 + k // 5)
    if not (1 <= a <= 6 and 1 <= b <= 6):
        fail(f'could not read the dice of cell {k}: {a}, {b}')
    if n == 1:
        shot('exercise')
    x, y, w, h = cell_rect(k)
    click(x + w // 2, y + h // 2)
    # The answer frame opens (light cyan) with the focus in the answer box.
    wait('the answer frame', lambda: near(pixel(screen.grab(), TW(6480) + 4, TW(3600) + TW(1815) - 6), (192, 255, 255)))
    right = n % 4 != 0
    type_text(str(a + b) if right else '99')
    if n == 1:
        shot('answer-typed')
    key('Return')                                          # Enter presses OK
    title = wait('the feedback message', answer_box_title, 10)
    if title != ('PRIMA !' if right else 'OEPS ! FOUT !'):
        fail(f'exercise {n}: {a} + {b} answered {"right" if right else "wrong"} but got "{title}"')
    img = screen.grab()
    if not near(cell_colour(img, k), GREEN if right else RED):
        fail(f'exercise {n}: cell {k} has colour {cell_colour(img, k)}')
    if n in (1, 4):
        shot('feedback-' + ('right' if right else 'wrong'))
    right_answers += right
    xdo('windowactivate', '--sync', window(title))
    key('Return')
    wait('the message to close', lambda: not answer_box_title())

if EXERCISES < 10:
    # The top 10 is brought up to date after the message has closed.
    wait('the player in the score file ' + SCORES, scores_hold_player, 10)
    if not animation_moves():
        fail('the animated picture does not move')
    if window('OEPS ! EEN FOUT !'):
        fail('the failure message of the animated picture is open')
    with open(os.path.join(WORK, 'stderr.log')) as f:
        if 'cannot save' in f.read():
            fail('the top 10 could not be saved')
    app.terminate()
    app.wait(timeout=10)
    print(f'PASS: {EXERCISES} exercise(s) answered, score written to {SCORES}, animation moving')
    sys.exit(0)

wait('the end of the game', lambda: window('EINDE VAN DE OEFENING'))
shot('game-over-message')
key('Return')
wait('the end message to close', lambda: not window('EINDE VAN DE OEFENING'))
img = screen.grab()
if not near(pixel(img, TW(6840) + 6, TW(6480) + 6), GREEN):
    fail('"Nog eens" is not shown')
shot('game-over')
print(f'game played: {right_answers} right of 10')

click_tw(6840, 6480, 1935, 735)                           # "Nog eens"
# The new game cuts the animated picture first; on a loaded machine that takes a while.
wait('"Nog eens" to go as the new game starts',
     lambda: not near(pixel(screen.grab(), TW(6840) + 6, TW(6480) + 6), GREEN), 10)

# The help window, then the board's background click closes it.
click_tw(2160, 7680, 504, 504)
wait('the help window', lambda: window('UITLEG'))
time.sleep(3)
shot('help')
click(TW(5200), TW(8200))                                # the board's background
wait('the help window to close', lambda: not window('UITLEG'))

# The settings panel.
click_tw(2760, 7680, 504, 504)
wait('the settings panel', lambda: near(pixel(screen.grab(), TW(960) + 8, TW(3720) + TW(1335) - 8), (255, 255, 192)))
shot('settings')
click_tw(960 + 1320, 5880 + 840, 1095, 495)               # "Sluiten"
wait('the settings panel to close', lambda: not near(pixel(screen.grab(), TW(960) + 8, TW(3720) + TW(1335) - 8), (255, 255, 192)))

# The music choice: "Iers deuntje 2", then "O.K.".
click_tw(1560, 7680, 504, 504)
wait('the music choice', lambda: near(pixel(screen.grab(), TW(240) + 8, TW(3840) + TW(3495) - 8), (255, 255, 192)))
shot('music-choice')
click_tw(240 + 120, 3840 + 1440, 1815, 345)
click_tw(240 + 720, 3840 + 3000, 855, 375)
wait('the music choice to close', lambda: not near(pixel(screen.grab(), TW(240) + 8, TW(3840) + TW(3495) - 8), (255, 255, 192)))

# The information screen; Alt+A agrees and brings the board back.
click_tw(360, 7680, 504, 504)
info = wait('the information screen', lambda: window('KORAND - Uw partner'))
time.sleep(0.5)
shot('information')
xdo('windowactivate', '--sync', info)
key('alt+a')
wait('the information screen to close', lambda: not window('KORAND - Uw partner'))
wait('the board again', board_window)

# Closing: "Ja" to the top 10, then "Sluiten", then the farewell ends the program.
click_tw(3360, 7680, 504, 504)
q = wait('the closing question', lambda: window('EINDE van TARVIK'))
shot('closing-question')
xdo('windowactivate', '--sync', q)
key('Return')                                              # "Ja" is the default
top = wait('the top 10', lambda: window('DE TOP 10'))
time.sleep(0.3)
shot('top10')
xdo('windowactivate', '--sync', top)
start = time.time()
key('Return')                                              # "Sluiten" is the default button
wait('the farewell screen', lambda: window(r'^  TARVIK\.$'), 5)
time.sleep(0.5)
shot('farewell')
try:
    rc = app.wait(timeout=10)
except subprocess.TimeoutExpired:
    fail('the program did not end by itself after the farewell')
took = time.time() - start
if rc != 0:
    fail(f'exit status {rc}')
if not 2.5 <= took <= 6:
    fail(f'the farewell lasted {took:.1f} s')
if not scores_hold_player():
    fail('the score file holds no entry of the player')
print(f'PASS: whole game, side screens and closing; ended {took:.1f} s after "Sluiten" with status 0')
