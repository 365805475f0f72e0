#!/usr/bin/python
# -*- coding: utf-8 -*-

# Copyright: 2026 The Karven developers

from __future__ import absolute_import, division, print_function
__metaclass__ = type


DOCUMENTATION = r'''
---
module: karven_ini
short_description: Set, remove, merge and undo INI file entries through Karven's change log
version_added: 1.0.0
description:
  - Changes one INI file on the target host by running C(karven-ini) there, the scripting
    companion of the Karven INI file editor. C(karven-ini) must be installed on the target
    (Debian package C(karven)); without it the task fails and says so.
  - Every change is recorded in the host's change log before the file changes, like a change
    made in the editor, so it can be reviewed in the editor's log viewer on that host and
    reversed with I(state=undone), with the editor's Edit > Undo or with C(karven-ini undo).
  - The file is replaced atomically and keeps its permissions; every line that is not changed
    stays byte for byte as it was, line breaks and encoding included.
  - Writers are serialised across programs by a lock on the file's folder; a task that cannot
    get the lock within 5 seconds (another writer holds it) fails and changes nothing.
  - A change that would leave the file's bytes as they are writes and logs nothing and
    reports no change, so a second run of the same play reports no change.
  - With I(state=present) and no I(value), the task only reads the key and returns its
    value.
options:
  path:
    description:
      - The INI file on the target host.
      - A relative path is relative to the folder the module runs in (over SSH the remote
        user's home folder); an absolute path says what is meant.
    type: path
    required: true
  section:
    description:
      - The section's name, without brackets.
      - Required with I(state=absent) and I(state=section_absent), and with I(state=present)
        unless I(merge_from) is given.
    type: str
  key:
    description:
      - The key in I(section).
      - Required with I(state=present) (unless I(merge_from) is given) and I(state=absent).
    type: str
  value:
    description:
      - The value to set, written as given. Quote it in YAML, so that a number, a date or
        C(yes) stays the text it looks like.
      - Only with I(state=present). Without it the key is read, not changed, and its value
        returned.
      - A value read is trimmed, and one pair of surrounding quotes is removed.
    type: str
  state:
    description:
      - C(present) sets I(key) in I(section) to I(value) (the section and the key are added
        when missing, the file too), or reads the key when no I(value) is given; with
        I(merge_from), sets every key of that file.
      - C(absent) removes the line of I(key) in I(section).
      - C(section_absent) erases I(section) with all its lines.
      - C(undone) reverses the latest logged change of the file that is not undone yet, as
        the editor's Edit > Undo does, giving the file back byte for byte as it was before
        that change. When a program that does not log changed what that change wrote, the
        undo is refused and the task fails. It is an action, not a state; each run undoes
        one more change, and a run with nothing left to undo fails. In check mode it
        reports what the undo would change.
    type: str
    choices: [present, absent, section_absent, undone]
    default: present
  exist_ok:
    description:
      - When true, a missing file, section or key is no error; I(state=present) creates
        what is missing, I(state=absent) and I(state=section_absent) have nothing to do.
      - When false, a missing file, section or key fails the task, and nothing is created,
        changed or logged. The key must exist to be set, read or removed, the section to be
        erased.
      - Not used with I(merge_from) or I(state=undone).
    type: bool
    default: true
  log:
    description:
      - The change log to record the change in (for I(state=undone), the log to undo from),
        instead of the one the host's Karven settings name.
      - Undo a change with the same log it was recorded in.
    type: path
  comment:
    description:
      - A comment line to record in the change log before the change's lines. An empty
        text records C(No Comment).
    type: str
  merge_from:
    description:
      - An INI file on the target host whose keys are all set in I(path), as one change;
        one I(state=undone) reverses all of it.
      - For each section and key, the first occurrence in I(merge_from) counts; its comments
        and order are not copied.
      - Only with I(state=present), and without I(section), I(key) and I(value).
    type: path
extends_documentation_fragment:
  - action_common_attributes
attributes:
  check_mode:
    support: full
    details: Works the change out in full, writes and logs nothing, and reports whether
      the file would change.
  diff_mode:
    support: full
    details: Shows the change as a unified diff of the file, as C(diff -u) prints it.
  platform:
    platforms: posix
requirements:
  - C(karven-ini) on the target host's C(PATH) (Debian package C(karven)).
notes:
  - C(karven-ini) runs with the task's environment. Its settings
    (C($XDG_CONFIG_HOME/karven/KARVEN.INI), by default C(~/.config/karven/KARVEN.INI)) name
    the change log in C([Files] LogFileSpec); the stamps of the log's lines follow the
    locale, as the editor's do.
  - The change log can also be read with C(karven-ini log PATH) on the host.
author:
  - The Karven developers <developers@karven.org>
'''

