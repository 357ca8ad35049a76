"""scripts/play as a player meets it: the local servers that it starts outlive the client, serve the next launch and
end on --stop, and a launch that finds something else on their ports, or servers with other options, does not play.

usage: test_play.py BIN    BIN holds the client and the servers of the build under test.

Their ports are fixed, so the whole test runs in a network of its own, and the client on a virtual display. The script
runs in a tree of its own whose build/play/bin is BIN, with nothing to build, and whose data stay in that tree.
"""

import contextlib
import http.client
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
BIN = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
PORTS = {"accounts": 8470, "lobby": 8471, "battles": 8472}
INSIDE = "YOLN_PLAY_TEST_NETWORK"
# Where X servers keep their sockets, the one part of /tmp that the test keeps to itself.
X_SOCKETS = "/tmp/.X11-unix"
# What CTest is told that a skipped test returns.
SKIPPED = 77
# Only a guard against hanging: every wait ends as soon as what it waits for is there.
PATIENCE_SECONDS = 120
POLL_SECONDS = 0.05


def wait_for(condition, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (found := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"no {what} within {PATIENCE_SECONDS} s")
        time.sleep(POLL_SECONDS)
    return found


def listeners():
    """{port: process id} of what listens on the servers' ports."""
    lines = subprocess.run(["ss", "-Hltnp"], capture_output=True, text=True, check=True).stdout.splitlines()
    held = {}
    for line in lines:
        if found := re.search(r":(\d+)\s.*pid=(\d+)", line):
            port, pid = map(int, found.groups())
            if port in PORTS.values():
                held[port] = pid
    return held


def servers_answer():
    connection = http.client.HTTPConnection("127.0.0.1", PORTS["accounts"], timeout=PATIENCE_SECONDS)
    try:
        connection.request("POST", "/api/user/statistics", body="{}")
        return '"code":"200"' in connection.getresponse().read().decode()
    except OSError:
        return False
    finally:
        connection.close()


def running(pid):
    """Whether the process is there and not merely waiting for its parent to collect its end."""
    try:
        return Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()[0] != "Z"
    except FileNotFoundError:
        return False


def played(output):
    """Whether the client ran: --version makes it print its version and end."""
    return re.search(r"^yoln \d", output, re.MULTILINE) is not None


def processes_of(program):
    """Process ids of what runs that program in this network, which only this test's processes share."""
    network = Path("/proc/self/ns/net").readlink()
    pids = []
    for entry in Path("/proc").iterdir():
        try:
            ours = entry.name.isdigit() and (entry / "ns/net").readlink() == network
            if ours and (entry / "exe").readlink() == program and running(entry.name):
                pids.append(int(entry.name))
        except OSError:
            continue
    return pids


def kill_servers_left():
    """Keeps a failed test from spoiling the next ones."""
    for pid in processes_of(BIN / "yoln-servers"):
        with contextlib.suppress(ProcessLookupError):
            os.kill(pid, signal.SIGKILL)


class PlayTest(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp(prefix="yoln-play-"))
        self.addCleanup(shutil.rmtree, self.tree)
        (self.tree / "scripts").mkdir()
        (self.tree / "scripts/play").symlink_to(SOURCE / "scripts/play")
        build = self.tree / "scripts/build"
        build.write_text("#!/bin/sh\n# The programs of the build under test are built already.\n")
        build.chmod(0o755)
        (self.tree / "build/play").mkdir(parents=True)
        (self.tree / "build/play/bin").symlink_to(BIN)
        self.pid_file = self.tree / "build/play/servers.pid"
        self.environment = dict(os.environ, HOME=str(self.tree), XDG_DATA_HOME=str(self.tree / "data"))
        self.launches = 0
        self.addCleanup(kill_servers_left)
        self.addCleanup(self.play, "--stop")

    def start(self, *options):
        """Launches the script, whose output goes to a file, since the client writes much of it."""
        self.launches += 1
        output = self.tree / f"launch{self.launches}.txt"
        with output.open("w") as file:
            launch = subprocess.Popen(
                [self.tree / "scripts/play", *options], stdout=file, stderr=subprocess.STDOUT, env=self.environment
            )
        self.addCleanup(launch.kill)
        return launch, output

    def play(self, *options):
        """Runs the script to its end: returns its exit code and its output."""
        launch, output = self.start(*options)
        launch.wait(PATIENCE_SECONDS)
        return launch.returncode, output.read_text()

    def play_until_login(self):
        """Launches the real client and waits until it shows the login: returns the launch and its output file."""
        launch, output = self.start()
        wait_for(lambda: "Ready to log in" in output.read_text() or launch.poll() is not None, "login")
        self.assertIsNone(launch.poll(), output.read_text())
        return launch, output

    def play_until_closed(self):
        """Launches the real client, waits until it shows the login and then closes it: returns the output."""
        launch, output = self.play_until_login()
        launch.send_signal(signal.SIGTERM)
        self.assertEqual(launch.wait(PATIENCE_SECONDS), -signal.SIGTERM)
        return output.read_text()

    def servers(self):
        """The one process of the servers program that runs, which holds all three ports."""
        pids = processes_of(BIN / "yoln-servers")
        self.assertEqual(len(pids), 1, pids)
        self.assertEqual(listeners(), dict.fromkeys(PORTS.values(), pids[0]))
        return pids[0]

    def assert_stopped(self, pid):
        code, output = self.play("--stop")
        self.assertEqual((code, output), (0, "Stopped the local servers.\n"))
        wait_for(lambda: not running(pid), "end of the servers")
        self.assertEqual(listeners(), {})

    def test_servers_outlive_the_client_and_serve_the_next_launch_until_stopped(self):
        self.assertIn("Started the local servers", self.play_until_closed())
        self.assertTrue(servers_answer())
        first = self.servers()

        self.assertIn("Using the local servers that an earlier launch started", self.play_until_closed())
        self.assertEqual(self.servers(), first)

        self.assert_stopped(first)
        self.assertEqual(self.play("--stop"), (0, "The local servers are not running.\n"))

    def test_stop_ends_the_servers_while_the_client_that_started_them_runs(self):
        launch, output = self.play_until_login()
        self.assertIn("Started the local servers", output.read_text())
        self.assert_stopped(self.servers())
        self.assertIsNone(launch.poll(), "the client went with the servers")

    def test_stop_finds_the_servers_without_their_pid_file(self):
        code, output = self.play("--version")
        self.assertTrue(played(output), output)
        pid = self.servers()
        self.pid_file.unlink()
        self.assert_stopped(pid)

    def test_a_launch_that_asks_for_other_server_options_does_not_play(self):
        code, output = self.play("--seed", "5", "--veteran", "--version")
        self.assertTrue(played(output), output)
        for options, plays in [
            ((), True),
            (("--veteran", "--seed=5"), True),
            (("--veteran",), False),
            (("--seed", "6", "--veteran"), False),
            (("--assets", str(BIN.parent / "share/yoln")), False),
        ]:
            with self.subTest(options):
                code, output = self.play(*options, "--version")
                self.assertEqual(code == 0, plays, output)
                self.assertEqual(played(output), plays, output)
                if not plays:
                    self.assertIn("running with --seed 5 --veteran, not", output)
                    self.assertIn("stop them first with scripts/play --stop", output)
        # The same holds once nothing but the kernel knows how they were started.
        self.pid_file.unlink()
        code, output = self.play("--veteran", "--version")
        self.assertEqual(code, 1, output)
        self.assertIn("running with --seed 5 --veteran, not --veteran", output)

    def test_a_foreign_program_on_a_port_is_named_and_left_alone(self):
        lobby = PORTS["lobby"]
        listen = f"import socket, sys; s = socket.create_server(('127.0.0.1', {lobby})); sys.stdin.read()"
        holder = subprocess.Popen([sys.executable, "-c", listen], stdin=subprocess.PIPE)
        self.addCleanup(holder.wait)
        self.addCleanup(holder.stdin.close)
        wait_for(lambda: lobby in listeners(), "listener on the lobby's port")
        name = Path(f"/proc/{holder.pid}/comm").read_text().strip()
        named = f"port {lobby} (lobby) is held by {name} (pid {holder.pid})"

        code, output = self.play("--version")
        self.assertEqual(code, 1, output)
        self.assertIn(f"Another program holds a port of the local servers, which cannot start: {named}.", output)
        self.assertFalse(played(output), output)
        self.assertEqual(processes_of(BIN / "yoln-servers"), [])

        self.assertEqual(self.play("--stop"), (1, f"No local servers of build/play are running, but {named}.\n"))
        self.assertEqual(listeners(), {lobby: holder.pid})

    def test_servers_of_another_build_are_named_and_left_alone(self):
        other = self.tree / "other"
        (other / "bin").mkdir(parents=True)
        (other / "share").symlink_to(BIN.parent / "share")
        program = shutil.copy2(BIN / "yoln-servers", other / "bin")
        ports = zip(("--http-port", "--lobby-port", "--battle-port"), map(str, PORTS.values()))
        servers = subprocess.Popen([program, *sum(ports, ())], stdout=subprocess.DEVNULL, env=self.environment)
        self.addCleanup(servers.wait)
        self.addCleanup(servers.terminate)
        wait_for(servers_answer, "answer from the servers of another build")

        held = f"port {PORTS['accounts']} (accounts) is held by yoln-servers (pid {servers.pid})"
        for options in [(), ("--veteran",)]:
            with self.subTest(options):
                code, output = self.play(*options, "--version")
                self.assertEqual(code, 1, output)
                self.assertFalse(played(output), output)
                self.assertIn(f"Servers of another build hold the ports of the local servers: {held}", output)

        code, output = self.play("--stop")
        self.assertEqual(code, 1, output)
        self.assertIn(held, output)
        self.assertIsNone(servers.poll())


def in_own_network():
    """Runs the tests again in a network namespace of their own, with a virtual display: returns their exit code. Their
    processes are also of their own, so that none outlives the test, however it ends, and so is the folder of the X
    sockets, so that the virtual display meets no other. The rest of /tmp is this machine's, since the checkout and its
    build may well lie there; the displays' lock files in it give the virtual one a number that no other holds."""
    unshare = ["unshare", "--map-root-user", "--net", "--pid", "--fork", "--kill-child", "--mount-proc"]
    private_sockets = f"mkdir -p -m 1777 {X_SOCKETS} && mount -t tmpfs tmpfs {X_SOCKETS}"
    if subprocess.run([*unshare, "sh", "-c", private_sockets], capture_output=True).returncode != 0:
        print("Skipped: unshare is not permitted here, and the servers' ports must not be those of this machine.")
        return SKIPPED
    environment = {name: value for name, value in os.environ.items() if name != "WAYLAND_DISPLAY"}
    # The client must not find a desktop of this machine's instead of the virtual display.
    environment.update({INSIDE: "1", "SDL_VIDEODRIVER": "x11"})
    # A shell first, since xvfb-run waits for a signal that the first process of the namespace would not get.
    inside = private_sockets + ' && xvfb-run -a "$@"; exit $?'
    command = [*unshare, "sh", "-c", inside, "sh", sys.executable, __file__, *sys.argv[1:]]
    return subprocess.run(command, env=environment).returncode


if __name__ == "__main__":
    if BIN is None:
        sys.exit(__doc__)
    if INSIDE not in os.environ:
        sys.exit(in_own_network())
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    unittest.main(argv=sys.argv[:1])
