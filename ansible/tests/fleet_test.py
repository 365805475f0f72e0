#!/usr/bin/env python3
"""Runs karven.ini.karven_ini with ansible-playbook against a fleet of local hosts.

Usage: fleet_test.py KARVEN_INI COLLECTION_TARBALL

The collection is installed from the tarball into a scratch folder and the plays in fleet/
run against 25 hosts (local connection, each with its own folder of INI files, its own
settings and change log, 10 forks), one host whose folder another writer keeps locked, one
without karven-ini, and one for the module's edges. Each scenario is one playbook run; the
files are compared byte for byte.
"""

import fcntl
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)  # the collection's source folder
PLAYS = os.path.join(HERE, 'fleet')
FLEET = ['h%02d' % n for n in range(1, 26)]
FORKS = 10
OPTIONS = ['path', 'section', 'key', 'value', 'state', 'exist_ok', 'log', 'comment', 'merge_from']

# What change.yml does to each host: the tasks that change, and how often undo.yml undoes.
CHANGING_TASKS = ['Set the port', "Remove the host's line", 'Erase the proxy section',
                  'Grow the cache where it is set',
                  'Merge the defaults into the database settings, in a log of their own']
APP_TASKS = CHANGING_TASKS[:4]


def app_ini(host):
    # CRLF line breaks, a blank line before each section: all of it must come back as it was.
    return (b'; shop settings of ' + host.encode() + b'\r\n[net]\r\nport=80\r\n'
            b'host = old.example.org\r\n\r\n[old-proxy]\r\nurl=http://proxy\r\nretries=3\r\n'
            b'\r\n[cache]\r\nsize=128\r\n')