EXAMPLES = r'''
- name: Set the port on every web server, with a comment in each host's change log
  karven.ini.karven_ini:
    path: /etc/shop/shop.ini
    section: net
    key: port
    value: "8080"
    comment: port moved for the new proxy

- name: Read a value
  karven.ini.karven_ini:
    path: /etc/shop/shop.ini
    section: net
    key: port
  register: port

- name: Show it
  ansible.builtin.debug:
    msg: "{{ port.value if port.found else 'no port set' }}"

- name: Change a key only where it exists already
  karven.ini.karven_ini:
    path: /etc/shop/shop.ini
    section: cache
    key: size
    value: "512"
    exist_ok: false

- name: Remove a key's line
  karven.ini.karven_ini:
    path: /etc/shop/shop.ini
    section: net
    key: legacy_host
    state: absent

- name: Erase a section
  karven.ini.karven_ini:
    path: /etc/shop/shop.ini
    section: old-proxy
    state: section_absent

- name: Set every key of a file that was copied to the host, as one change
  karven.ini.karven_ini:
    path: /etc/shop/shop.ini
    merge_from: /tmp/shop-defaults.ini

- name: Record the change in a log of its own
  karven.ini.karven_ini:
    path: /etc/shop/shop.ini
    section: net
    key: timeout
    value: "30"
    log: /var/log/shop-ini-changes.log

- name: Undo the latest change of the file
  karven.ini.karven_ini:
    path: /etc/shop/shop.ini
    state: undone

- name: Undo the three latest changes
  karven.ini.karven_ini:
    path: /etc/shop/shop.ini
    state: undone
  loop: "{{ range(3) | list }}"
'''

RETURN = r'''
file:
  description: The file's absolute path, as the change log names it.
  returned: when karven-ini ran
  type: str
  sample: /etc/shop/shop.ini
found:
  description: Whether the key was found.
  returned: when a key was read (I(state=present) without I(value))
  type: bool
  sample: true
value:
  description:
    - The key's value; null when the key was not found.
    - Trimmed, with one pair of surrounding quotes removed.
  returned: when a key was read (I(state=present) without I(value))
  type: str
  sample: "8080"
'''

import json
import os

from ansible.module_utils.basic import AnsibleModule

PROGRAM = 'karven-ini'

# karven-ini's exit statuses besides 1, an error with its reason on stderr.
DONE = 0
USAGE = 2
NOT_FOUND = 3  # with --existing

# What each state may be given besides path, comment and log.
ALLOWED = {
    'present': ('section', 'key', 'value', 'merge_from', 'exist_ok'),
    'absent': ('section', 'key', 'exist_ok'),
    'section_absent': ('section', 'exist_ok'),
    'undone': (),
}


def check_arguments(module):
    params = module.params
    state = params['state']
    given = [name for name in ('section', 'key', 'value', 'merge_from') if params[name] is not None]
    if not params['exist_ok']:
        given.append('exist_ok')
    unused = [name for name in given if name not in ALLOWED[state]]
    if params['merge_from'] is not None:
        unused += [name for name in ('section', 'key', 'value', 'exist_ok') if name in given]
    if unused:
        what = 'merge_from' if params['merge_from'] is not None else 'state=%s' % state
        module.fail_json(msg='%s does not take %s' % (what, ', '.join(sorted(set(unused)))))
    keyed = state == 'absent' or (state == 'present' and params['merge_from'] is None)
    needed = []
    if keyed or state == 'section_absent':
        needed.append('section')
    if keyed:
        needed.append('key')
    missing = [name for name in needed if params[name] is None]
    if missing:
        module.fail_json(msg='state=%s needs %s' % (state, ', '.join(missing)))


