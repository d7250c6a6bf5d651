"""Writes level_states.py: what each level shows on the screen as it starts and as it is won, read
from the game itself. The room pictures test prints it when TIDY_PRINT_ROOM_STATES is set:

    python3 capture.py ../../../build/default/tests/tidy_tests

Run it after a level's layout changes, then rebuild the house tiles (build.py ... levels).
"""
import os
import pprint
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def main(binary):
    env = dict(os.environ, TIDY_PRINT_ROOM_STATES='1')
    out = subprocess.run([binary, '--gtest_filter=Tiles/RoomPictures.*'], env=env, capture_output=True, text=True).stdout
    states = {}
    for level, moment, body in re.findall(r"room-state (\w+) (start|end):\n((?:  \(.*\),\n)*)", out):
        states.setdefault(level, {})[moment] = [tuple(eval(line.strip().rstrip(','))) for line in body.splitlines()]
    with open(os.path.join(HERE, 'level_states.py'), 'w') as fh:
        fh.write('"""What each level shows as it starts and as it is won (name, x, y, scale, rotation), far to\n'
                 'near. Written by capture.py from the game; do not edit by hand."""\n\n')
        fh.write('STATES = ' + pprint.pformat(states, width=110) + '\n')
    print('%d levels' % len(states))


if __name__ == '__main__':
    main(sys.argv[1])
