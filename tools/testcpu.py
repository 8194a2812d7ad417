#!/usr/bin/env python3
"""CPU time of every ctest test: where the suite's time goes on a machine whose cores it fills.

Runs the tests of a build folder as ctest would (their commands, environments, costs and resource
locks, JOBS at a time, the costliest first), each in a control group of its own, so that what a
test starts (the program, Xvfb, a speech service, a server of its own) is counted with it. Prints
each test's CPU and wall seconds as it ends, then all of them by CPU and their sum.

Needs root and a writable cgroup file system (v2, or v1's cpuacct). Start the tests' PostgreSQL
first, as ./check does, or the pg tests skip:
    cd build/check && eval "$(../../tests/pg/cluster.sh start | sed 's/^/export /')"
    ../../tools/testcpu.py [JOBS [REGEX]]
    ../../tests/pg/cluster.sh stop "$TARVIK_PG_DIR"
"""
import json
import os
import re
import subprocess
import sys
import threading
import time

jobs = int(sys.argv[1]) if len(sys.argv) > 1 else 7
pattern = re.compile(sys.argv[2]) if len(sys.argv) > 2 else None

if os.path.exists('/sys/fs/cgroup/cgroup.controllers'):
    root, usage = '/sys/fs/cgroup', lambda d: int(
        dict(l.split() for l in open(d + '/cpu.stat'))['usage_usec']) / 1e6
elif os.path.isdir('/sys/fs/cgroup/cpuacct'):
    root, usage = '/sys/fs/cgroup/cpuacct', lambda d: int(open(d + '/cpuacct.usage').read()) / 1e9
else:
    sys.exit('testcpu.py: no cgroup file system with CPU accounting at /sys/fs/cgroup')

tests = []
for test in json.loads(subprocess.check_output(['ctest', '--show-only=json-v1']))['tests']:
    if pattern and not pattern.search(test['name']):
        continue
    props = {p['name']: p['value'] for p in test.get('properties', [])}
    env = dict(os.environ)
    env.update(e.split('=', 1) for e in props.get('ENVIRONMENT', []))
    tests.append({'name': test['name'], 'command': test['command'], 'env': env,
                  'cwd': props.get('WORKING_DIRECTORY', os.getcwd()),
                  'cost': float(props.get('COST', 0)), 'locks': set(props.get('RESOURCE_LOCK', []))})
tests.sort(key=lambda t: -t['cost'])

results = []
done = threading.Lock()


def run(test, number):
    group = f'{root}/testcpu-{os.getpid()}-{number}'
    os.mkdir(group)
    start = time.time()

    def enter():
        with open(group + '/cgroup.procs', 'w') as f:
            f.write(str(os.getpid()))

    rc = subprocess.call(test['command'], cwd=test['cwd'], env=test['env'], stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL, preexec_fn=enter)
    wall = time.time() - start
    cpu = usage(group)  # what a test left running keeps counting; read at its end
    with done:
        results.append((cpu, wall, rc, test['name']))
        print(f'{cpu:7.1f} CPU-s {wall:7.1f} s  rc={rc}  {test["name"]}', flush=True)
    try:
        os.rmdir(group)
    except OSError:
        pass  # a process of the test still runs in it


start = time.time()
running = []
pending = list(tests)
number = 0
while pending or running:
    running = [r for r in running if r.is_alive()]
    held = set().union(*(r.locks for r in running))
    while pending and len(running) < jobs:
        free = next((t for t in pending if not t['locks'] & held), None)
        if free is None:
            break
        pending.remove(free)
        worker = threading.Thread(target=run, args=(free, number))
        worker.locks = free['locks']
        number += 1
        worker.start()
        running.append(worker)
        held |= free['locks']
    time.sleep(0.2)

print(f'\n{len(results)} tests in {time.time() - start:.0f} s; by CPU:')
for cpu, wall, rc, name in sorted(results, reverse=True):
    print(f'{cpu:7.1f} CPU-s {wall:7.1f} s  rc={rc}  {name}')
print(f'{sum(r[0] for r in results):7.1f} CPU-s in all')