class KarvenIni(object):
    """Runs karven-ini with --json and turns its exit status and document into a result."""

    def __init__(self, module):
        self.module = module
        self.params = module.params
        self.program = module.get_bin_path(PROGRAM)
        if self.program is None:
            module.fail_json(
                msg='%s was not found on this host (PATH=%s): install the karven package there, '
                    'or put %s on the PATH of the task\'s environment'
                    % (PROGRAM, os.environ.get('PATH', ''), PROGRAM))

    def run(self, subcommand, operands, writes, existing=False):
        options = ['--json']
        if writes:
            if self.module.check_mode:
                options.append('--dry-run')
            if self.module._diff:
                options.append('--diff')
            if self.params['log'] is not None:
                options += ['--log', self.params['log']]
            if self.params['comment'] is not None:
                options += ['--comment', self.params['comment']]
        if existing:
            options.append('--existing')
        # "--" lets a section, key or value begin with "-".
        cmd = [self.program] + options + [subcommand, '--'] + operands
        rc, out, err = self.module.run_command(cmd)
        return cmd, rc, out, err

    def document(self, subcommand, operands, writes, existing=False, not_found=None, needed=()):
        """karven-ini's JSON document, holding the needed members; the task fails on any
        other outcome."""
        cmd, rc, out, err = self.run(subcommand, operands, writes, existing)
        details = dict(cmd=cmd, rc=rc, stdout=out, stderr=err)
        if rc == NOT_FOUND and existing:
            self.module.fail_json(msg=not_found, **details)
        if rc == USAGE:
            self.module.fail_json(
                msg='%s refused the arguments (is it older than this collection?): %s'
                    % (PROGRAM, err.strip()), **details)
        if rc != DONE:
            failed = '%s failed with exit status %d' % (PROGRAM, rc)
            self.module.fail_json(msg=err.strip() or failed, **details)
        try:
            doc = json.loads(out)
        except ValueError:
            doc = None
        if not isinstance(doc, dict) or any(name not in doc for name in needed):
            self.module.fail_json(msg='%s printed no JSON document with %s'
                                  % (PROGRAM, ', '.join(needed)), **details)
        return doc

    def change(self, subcommand, operands, existing=False, not_found=None):
        doc = self.document(subcommand, operands, True, existing, not_found, ('file', 'changed'))
        result = dict(changed=bool(doc['changed']), file=doc['file'])
        if result['changed'] and doc.get('diff'):
            result['diff'] = dict(prepared=doc['diff'])
        return result


def missing_text(path, what):
    if not os.path.lexists(path):
        return '%s does not exist (exist_ok is false: nothing was changed)' % path
    return '%s has no %s (exist_ok is false: nothing was changed)' % (path, what)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            path=dict(type='path', required=True),
            section=dict(type='str'),
            key=dict(type='str', no_log=False),
            value=dict(type='str'),
            state=dict(type='str', default='present',
                       choices=['present', 'absent', 'section_absent', 'undone']),
            exist_ok=dict(type='bool', default=True),
            log=dict(type='path'),
            comment=dict(type='str'),
            merge_from=dict(type='path'),
        ),
        supports_check_mode=True,
    )
    check_arguments(module)
    params = module.params
    path, section, key, state = params['path'], params['section'], params['key'], params['state']
    existing = not params['exist_ok']
    karven = KarvenIni(module)
    key_missing = missing_text(path, 'key "%s" in section [%s]' % (key, section))

    if state == 'present' and params['merge_from'] is not None:
        result = karven.change('merge', [path, params['merge_from']])
    elif state == 'present' and params['value'] is None:
        doc = karven.document('get', [path, section, key], False, existing, key_missing,
                              ('file', 'found', 'value'))
        result = dict(changed=False, file=doc['file'], found=bool(doc['found']), value=doc['value'])
    elif state == 'present':
        result = karven.change('set', [path, section, key, params['value']], existing, key_missing)
    elif state == 'absent':
        result = karven.change('remove', [path, section, key], existing, key_missing)
    elif state == 'section_absent':
        result = karven.change('erase', [path, section], existing,
                               missing_text(path, 'section [%s]' % section))
    else:
        result = karven.change('undo', [path])
    module.exit_json(**result)


if __name__ == '__main__':
    main()
