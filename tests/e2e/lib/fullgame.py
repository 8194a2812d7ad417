"""Plays TARVIK as a child would, on a real X display: real mouse and keyboard events through
xdotool, the screen read back from screenshots. Run by fullgame.sh inside Xvfb + openbox.

Environment: TARVIK_CMD starts the program (default ./tarvik in WORK); TARVIK_SCORES is the
score file to check (default WORK/Data/scores1.dat); TARVIK_EXERCISES=1 stops after the first
answer has been checked (and the animated picture has been seen to move), leaving the rest out."""
import os, shlex, sys, time

sys.path.insert(0, os.path.dirname(__file__))
import screen
from screen import near
from desk import GREEN, RED, fail, xdo, shot, wait, window, key, type_text, board_window, focus_window
import desk

WORK, SCREENS = sys.argv[1], sys.argv[2]
# The program's scale (TARVIK_SCALE, 1 by default).
SCALE = float(os.environ.get('TARVIK_SCALE', '1'))


def report_cells():
    try:
        img = screen.grab()
        print('cells:', [cell_colour(img, k) for k in range(30)])
    except Exception as e:
        print(e)


desk.use(WORK, SCREENS, report=report_cells)
SCORES = os.environ.get('TARVIK_SCORES', os.path.join(WORK, 'Data', 'scores1.dat'))
EXERCISES = int(os.environ.get('TARVIK_EXERCISES', '10'))
app = desk.start_program(shlex.split(os.environ.get('TARVIK_CMD', './tarvik')))
wait('the splash', desk.program_windows)
shot('splash')

# The name question, three seconds after the splash.
desk.answer_name()

board_id, area = wait('the maximised board', board_window)
board = desk.Board(*area, scale=SCALE)
TW, pixel, cell_rect, cell_colour = board.tw, board.pixel, board.cell_rect, board.cell_colour
print("board at", board.x, board.y, board.w, board.h)


def click(x, y):
    """Clicks at a point of the board's client area."""
    xdo('mousemove', '--sync', str(board.x + x), str(board.y + y))
    xdo('click', '1')


