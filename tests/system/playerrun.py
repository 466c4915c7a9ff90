"""Runs the real player headless for the system tests: a private home, a private runtime folder
(so the one-player rule sees no other player on the machine) and a private PulseAudio server
with a null sink (without a sound device the player waits for an answer to its notice)."""
import glob
import os
import shutil
import signal
import subprocess
import tempfile
import time


class Session:
    def __init__(self, player):
        self.player = player
        self.root = tempfile.mkdtemp(prefix="orvane-system-")
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        os.makedirs(self.home)
        os.makedirs(os.path.join(self.runtime, "pulse"))
        os.chmod(self.runtime, 0o700)
        self.log = os.path.join(self.root, "debug.log")
        self.env = dict(os.environ)
        self.env.update({
            "QT_QPA_PLATFORM": "offscreen",
            "ORVANE_HOME": self.home,
            "ORVANE_DEBUG_LOG": self.log,
            "XDG_RUNTIME_DIR": self.runtime,
            "PULSE_RUNTIME_PATH": os.path.join(self.runtime, "pulse"),
            "HOME": self.root,
            # Kept across runs: a new home would make GStreamer scan every plugin again.
            "GST_REGISTRY_1_0": os.path.join(tempfile.gettempdir(),
                                             f"orvane-tests-gst-registry-{os.getuid()}.bin"),
        })
        self.pulse = None
        if shutil.which("pulseaudio"):
            self.pulse = subprocess.Popen(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                 "--log-level=error", "--load=module-null-sink sink_name=tests",
                 "--load=module-native-protocol-unix"],
                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            socket = os.path.join(self.runtime, "pulse", "native")
            for _ in range(100):
                if os.path.exists(socket):
                    break
                time.sleep(0.05)

    def start(self, *args, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        return subprocess.Popen([self.player, *args], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def log_text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def clear_log(self):
        # Emptied, not removed: a running player appends to the file it has open.
        with open(self.log, "w"):
            pass

    def wait_log(self, text, timeout, process=None):
        """True once the debug log holds text; False after timeout or when process ended."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if text in self.log_text():
                return True
            if process is not None and process.poll() is not None:
                return text in self.log_text()
            time.sleep(0.01)
        return False

    def wait_channel(self, timeout):
        """True once the running player listens for later starts."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if glob.glob(os.path.join(self.runtime, "orvane-*.sock")):
                return True
            time.sleep(0.02)
        return False

    def close(self):
        if self.pulse:
            self.pulse.send_signal(signal.SIGTERM)
            try:
                self.pulse.wait(5)
            except subprocess.TimeoutExpired:
                self.pulse.kill()
                self.pulse.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def kill(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def kill_after(process, seconds):
    """Waits for a short-lived start to end; kills it when it does not."""
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return process.returncode