# Latin-1, and no line break at the end.
DB_INI = b'[db]\nuser=app\ntimeout=10\n; r\xe9sum\xe9 of the pool\n[pool]\nsize=4'
DEFAULTS_INI = b'[db]\ntimeout=30\n[pool]\nsize=8\nmax=16\n'


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Fleet(object):
    def __init__(self, scratch, karven_ini, tarball):
        self.scratch = scratch
        self.karven_ini = karven_ini
        self.hosts_dir = os.path.join(scratch, 'hosts')
        collections = os.path.join(scratch, 'collections')
        # karven-ini's messages in English, whatever the session's language.
        self.env = dict((k, v) for k, v in os.environ.items() if k != 'LANGUAGE')
        self.env.update({
            'ANSIBLE_CONFIG': self.write('ansible.cfg', b''),
            'ANSIBLE_HOME': os.path.join(scratch, 'ansible-home'),
            'ANSIBLE_LOCAL_TEMP': os.path.join(scratch, 'ansible-tmp'),
            'ANSIBLE_REMOTE_TMP': os.path.join(scratch, 'ansible-tmp'),
            'ANSIBLE_COLLECTIONS_PATH': collections,
            'ANSIBLE_CALLBACK_PLUGINS': os.path.join(PLAYS, 'callback_plugins'),
            'ANSIBLE_PIPELINING': 'true',
            'ANSIBLE_NOCOLOR': '1',
            'LC_ALL': 'C.UTF-8',
        })
        self.run(['ansible-galaxy', 'collection', 'install', '-p', collections, tarball])
        self.inventory = self.make_inventory()

    def write(self, name, data):
        path = os.path.join(self.scratch, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)
        return path

    def run(self, cmd, env=None, check=True):
        # Bytes, decoded without translating line breaks: CRLF lines must show as they are.
        done = subprocess.run(cmd, env=env or self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE)
        done.stdout = done.stdout.decode('utf-8', 'replace')
        done.stderr = done.stderr.decode('utf-8', 'replace')
        if check and done.returncode != 0:
            raise Failure('%s exited %d:\n%s%s' % (' '.join(cmd), done.returncode, done.stdout,
                                                   done.stderr))
        return done

    def host_dir(self, host):
        return os.path.join(self.hosts_dir, host)

    def make_host(self, host):
        folder = self.host_dir(host)
        self.write('hosts/%s/app.ini' % host, app_ini(host))
        self.write('hosts/%s/db.ini' % host, DB_INI)
        self.write('hosts/%s/defaults.ini' % host, DEFAULTS_INI)
        self.write('hosts/%s/fresh.ini' % host, b'[net]\nport=1\n')
        # The host's own change log, named by its own settings.
        self.write('hosts/%s/config/karven/KARVEN.INI' % host,
                   ('[Files]\nLogFileSpec=%s/changes.log\n' % folder).encode())
        return folder

    def make_inventory(self):
        with_program = os.path.dirname(self.karven_ini) + ':/usr/bin:/bin'
        # No karven-ini anywhere on this PATH (the module finds its Python by its full path).
        without_program = os.path.join(self.scratch, 'empty-bin')
        os.makedirs(without_program)
        groups = {'fleet': FLEET, 'trouble': ['locked', 'bare'], 'edge': ['e1']}
        inventory = {'all': {
            'vars': {'ansible_connection': 'local',
                     'ansible_python_interpreter': '{{ ansible_playbook_python }}'},
            'children': {}}}
        for group, hosts in groups.items():
            members = {}
            for host in hosts:
                members[host] = {
                    'host_dir': self.make_host(host),
                    'port': str(8000 + len(members) + 1),
                    'karven_path': without_program if host == 'bare' else with_program,
                }
            inventory['all']['children'][group] = {'hosts': members}
        return self.write('inventory.json', json.dumps(inventory, indent=1).encode())

    def port(self, host):
        return str(8001 + FLEET.index(host))

    def snapshot(self, hosts):
        """Every file of the hosts' folders, by path, with its bytes."""
        files = {}
        for host in hosts:
            for folder, _, names in os.walk(self.host_dir(host)):
                for name in names:
                    path = os.path.join(folder, name)
                    with open(path, 'rb') as f:
                        files[path] = f.read()
        return files

    def expect_untouched(self, before, hosts, what):
        after = self.snapshot(hosts)
        expect(sorted(after) == sorted(before),
               '%s: files came or went: %s' % (what, sorted(set(after) ^ set(before))))
        changed = [path for path in before if before[path] != after[path]]
        expect(not changed, '%s: files changed: %s' % (what, changed))

    def playbook(self, play, limit, *options, **kwargs):
        callback = kwargs.get('callback', 'fleet_report')
        env = dict(self.env, ANSIBLE_STDOUT_CALLBACK=callback)
        cmd = ['ansible-playbook', '-i', self.inventory, '-f', str(FORKS), '-l', limit]
        cmd += list(options) + [os.path.join(PLAYS, play)]
        done = self.run(cmd, env, check=False)
        if callback != 'fleet_report':
            return done
        try:
            return json.loads(done.stdout)
        except ValueError:
            raise Failure('%s printed no JSON:\n%s%s' % (' '.join(cmd), done.stdout, done.stderr))

    def read_file(self, host, name):
        with open(os.path.join(self.host_dir(host), name), 'rb') as f:
            return f.read()

    def karven(self, host, *args):
        env = dict(self.env, XDG_CONFIG_HOME=os.path.join(self.host_dir(host), 'config'))
        return self.run([self.karven_ini] + list(args), env).stdout


def task_results(report, name):
    """The results of the task with that name, by host."""
    for task in report['tasks']:
        if task['task']['name'] == name:
            return task['hosts']
    raise Failure('no task %r ran' % name)


def expect_stats(report, hosts, **wanted):
    for host in hosts:
        stats = report['stats'].get(host)
        expect(stats is not None, '%s did not run' % host)
        got = dict((k, stats[k]) for k in wanted)
        expect(got == wanted, '%s: %s, not %s' % (host, got, wanted))


def shown_diff(result, host):
    diff = result.get('diff', {}).get('prepared')
    expect(diff, '%s: a change shows no diff: %s' % (host, result))
    return diff


