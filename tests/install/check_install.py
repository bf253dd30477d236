#!/usr/bin/env python3
"""Installs the build into a staging folder (DESTDIR, prefix /usr) and checks
what a package would hold: the programs run from their installed place and
report the project's version, the command-line tool lists the bundled
lotteries of a fresh data folder, and the desktop entry, metainfo, file types,
icons, manual pages and shell completion are at their standard paths (and pass
their validators where those are installed).

Usage: check_install.py BUILD_DIR VERSION WITH_GUI(0|1)
"""
import os
import shutil
import subprocess
import sys
import tempfile

APP_ID = 'com.vandor.Sorvanta'


def main():
    build, version, with_gui = sys.argv[1], sys.argv[2], sys.argv[3] == '1'
    failures = []

    def check(ok, what):
        print(('ok   ' if ok else 'FAIL ') + what)
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as tmp:
        stage = os.path.join(tmp, 'stage')
        env = dict(os.environ, DESTDIR=stage)
        r = subprocess.run(['cmake', '--install', build, '--prefix', '/usr'], env=env,
                           capture_output=True, text=True)
        check(r.returncode == 0, 'cmake --install into a staging folder' + ('' if r.returncode == 0 else ':\n' + r.stderr))
        usr = os.path.join(stage, 'usr')
        expected = [
            'bin/sorvanta-cli',
            'share/applications/%s.desktop' % APP_ID,
            'share/metainfo/%s.metainfo.xml' % APP_ID,
            'share/mime/packages/%s.xml' % APP_ID,
            'share/icons/hicolor/scalable/apps/%s.svg' % APP_ID,
            'share/man/man1/sorvanta-cli.1.gz',
            'share/bash-completion/completions/sorvanta-cli',
        ] + ['share/icons/hicolor/%dx%d/apps/%s.png' % (s, s, APP_ID) for s in (16, 24, 32, 48, 64, 128, 256)]
        if with_gui:
            expected += ['bin/sorvanta', 'share/man/man1/sorvanta.1.gz']
        for rel in expected:
            check(os.path.isfile(os.path.join(usr, rel)), 'installed: /usr/' + rel)

        cli = os.path.join(usr, 'bin', 'sorvanta-cli')
        r = subprocess.run([cli, '--version'], capture_output=True, text=True)
        check(r.returncode == 0 and r.stdout.strip() == 'sorvanta-cli ' + version,
              'installed sorvanta-cli --version says %r' % r.stdout.strip())
        fresh = os.path.join(tmp, 'fresh-data')
        home = os.path.join(tmp, 'home')
        r = subprocess.run([cli, '--data', fresh, 'lotteries'], capture_output=True, text=True,
                           env=dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, '.config'),
                                    XDG_DATA_HOME=os.path.join(home, '.local', 'share')))
        check(r.returncode == 0 and 'demo649' in r.stdout and 'uk659' in r.stdout,
              'installed sorvanta-cli lists the bundled lotteries of a fresh data folder')
        if with_gui:
            r = subprocess.run([os.path.join(usr, 'bin', 'sorvanta'), '--version'],
                               capture_output=True, text=True)
            check(r.returncode == 0 and r.stdout.strip() == 'sorvanta ' + version,
                  'installed sorvanta --version says %r' % r.stdout.strip())

        if shutil.which('desktop-file-validate'):
            r = subprocess.run(['desktop-file-validate',
                                os.path.join(usr, 'share/applications/%s.desktop' % APP_ID)],
                               capture_output=True, text=True)
            check(r.returncode == 0 and not r.stdout.strip(), 'desktop-file-validate ' + r.stdout.strip())
        if shutil.which('appstreamcli'):
            r = subprocess.run(['appstreamcli', 'validate', '--no-net',
                                os.path.join(usr, 'share/metainfo/%s.metainfo.xml' % APP_ID)],
                               capture_output=True, text=True)
            check(r.returncode == 0, 'appstreamcli validate --no-net' + ('' if r.returncode == 0 else ':\n' + r.stdout))
        if shutil.which('man'):
            pages = ['sorvanta-cli.1.gz'] + (['sorvanta.1.gz'] if with_gui else [])
            for page in pages:
                r = subprocess.run(['man', '--warnings', '-l', os.path.join(usr, 'share/man/man1', page)],
                                   capture_output=True, text=True, env=dict(os.environ, MANWIDTH='80'))
                check(r.returncode == 0 and not r.stderr.strip(), 'man --warnings ' + page + ' ' + r.stderr.strip())

    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