def click_tw(left, top, width, height):
    click(TW(left) + TW(width) // 2, TW(top) + TW(height) // 2)


def scores_hold_player():
    try:
        with open(SCORES, 'rb') as f:
            return b'"Pim",' in f.read()
    except OSError:
        return False


def animation_moves():
    """The animated picture shows another frame (within the wait's bound)."""
    x, y, w, h = TW(10560), TW(7080), TW(1050), TW(1080)
    area = lambda img: [pixel(img, x + i, y + j) for j in range(0, h, 3) for i in range(0, w, 3)]
    part = (board.x + x, board.y + y, w, h)
    first = area(screen.grab(part))
    wait('the animated picture to show another frame', lambda: area(screen.grab(part)) != first)


wait('"Rol ze !" on the board', board.rol_ze_shown, saw=board.rol_ze_colour)
shot('board-start')
right_answers = 0
for n in range(1, EXERCISES + 1):
    wait('"Rol ze !" on the board', board.rol_ze_shown, saw=board.rol_ze_colour)
    click_tw(2880, 4080, 1695, 735)                       # "Rol ze !"
    wait('the roll to start ("Rol ze !" hidden)', lambda: not board.rol_ze_shown(), saw=board.rol_ze_colour)
    if n == 1:
        shot('rolling')
    img, k, a, b = board.exercise()
    if n == 1:
        shot('exercise')
    x, y, w, h = cell_rect(k)
    click(x + w // 2, y + h // 2)
    # The answer frame opens (light cyan) with the focus in the answer box.
    wait('the answer frame', board.answer_frame_open)
    desk.wait_active('the board', board_id)
    right = n % 4 != 0
    type_text(str(a + b) if right else '99')
    if n == 1:
        shot('answer-typed')
    key('Return')                                          # Enter presses OK
    title = wait('the feedback message', desk.feedback_title)
    if title != ('PRIMA !' if right else 'OEPS ! FOUT !'):
        fail(f'exercise {n}: {a} + {b} answered {"right" if right else "wrong"} but got "{title}"')
    x, y, w, h = cell_rect(k)
    board.wait_colour(f'exercise {n}: cell {k} to turn {"green" if right else "red"}', x + board.cell_inset,
                      y + board.cell_inset, GREEN if right else RED)
    if n in (1, 4):
        shot('feedback-' + ('right' if right else 'wrong'))
    right_answers += right
    focus_window('the feedback message', title)
    key('Return')
    wait('the message to close', lambda: not desk.feedback_title())

def check_stderr():
    with open(os.path.join(WORK, 'stderr.log')) as f:
        err = f.read()
    if 'cannot save' in err:
        fail('the top 10 could not be saved')
    if 'no sound' in err:
        fail('the program found no sound module')


if EXERCISES < 10:
    # The top 10 is brought up to date after the message has closed.
    wait('the player in the score file ' + SCORES, scores_hold_player)
    animation_moves()
    if window('OEPS ! EEN FOUT !'):
        fail('the failure message of the animated picture is open')
    check_stderr()
    app.terminate()
    app.wait(timeout=desk.PATIENCE)
    print(f'PASS: {EXERCISES} exercise(s) answered, score written to {SCORES}, animation moving')
    sys.exit(0)

focus_window('the end of the game', 'EINDE VAN DE OEFENING')
shot('game-over-message')
key('Return')
wait('the end message to close', lambda: not window('EINDE VAN DE OEFENING'))
board.wait_colour('"Nog eens" on the board', TW(6840) + 6, TW(6480) + 6, GREEN)
shot('game-over')
print(f'game played: {right_answers} right of 10')

click_tw(6840, 6480, 1935, 735)                           # "Nog eens"
# The new game cuts the animated picture first; on a loaded machine that takes a while.
board.wait_colour('"Nog eens" to go as the new game starts', TW(6840) + 6, TW(6480) + 6, GREEN, False)
wait('"Rol ze !" of the new game', board.rol_ze_shown, saw=board.rol_ze_colour)

# The help window, then the board's background click closes it.
click_tw(2160, 7680, 504, 504)
wait('the help window', lambda: window('UITLEG'))
time.sleep(3)                                             # for the picture: the text scrolls in
shot('help')
click(TW(5200), TW(8200))                                # the board's background
wait('the help window to close', lambda: not window('UITLEG'))

# The settings panel.
click_tw(2760, 7680, 504, 504)
board.wait_colour('the settings panel', TW(960) + 8, TW(3720) + TW(1335) - 8, (255, 255, 192))
shot('settings')
click_tw(960 + 1320, 5880 + 840, 1095, 495)               # "Sluiten"
board.wait_colour('the settings panel to close', TW(960) + 8, TW(3720) + TW(1335) - 8, (255, 255, 192), False)

# The music choice: "Iers deuntje 2", then "O.K.".
click_tw(1560, 7680, 504, 504)
board.wait_colour('the music choice', TW(240) + 8, TW(3840) + TW(3495) - 8, (255, 255, 192))
shot('music-choice')
click_tw(240 + 120, 3840 + 1440, 1815, 345)
click_tw(240 + 720, 3840 + 3000, 855, 375)
board.wait_colour('the music choice to close', TW(240) + 8, TW(3840) + TW(3495) - 8, (255, 255, 192), False)

# The information screen; Alt+A agrees and brings the board back.
click_tw(360, 7680, 504, 504)
info = focus_window('the information screen', 'KORAND - Uw partner')
shot('information')
key('alt+a')
wait('the information screen to close', lambda: not window('KORAND - Uw partner'))
wait('the board again', board_window)

# Closing: "Ja" to the top 10, then "Sluiten", then the farewell ends the program.
click_tw(3360, 7680, 504, 504)
focus_window('the closing question', 'EINDE van TARVIK')
shot('closing-question')
key('Return')                                              # "Ja" is the default
focus_window('the top 10', 'DE TOP 10')
shot('top10')
start = time.time()
key('Return')                                              # "Sluiten" is the default button
wait('the farewell screen', lambda: window(r'^  TARVIK\.$'))
shot('farewell')
rc = desk.ended_by_itself(app)
took = time.time() - start
if rc != 0:
    fail(f'exit status {rc}')
# The farewell stays 3.5 s; a loaded machine only makes it longer.
if took < 2.5:
    fail(f'the farewell lasted {took:.1f} s')
if not scores_hold_player():
    fail('the score file holds no entry of the player')
check_stderr()
print(f'PASS: whole game, side screens and closing; ended {took:.1f} s after "Sluiten" with status 0')