def apply_diffs(scratch, original, diffs, encoding='utf-8'):
    """The file that the unified diffs, applied with patch one after the other, make. The
    diffs are text, as the file's encoding reads it."""
    work = os.path.join(scratch, 'patched')
    with open(work, 'wb') as f:
        f.write(original)
    for diff in diffs:
        done = subprocess.run(['patch', '--quiet', '--force', work], input=diff.encode(encoding),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        expect(done.returncode == 0, 'patch refused the diff:\n%s\n%s'
               % (diff, done.stdout.decode('utf-8', 'replace')))
    with open(work, 'rb') as f:
        return f.read()


def check_docs(fleet):
    for where, collections in (('source folder', SOURCE),
                               ('installed tarball', fleet.env['ANSIBLE_COLLECTIONS_PATH'])):
        env = dict(fleet.env, ANSIBLE_COLLECTIONS_PATH=collections)
        done = fleet.run(['ansible-doc', 'karven.ini.karven_ini'], env)
        expect(not done.stderr.strip(),
               'ansible-doc from the %s warned:\n%s' % (where, done.stderr))
        text = done.stdout
        for needed in ['> KARVEN.INI.KARVEN_INI', 'OPTIONS', 'EXAMPLES:', 'RETURN VALUES:',
                       'karven.ini.karven_ini:', 'state: undone', 'merge_from:', 'check_mode:']:
            expect(needed in text, 'ansible-doc from the %s lacks %r' % (where, needed))
        for option in OPTIONS:
            expect(re.search(r'^[-=] %s$' % option, text, re.M),
                   'ansible-doc from the %s lacks the option %s' % (where, option))
        listed = fleet.run(['ansible-doc', '-l', 'karven.ini'], env).stdout
        expect(listed.startswith('karven.ini.karven_ini '),
               'ansible-doc -l from the %s: %s' % (where, listed))


def check_mode(fleet):
    """A check-mode run with diffs reports every change and changes nothing."""
    before = fleet.snapshot(FLEET)
    done = fleet.playbook('change.yml', 'fleet', '--check', '--diff', callback='default')
    out = done.stdout
    expect(done.returncode == 0, 'check run failed:\n' + out + done.stderr)
    for host in FLEET:
        recap = re.search(r'^%s\s*: ok=(\d+)\s+changed=(\d+)\s+unreachable=0\s+failed=0' % host,
                          out, re.M)
        expect(recap and recap.groups() == ('5', '5'),
               'check run recap of %s: %s' % (host, recap and recap.group(0)))
        folder = fleet.host_dir(host)
        for shown in ['--- a/%s/app.ini' % folder, '+++ b/%s/app.ini' % folder,
                      '-port=80\r\n+port=%s\r\n' % fleet.port(host),
                      '-host = old.example.org\r\n', '-[old-proxy]\r\n',
                      '-size=128\r\n+size=512\r\n', '--- a/%s/db.ini' % folder,
                      '-timeout=10\n+timeout=30\n']:
            expect(shown in out, 'the check run shows no %r for %s' % (shown, host))
    fleet.expect_untouched(before, FLEET, 'check run')


def first_run(fleet):
    """Changes every host; the locked host and the host without karven-ini fail alone."""
    trouble = ['locked', 'bare']
    before = fleet.snapshot(trouble)
    folder = os.open(fleet.host_dir('locked'), os.O_RDONLY | os.O_DIRECTORY)
    try:
        # Held for the whole run, longer than a writer waits.
        fcntl.flock(folder, fcntl.LOCK_EX)
        report = fleet.playbook('change.yml', 'fleet:trouble', '--diff')
    finally:
        os.close(folder)
    expect_stats(report, FLEET, changed=5, failures=0, unreachable=0)
    expect_stats(report, trouble, changed=0, failures=1)
    first = task_results(report, 'Set the port')
    locked = first['locked']
    expect(locked.get('failed') and 'locked' in locked['msg']
           and fleet.host_dir('locked') in locked['msg'],
           'the locked host failed otherwise: %s' % locked.get('msg'))
    bare = first['bare']
    expect(bare.get('failed') and 'karven-ini was not found on this host' in bare['msg'],
           'the host without karven-ini failed otherwise: %s' % bare.get('msg'))
    fleet.expect_untouched(before, trouble, 'failed hosts')

    tasks = dict((name, task_results(report, name)) for name in CHANGING_TASKS)
    for host in FLEET:
        folder = fleet.host_dir(host)
        for name in CHANGING_TASKS:
            expect(tasks[name][host].get('changed'), '%s: %r did not change' % (host, name))
        app = fleet.read_file(host, 'app.ini')
        port = ('\r\nport=%s\r\n' % fleet.port(host)).encode()
        expect(port in app and b'\r\nsize=512\r\n' in app and b'host = ' not in app
               and b'[old-proxy]' not in app,
               '%s: app.ini is now %r' % (host, app))
        # The diffs shown, applied in order, make the files as they are now.
        diffs = [shown_diff(tasks[name][host], host) for name in APP_TASKS]
        expect(apply_diffs(fleet.scratch, app_ini(host), diffs) == app,
               '%s: the diffs do not make app.ini' % host)
        merged = shown_diff(tasks[CHANGING_TASKS[4]][host], host)
        expect(apply_diffs(fleet.scratch, DB_INI, [merged], 'latin-1')
               == fleet.read_file(host, 'db.ini'),
               '%s: the diff does not make db.ini' % host)
        # Each change is in the host's own logs, as karven-ini lists them.
        app_log = fleet.karven(host, 'log', folder + '/app.ini')
        expect('port for %s' % host in app_log and 'port=80' in app_log,
               '%s: app.ini is not logged as changed: %s' % (host, app_log))
        db_log = fleet.karven(host, '--log', folder + '/db-changes.log', 'log', folder + '/db.ini')
        expect('timeout=10' in db_log, '%s: the merge is not in its log: %s' % (host, db_log))
        expect(folder + '/db.ini' not in fleet.karven(host, 'log', folder + '/db.ini'),
               '%s: the merge went into the host log too' % host)


def second_run(fleet):
    """The same play again changes nothing, logs nothing and says so."""
    before = fleet.snapshot(FLEET)
    report = fleet.playbook('change.yml', 'fleet', '--diff')
    expect_stats(report, FLEET, changed=0, failures=0, unreachable=0)
    fleet.expect_untouched(before, FLEET, 'second run')


def undo_run(fleet):
    """Undoing each change gives every file back byte for byte."""
    report = fleet.playbook('undo.yml', 'fleet')
    expect_stats(report, FLEET, changed=2, failures=0, unreachable=0)
    undone = task_results(report, 'Undo the four changes of app.ini')
    for host in FLEET:
        steps = undone[host]['results']
        expect(len(steps) == 4 and all(step.get('changed') for step in steps),
               '%s: not every undo changed app.ini' % host)
        expect(fleet.read_file(host, 'app.ini') == app_ini(host), '%s: app.ini differs' % host)
        expect(fleet.read_file(host, 'db.ini') == DB_INI, '%s: db.ini differs' % host)
        expect(fleet.read_file(host, 'defaults.ini') == DEFAULTS_INI,
               '%s: defaults.ini changed' % host)


def edge_run(fleet):
    """The edge play asserts by itself; its refusals change, create and log nothing."""
    before = fleet.snapshot(['e1'])
    report = fleet.playbook('edge.yml', 'edge')
    expect_stats(report, ['e1'], failures=0, ignored=1, unreachable=0)
    folder = fleet.host_dir('e1')
    after = fleet.snapshot(['e1'])
    # The values' changes are logged, and journaled for undo beside the log.
    made = [folder + name for name in ('/changes.log', '/changes.log.undo', '/values.ini')]
    expect(sorted(set(after) - set(before)) == made and set(before) <= set(after),
           'edge: files came or went: %s' % sorted(set(after) ^ set(before)))
    for name in ['app.ini', 'fresh.ini', 'db.ini']:
        path = os.path.join(folder, name)
        expect(after[path] == before[path], 'edge: %s changed' % name)
        logged = fleet.karven('e1', 'log', path)
        expect(not logged.strip(), 'edge: %s was logged: %s' % (name, logged))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    karven_ini, tarball = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    scratch = tempfile.mkdtemp(prefix='karven-fleet-')
    scenarios = [check_docs, check_mode, first_run, second_run, undo_run, edge_run]
    try:
        fleet = Fleet(scratch, karven_ini, tarball)
        for scenario in scenarios:
            start = time.time()
            scenario(fleet)
            print('fleet test: %s passed (%.1f s)' % (scenario.__name__, time.time() - start),
                  flush=True)
    except Failure as failure:
        print('fleet test FAILED: %s' % failure, file=sys.stderr)
        print('(files kept in %s)' % scratch, file=sys.stderr)
        return 1
    shutil.rmtree(scratch)
    return 0


if __name__ == '__main__':
    sys.exit(main())
